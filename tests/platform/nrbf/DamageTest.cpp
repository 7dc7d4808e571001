// Damaged and hostile input: every failure is an Nrbf::Error, never a crash,
// a hang or an allocation driven by an unchecked count.
#include <gtest/gtest.h>

#include <random>

#include "platform/nrbf/Error.h"
#include "platform/nrbf/Model.h"
#include "tests/platform/nrbf/ForeignLayout.h"
#include "tests/platform/nrbf/StreamBuilder.h"
#include "tests/platform/nrbf/TestModels.h"

using namespace NrbfTest;
using Nrbf::RecordType;

namespace {

// True when the bytes decode; false on Nrbf::Error. Anything else escapes and fails the test.
bool Decodes(const std::vector<uint8_t>& bytes) {
  try {
    Nrbf::Deserialize<Everything>(bytes);
    return true;
  } catch (const Nrbf::Error&) {
    return false;
  }
}

// Returns the error text, or "decoded" when nothing was thrown. That word contains none of the
// expected messages, so a hostile file that decodes fails its test.
std::string ErrorOf(const std::vector<uint8_t>& bytes) {
  try {
    Nrbf::Deserialize<Everything>(bytes);
  } catch (const Nrbf::Error& e) {
    return e.what();
  }
  return "decoded";
}

// One file is put together by hand in another writer's layout and one comes from our own writer,
// so damage reaches record kinds of both.
std::vector<std::vector<uint8_t>> ValidFiles() { return {ForeignLayout(), Nrbf::Serialize(Sample(), Library)}; }

}  // namespace

TEST(NrbfDamage, EveryCutIsRejected) {
  for (const auto& file : ValidFiles()) {
    // Runs from the empty file to the file without its last byte, so even a stream that lacks
    // nothing but its final byte must be refused.
    for (size_t cut = 0; cut < file.size(); ++cut)
      EXPECT_FALSE(Decodes({file.begin(), file.begin() + static_cast<std::ptrdiff_t>(cut)})) << "cut at " << cut;
  }
}

TEST(NrbfDamage, EveryChangedByteDecodesOrIsRejected) {
  for (const auto& file : ValidFiles()) {
    for (size_t at = 0; at < file.size(); ++at) {
      // The fixed values may equal the byte already there, but flipping one bit with 0x10 gives a
      // different one. The 0x2a of Count 42 becomes 0x3a, which is a valid 58.
      for (uint8_t b : {uint8_t{0x00}, uint8_t{0x01}, uint8_t{0x7f}, uint8_t{0x80}, uint8_t{0xff},
                        static_cast<uint8_t>(file[at] ^ 0x10)}) {
        // Starts from the intact file each time, so exactly one position is touched.
        auto damaged = file;
        damaged[at] = b;
        // The result is ignored on purpose, since a changed number can still be valid data. The
        // test fails if another kind of exception escapes or the process crashes.
        Decodes(damaged);
      }
    }
  }
}

TEST(NrbfDamage, RandomBytesAreRejected) {
  // A fixed seed gives the same sequence on every platform, so a failing round can be repeated.
  std::mt19937 rng(20261227);
  const auto valid = Nrbf::Serialize(Sample(), Library);
  for (int round = 0; round < 3000; ++round) {
    // Lengths run from 0 to 399. Those of 40 or less keep their random start even in the even
    // rounds.
    std::vector<uint8_t> bytes(rng() % 400);
    for (auto& b : bytes) b = static_cast<uint8_t>(rng());
    // Half of them start like a real file so the reader gets past the header.
    if (round % 2 == 0 && bytes.size() > 40) std::copy(valid.begin(), valid.begin() + 40, bytes.begin());
    // Stricter than the changed-byte test: here decoding counts as a failure. With the fixed seed
    // this is a statement about 3000 set inputs and not a matter of chance.
    EXPECT_FALSE(Decodes(bytes));
  }
}

// One bad stream with a part of the message it must cause. The name becomes part of the test's
// name, so it must be unique and use just letters, digits and underscores.
struct Hostile {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* error;
};

class NrbfHostile : public ::testing::TestWithParam<Hostile> {};

TEST_P(NrbfHostile, IsRejectedWithAClearError) {
  EXPECT_NE(ErrorOf(GetParam().bytes).find(GetParam().error), std::string::npos) << ErrorOf(GetParam().bytes);
}

// Each array has length 1 and holds the next array as its element, written in place with ids 1, 2,
// 3 and so on. The innermost element and the end record are left out, so the depth check must
// answer before the reader runs out of bytes.
std::vector<uint8_t> Nested(int depth) {
  StreamBuilder s;
  s.Header();
  for (int i = 0; i < depth; ++i) s.Rec(RecordType::ArraySingleObject).I32(i + 1).I32(1);
  return s.Bytes();
}

// Records that the root never reaches, each with many null members: every
// member still takes memory, so each counts against the value limit.
std::vector<uint8_t> UnreachedMembers() {
  constexpr int32_t Members = Nrbf::Limits::MaxMembers;
  StreamBuilder s;
  s.Header().Rec(RecordType::SystemClassWithMembersAndTypes).I32(1).Str("Wide").I32(Members);
  for (int32_t m = 0; m < Members; ++m) s.Str(std::to_string(m));
  for (int32_t m = 0; m < Members; ++m) s.U8(static_cast<uint8_t>(Nrbf::BinaryType::Object));
  for (int32_t m = 0; m < Members; ++m) s.Rec(RecordType::ObjectNull);
  // Object 1 describes the class once, and the later records reuse it by id, adding one set of
  // null members each. The number of records is the limit divided by Members, plus one, so the
  // total just passes the limit: with a limit of 10 and 4 members, 3 records would give 12 values.
  for (int32_t id = 2; id <= Nrbf::Limits::MaxTotalValues / Members + 1; ++id) {
    s.Rec(RecordType::ClassWithId).I32(id).I32(1);
    for (int32_t m = 0; m < Members; ++m) s.Rec(RecordType::ObjectNull);
  }
  return s.End().Bytes();
}

