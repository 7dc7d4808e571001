/*
 * Writes one complete Everything stream record by record, so that reading can be tested on bytes
 * our own writer did not make. The root comes first and refers ahead to its lists 3 to 6; their
 * arrays 7 to 10 and the items 11 and 12 follow. Ids, counts and type bytes must be kept in
 * agreement by hand, and other tests expect these exact values.
 */
#include "tests/platform/nrbf/ForeignLayout.h"

#include "tests/platform/nrbf/StreamBuilder.h"

namespace NrbfTest {

using Nrbf::RecordType;

// The layout of the platform's serialiser: list capacity above the size,
// trailing nulls in a run, repeated classes by id, the list of the last
// member sharing the first list's class.
std::vector<uint8_t> ForeignLayout() {
  const std::string lib = "SomeoneElse, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  StreamBuilder s;
  s.Header().Library(2, lib);
  s.Rec(RecordType::ClassWithMembersAndTypes).I32(1).Str("Everything").I32(7);
  for (const char* n : {"Count", "Enabled", "When", "Numbers", "Bits", "Items", "More"}) s.Str(n);
  // The kinds of all seven members come first. Their details follow in the same order: three
  // primitive types, then four list class names.
  s.U8(0).U8(0).U8(0).U8(3).U8(3).U8(3).U8(3);
  s.U8(8).U8(1).U8(11);
  s.Str(Nrbf::ListClassName(IntName())).Str(Nrbf::ListClassName(BoolName()));
  s.Str(Nrbf::ListClassName("Item, " + lib)).Str(Nrbf::ListClassName(IntName()));
  s.I32(2);
  s.I32(42).U8(1).w.Bits(0x3fc00000, 4);  // 1.5f
  s.Ref(3).Ref(4).Ref(5).Ref(6);
  // Slot array 7, size 2, version 5.
  s.ListHeader(3, IntName()).U8(7).U8(0).U8(0).U8(8).U8(8).U8(8).Ref(7).I32(2).I32(5);
  s.ListHeader(4, BoolName()).U8(7).U8(0).U8(0).U8(1).U8(8).U8(8).Ref(8).I32(1).I32(1);
  s.ListHeader(5, "Item, " + lib).U8(4).U8(0).U8(0).Str("Item[]").I32(2).U8(8).U8(8).Ref(9).I32(2).I32(2);
  // Takes its class from object 3, so it carries just an id and three values.
  s.Rec(RecordType::ClassWithId).I32(6).I32(3).Ref(10).I32(0).I32(0);
  s.Rec(RecordType::ArraySinglePrimitive).I32(7).I32(4).U8(8).I32(11).I32(22).I32(0).I32(0);
  s.Rec(RecordType::ArraySinglePrimitive).I32(8).I32(4).U8(1).U8(1).U8(0).U8(0).U8(0);
  s.Rec(RecordType::BinaryArray).I32(9).U8(0).I32(1).I32(4).U8(4).Str("Item").I32(2);
  // Two references and a run of two nulls fill the four slots.
  s.Ref(11).Ref(12).Rec(RecordType::ObjectNullMultiple256).U8(2);
  s.Rec(RecordType::ArraySinglePrimitive).I32(10).I32(0).U8(8);
  s.Rec(RecordType::ClassWithMembersAndTypes).I32(11).Str("Item").I32(3).Str("Level").Str("Star").Str("Owned");
  s.U8(0).U8(0).U8(0).U8(2).U8(2).U8(1).I32(2).U8(5).U8(1).U8(1);
  s.Rec(RecordType::ClassWithId).I32(12).I32(11).U8(9).U8(2).U8(0);
  s.End();
  return s.Bytes();
}

}  // namespace NrbfTest
