/*
 * Checks the text that DumpGraph makes from a decoded graph. One test looks for lines expected
 * from the hand-made foreign file, the second edits a graph so that two members share a list, and
 * the third follows a very long chain of references. They search for pieces of the text, so
 * unrelated changes to the dump don't break them.
 */
#include <gtest/gtest.h>

#include "platform/nrbf/Dump.h"
#include "platform/nrbf/Model.h"
#include "tests/platform/nrbf/ForeignLayout.h"
#include "tests/platform/nrbf/StreamBuilder.h"
#include "tests/platform/nrbf/TestModels.h"

using namespace NrbfTest;

// The foreign file gives Numbers four slots, 11, 22, 0 and 0, with a size of 2, so the output must
// stop after [1].
TEST(NrbfDump, ShowsMembersListsAndRecords) {
  const std::string text = Nrbf::DumpGraph(Nrbf::ReadGraph(ForeignLayout()));
  for (const char* expected : {
           "Everything (object 1, library \"SomeoneElse, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\")\n",
           "  Count: Int32 42\n",
           "  Enabled: Boolean true\n",
           "  When: Single 1.5\n",
           "size 2 (object 3)\n    [0] Int32 11\n    [1] Int32 22\n",
           "    [1] Item (object 12, library",
           "      Level: Byte 9\n",
           "  More: System.Collections.Generic.List`1[[System.Int32, mscorlib",
       })
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin\n" << text;
  // Slots beyond the list's size are not items.
  EXPECT_EQ(text.find("[2] Int32 0"), std::string::npos) << text;
}

TEST(NrbfDump, SharedObjectsAreShownOnce) {
  Nrbf::Graph graph = Nrbf::ReadGraph(Nrbf::Serialize(Sample(), Library));
  auto& root = graph.objects.at(graph.root);
  // Values are in member order, so 3 is Numbers and 6 is More. Only the reference is copied, and
  // Numbers is shown first.
  root.values[6] = root.values[3];  // More is the same list as Numbers
  const std::string text = Nrbf::DumpGraph(graph);
  EXPECT_NE(text.find("More: (object " + std::to_string(root.values[3].reference) + ", shown above)"),
            std::string::npos)
      << text;
}

TEST(NrbfDump, AReferenceChainLongerThanTheDepthLimitIsCut) {
  // Every array is a top-level record referring to the next, so the reader
  // accepts a chain as long as the file has objects.
  constexpr int32_t Length = 60000;
  StreamBuilder s;
  s.Header();
  // Each element is a reference to a later record and not an array in place, so reading needs no
  // nesting.
  for (int32_t id = 1; id < Length; ++id) s.Rec(Nrbf::RecordType::ArraySingleObject).I32(id).I32(1).Ref(id + 1);
  s.Rec(Nrbf::RecordType::ArraySingleObject).I32(Length).I32(1).Rec(Nrbf::RecordType::ObjectNull).End();
  const std::string text = Nrbf::DumpGraph(Nrbf::ReadGraph(s.Bytes()));
  // Object 1 is the root, so objects up to MaxDepth + 1 are shown, the next one is named but cut,
  // and the one after it must not appear.
  const std::string cut = "(object " + std::to_string(Nrbf::Limits::MaxDepth + 2) + ": nested too deep to show)";
  EXPECT_NE(text.find("[0] " + cut + "\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("(object " + std::to_string(Nrbf::Limits::MaxDepth + 3)), std::string::npos) << text;
}
