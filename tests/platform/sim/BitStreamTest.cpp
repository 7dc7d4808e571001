/*
 * Checks the stream's bit layout, that values survive a round trip, and that damaged input is
 * refused. A Serialize call writes its argument on a Writer and overwrites it on a Reader, so
 * Sample lists its fields once and the two directions can't differ in order. Write() and Read()
 * wrap this for whole samples, and the damage tests alter the bytes in between.
 */
#include <gtest/gtest.h>

#include "platform/sim/BitStream.h"
#include "tests/platform/sim/Printers.h"

namespace Sim {
namespace {

// A record of every kind of field, written and read by one function.
struct Sample {
  bool flag = false;
  uint8_t level = 0;
  int16_t step = 0;
  int32_t gold = 0;
  int64_t big = 0;
  Bool32 wide;
  Fixed speed;
  FixedVector3 position;
  EntityHandle entity;
  AssetId asset;
  std::string region;
  std::vector<AssetId> list;

  void Serialize(BitStream& s) {
    s.Serialize(flag);
    s.Serialize(level);
    s.Serialize(step);
    s.Serialize(gold);
    s.Serialize(big);
    s.Serialize(wide);
    s.Serialize(speed);
    s.Serialize(position);
    s.Serialize(entity);
    s.Serialize(asset);
    s.Serialize(region);
    // 64 is the size of one entry in bits, used to check the count against what remains before the
    // list grows.
    s.SerializeList(list, 64, "list");
  }
  bool operator==(const Sample&) const = default;
};

// Takes a copy because Serialize needs fields it could modify, even when it only writes.
std::vector<uint8_t> Write(Sample sample) {
  BitStream w = BitStream::Writer();
  sample.Serialize(w);
  return w.ToBytes();
}

Sample Read(const std::vector<uint8_t>& bytes) {
  BitStream r = BitStream::Reader(bytes);
  Sample sample;
  sample.Serialize(r);
  // Without this, bytes left over after the last field would go unnoticed.
  r.ExpectEnd("sample");
  return sample;
}

// Uses negative numbers and ids with the top bit set, so that a lost sign or a dropped upper half
// shows up in the comparison.
Sample Full() {
  return {true,
          200,
          -12345,
          -7,
          INT64_MIN + 3,
          true,
          Fixed::Parse("-1.25"),
          FixedVector3::FromInt(1, -2, 3),
          {7, 9},
          {0xFEDCBA9876543210ull},
          "north",
          {{1}, {2}, {0xFFFFFFFFFFFFFFFFull}}};
}

TEST(BitStream, EveryFieldKindRoundTrips) {
  EXPECT_EQ(Read(Write(Full())), Full());
  EXPECT_EQ(Read(Write(Sample{})), Sample{});
}

TEST(BitStream, FieldsArePackedWithoutPaddingLowBitsFirst) {
  BitStream w = BitStream::Writer();
  uint8_t a = 0xAB;
  int32_t b = 0x01020304;
  uint8_t c = 0xCD;
  int32_t d = -1;
  w.Serialize(a);
  w.Serialize(b);
  w.Serialize(c);
  w.Serialize(d);
  EXPECT_EQ(w.BitPosition(), 80u);  // 1 + 4 + 1 + 4 bytes, nothing between
  // 0x01020304 comes out low byte first, as 04 03 02 01, and starts right at byte 1 without being
  // aligned to 4.
  EXPECT_EQ(w.ToBytes(), (std::vector<uint8_t>{0xAB, 0x04, 0x03, 0x02, 0x01, 0xCD, 0xFF, 0xFF, 0xFF, 0xFF}));

  BitStream w64 = BitStream::Writer();
  uint64_t v = 0x1122334455667788ull;
  w64.Serialize(v);  // low 32 bits, then high 32 bits
  EXPECT_EQ(w64.ToBytes(), (std::vector<uint8_t>{0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}));

  BitStream bits = BitStream::Writer();
  bool t = true, f = false;
  bits.Serialize(t);
  bits.Serialize(f);
  bits.Serialize(t);
  // Each bool takes one bit, the first in bit 0: 1 + 0 + 4 = 5. The unused bits of the last byte
  // are zero.
  EXPECT_EQ(bits.ToBytes(), (std::vector<uint8_t>{0x05}));
}

TEST(BitStream, EveryTruncationIsRejectedWithoutOverRead) {
  std::vector<uint8_t> bytes = Write(Full());
  // Runs from no bytes at all to one byte short; the full length is left out because it is valid.
  for (size_t length = 0; length < bytes.size(); ++length) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(length));
    EXPECT_THROW(Read(cut), BitStreamError) << "length " << length;
  }
}

TEST(BitStream, TrailingBytesAreRejected) {
  std::vector<uint8_t> bytes = Write(Full());
  bytes.push_back(0);
  EXPECT_THROW(Read(bytes), BitStreamError);
}

TEST(BitStream, CountsBeyondWhatRemainsAreRejectedBeforeAllocating) {
  // One id leaves 64 bits, so a count of 2 needs 128 and is the nearest miss; the others are
  // negative or far too large.
  for (int32_t count : {-1, 2, 1000000, INT32_MAX}) {
    BitStream w = BitStream::Writer();
    w.Serialize(count);
    AssetId one{5};
    w.Serialize(one);  // room for exactly one id
    BitStream r = BitStream::Reader(w.ToBytes());
    std::vector<AssetId> list;
    EXPECT_THROW(r.SerializeList(list, 64, "Constructors"), BitStreamError) << count;
    // Still empty, so the count was refused before any entry was added.
    EXPECT_TRUE(list.empty());
  }
  BitStream w = BitStream::Writer();
  // A string starts with its length as an int32; this one claims 2^30 bytes and nothing follows.
  int32_t hugeLength = 1 << 30;
  w.Serialize(hugeLength);
  BitStream r = BitStream::Reader(w.ToBytes());
  std::string text;
  EXPECT_THROW(r.Serialize(text), BitStreamError);
}

TEST(BitStream, ErrorsNameTheFieldAndTheNumbers) {
  BitStream w = BitStream::Writer();
  int32_t count = 3;
  w.Serialize(count);
  BitStream r = BitStream::Reader(w.ToBytes());
  std::vector<AssetId> list;
  try {
    r.SerializeList(list, 64, "DeployConfigs");
    FAIL() << "no error";
  } catch (const BitStreamError& e) {
    // Three entries of 64 bits make the 192; the count itself has been read, so 0 bits remain.
    EXPECT_STREQ(e.what(), "bit stream: 'DeployConfigs' counts 3 entries (192 bits) but only 0 bits remain");
  }
}

TEST(BitStream, AFlagOtherThanZeroOrOneIsRejected) {
  BitStream w = BitStream::Writer();
  // A Bool32 takes 32 bits, so this int32 fills it exactly and only its value can be the reason
  // for the error.
  int32_t two = 2;
  w.Serialize(two);
  BitStream r = BitStream::Reader(w.ToBytes());
  Bool32 flag;
  EXPECT_THROW(r.Serialize(flag), BitStreamError);
}

}  // namespace
}  // namespace Sim
