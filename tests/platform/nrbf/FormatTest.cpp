// The bytes themselves: what we write, and what another writer's layout gives us.
#include <gtest/gtest.h>

#include "platform/nrbf/Model.h"
#include "platform/nrbf/Reader.h"
#include "tests/platform/nrbf/ForeignLayout.h"
#include "tests/platform/nrbf/StreamBuilder.h"
#include "tests/platform/nrbf/TestModels.h"

using namespace NrbfTest;
using Nrbf::BinaryType;
using Nrbf::PrimitiveType;
using Nrbf::RecordType;

// Compares the whole output byte for byte, so any change to what the writer emits for a simple
// model shows up here.
TEST(NrbfFormat, OneBoolModelIsWrittenRecordForRecord) {
  Flag flag;
  flag.IsOn = true;
  StreamBuilder expected;
  expected.Header().Library(2, Library);
  expected.Rec(RecordType::ClassWithMembersAndTypes).I32(1).Str("Flag").I32(1).Str("IsOn");
  expected.U8(static_cast<uint8_t>(BinaryType::Primitive)).U8(static_cast<uint8_t>(PrimitiveType::Boolean));
  // Library id 2 closes the class description, followed by the value true as a single byte.
  expected.I32(2).U8(1).End();
  EXPECT_EQ(Nrbf::Serialize(flag, Library), expected.Bytes());
}

TEST(NrbfFormat, WrittenMembersKeepOrderNamesAndTypes) {
  const auto graph = Nrbf::ReadGraph(Nrbf::Serialize(Sample(), Library));
  const Nrbf::Object& root = graph.At(graph.root);
  // ASSERT stops the test here, because the next lines use classInfo.
  ASSERT_EQ(root.kind, Nrbf::Object::Kind::Class);
  EXPECT_EQ(root.classInfo->name, "Everything");
  EXPECT_FALSE(root.classInfo->system);
  EXPECT_EQ(root.classInfo->library, Library);
  const std::vector<std::string> names = {"Count", "Enabled", "When", "Numbers", "Bits", "Items", "More"};
  EXPECT_EQ(root.classInfo->memberNames, names);
  const auto& types = root.classInfo->memberTypes;
  // Must hold before the types are read by index.
  ASSERT_EQ(types.size(), names.size());
  EXPECT_EQ(types[0].kind, BinaryType::Primitive);
  EXPECT_EQ(types[0].primitive, PrimitiveType::Int32);
  EXPECT_EQ(types[1].primitive, PrimitiveType::Boolean);
  EXPECT_EQ(types[2].primitive, PrimitiveType::Single);
  EXPECT_EQ(types[3].kind, BinaryType::SystemClass);
  EXPECT_EQ(types[3].className, Nrbf::ListClassName(IntName()));
  EXPECT_EQ(types[4].className, Nrbf::ListClassName(BoolName()));
  // A record element is named together with its library, unlike the int and bool elements above.
  EXPECT_EQ(types[5].className, Nrbf::ListClassName(std::string("Item, ") + Library));

  // Lists and arrays are reached through the references stored in their owners, so the test
  // doesn't depend on the ids the writer picks.
  const Nrbf::Object& items = graph.At(root.values[5].reference);
  EXPECT_TRUE(items.classInfo->system);
  EXPECT_EQ(items.classInfo->memberNames, (std::vector<std::string>{"_items", "_size", "_version"}));
  EXPECT_EQ(items.classInfo->memberTypes[0].kind, BinaryType::Class);
  // The list's member is typed as the array "Item[]", while the array itself names its element
  // type "Item".
  EXPECT_EQ(items.classInfo->memberTypes[0].className, "Item[]");
  const Nrbf::Object& array = graph.At(items.values[0].reference);
  EXPECT_EQ(array.elementType.kind, BinaryType::Class);
  EXPECT_EQ(array.elementType.className, "Item");
  EXPECT_EQ(array.values.size(), 3u);
}

// Slots beyond a list's size are dropped: Numbers has four slots but yields two values, and Bits
// yields one. More has size 0 and stays empty.
TEST(NrbfFormat, ReadsThePlatformLayout) {
  Everything expected;
  expected.Count = 42;
  expected.Enabled = true;
  expected.When = 1.5f;
  expected.Numbers = {11, 22};
  expected.Bits = {true};
  expected.Items = {{5, 1, true}, {9, 2, false}};
  EXPECT_EQ(Nrbf::Deserialize<Everything>(ForeignLayout()), expected);
}

TEST(NrbfFormat, BytesAfterTheEndRecordAreIgnored) {
  for (auto bytes : {ForeignLayout(), Nrbf::Serialize(Sample(), Library)}) {
    const Everything clean = Nrbf::Deserialize<Everything>(bytes);
    // The additions pile up, so the rounds decode 37, 74, 111 and 148 extra bytes.
    for (uint8_t b : {0x00, 0x0b, 0xff, 0x05}) bytes.insert(bytes.end(), 37, b);
    EXPECT_EQ(Nrbf::Deserialize<Everything>(bytes), clean);
  }
}

TEST(NrbfFormat, ShrinkingListsRewriteToAReadableFile) {
  Everything big = Sample();
  // 500 Int32 values take 2000 bytes, which makes this file longer than the small one. The copy
  // below relies on that, as it must fit inside the old file.
  big.Numbers.assign(500, 3);
  auto file = Nrbf::Serialize(big, Library);
  const auto small = Nrbf::Serialize(Sample(), Library);
  // What remains behind the new end record is the tail of the old file, and reading must not be
  // disturbed by it.
  std::copy(small.begin(), small.end(), file.begin());  // written over, not truncated
  EXPECT_EQ(Nrbf::Deserialize<Everything>(file), Sample());
}
