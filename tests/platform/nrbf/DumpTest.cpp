#include <gtest/gtest.h>

#include "platform/nrbf/Dump.h"
#include "platform/nrbf/Model.h"
#include "tests/platform/nrbf/ForeignLayout.h"
#include "tests/platform/nrbf/TestModels.h"

using namespace NrbfTest;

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
  root.values[6] = root.values[3];  // More is the same list as Numbers
  const std::string text = Nrbf::DumpGraph(graph);
  EXPECT_NE(text.find("More: (object " + std::to_string(root.values[3].reference) + ", shown above)"),
            std::string::npos)
      << text;
}