// Stops right after the member count. A bad count must therefore be refused before a member name
// is read, or the error would be that the file ends early.
StreamBuilder RootHeader(int32_t members) {
  StreamBuilder s;
  s.Header().Library(2, Library);
  s.Rec(RecordType::ClassWithMembersAndTypes).I32(1).Str("Everything").I32(members);
  return s;
}

// Each message pins down which check answers first. HugeArray stops right after its length, so it
// must fail before any element is read. ArrayLongerThanFile has a length that passes the range
// check, but 60000 Int32 values need 240000 bytes. HugeString encodes 268435455 in four groups of
// seven bits, while EndlessStringLength keeps asking for another byte after the fifth.
// NullRunPastTheEnd puts a huge run into three slots. RootIsAnArray is a well-formed stream and
// fails just when it is matched to the model.
INSTANTIATE_TEST_SUITE_P(
    All, NrbfHostile,
    ::testing::Values(
        Hostile{"Empty", {}, "ends early"},
        Hostile{"NotAHeader", StreamBuilder().Rec(RecordType::MessageEnd).Bytes(), "not a serialisation header"},
        Hostile{"NoRoot", StreamBuilder().Header().End().Bytes(), "root object 1 is missing"},
        Hostile{"OtherVersion",
                StreamBuilder().Rec(RecordType::SerializedStreamHeader).I32(1).I32(-1).I32(2).I32(0).Bytes(),
                "version 2.0"},
        Hostile{"HugeArray",
                StreamBuilder().Header().Rec(RecordType::ArraySinglePrimitive).I32(1).I32(0x7fffffff).U8(8).Bytes(),
                "bad array length"},
        Hostile{"ArrayLongerThanFile",
                StreamBuilder().Header().Rec(RecordType::ArraySinglePrimitive).I32(1).I32(60000).U8(8).End().Bytes(),
                "longer than the file"},
        Hostile{
            "HugeString",
            StreamBuilder().Header().Rec(RecordType::BinaryLibrary).I32(2).U8(0xff).U8(0xff).U8(0xff).U8(0x7f).Bytes(),
            "too long"},
        Hostile{"EndlessStringLength",
                StreamBuilder()
                    .Header()
                    .Rec(RecordType::BinaryLibrary)
                    .I32(2)
                    .U8(0xff)
                    .U8(0xff)
                    .U8(0xff)
                    .U8(0xff)
                    .U8(0xff)
                    .U8(1)
                    .Bytes(),
                "bad string length"},
        Hostile{"NegativeMemberCount", RootHeader(-1).Bytes(), "bad member count"},
        Hostile{"TooManyMembers", RootHeader(100000).Bytes(), "bad member count"},
        Hostile{"NullRunPastTheEnd",
                StreamBuilder()
                    .Header()
                    .Rec(RecordType::ArraySingleObject)
                    .I32(1)
                    .I32(3)
                    .Rec(RecordType::ObjectNullMultiple)
                    .I32(0x7fffffff)
                    .Bytes(),
                "bad null run"},
        Hostile{"DeepNesting", Nested(10000), "nested too deep"},
        Hostile{"ManyUnreachedMembers", UnreachedMembers(), "too many values at byte"},
        Hostile{"LargerThanASave", std::vector<uint8_t>(Nrbf::Limits::MaxFileBytes + 1),
                "1048577 bytes, more than the 1048576 a save file may have"},
        Hostile{"RepeatedId",
                StreamBuilder()
                    .Header()
                    .Rec(RecordType::ArraySinglePrimitive)
                    .I32(1)
                    .I32(0)
                    .U8(8)
                    .Rec(RecordType::ArraySinglePrimitive)
                    .I32(1)
                    .I32(0)
                    .U8(8)
                    .End()
                    .Bytes(),
                "object id 1 repeated"},
        Hostile{"MissingReference",
                StreamBuilder().Header().Rec(RecordType::ArraySingleObject).I32(1).I32(1).Ref(9).End().Bytes(),
                "missing object 9"},
        Hostile{"UnknownLibrary",
                StreamBuilder()
                    .Header()
                    .Rec(RecordType::ClassWithMembersAndTypes)
                    .I32(1)
                    .Str("Everything")
                    .I32(0)
                    .I32(7)
                    .Bytes(),
                "unknown library id 7"},
        Hostile{"UnknownClassId", StreamBuilder().Header().Rec(RecordType::ClassWithId).I32(1).I32(5).Bytes(),
                "class of unknown object 5"},
        Hostile{"UnknownRecord", StreamBuilder().Header().U8(99).Bytes(), "unexpected record type 99"},
        Hostile{"StringRecord", StreamBuilder().Header().Rec(RecordType::BinaryObjectString).I32(1).Str("x").Bytes(),
                "unexpected record type 6"},
        Hostile{"RootIsAnArray",
                StreamBuilder().Header().Rec(RecordType::ArraySinglePrimitive).I32(1).I32(0).U8(8).End().Bytes(),
                "object 1 is not a Everything"}),
    [](const auto& info) { return info.param.name; });
