// Files that decode as graphs but are not our model: each is refused by name.
#include <gtest/gtest.h>

#include <functional>

#include "platform/nrbf/Error.h"
#include "platform/nrbf/Model.h"
#include "tests/platform/nrbf/TestModels.h"

using namespace NrbfTest;

namespace {

// Builds a file whose root, object 1, has the given class name and whatever members the callback
// writes. Finish has to run before the graph is turned into bytes.
std::vector<uint8_t> Write(const char* className, std::function<void(Nrbf::ClassWriter&)> fields) {
  Nrbf::Graph graph;
  graph.root = 1;
  Nrbf::ClassWriter root(graph, 1, className, Library);
  fields(root);
  root.Finish();
  return Nrbf::WriteGraph(graph);
}

// The first `count` members of a good file, leaving out `skip`.
void Good(Nrbf::ClassWriter& w, int skip = -1, int count = 7) {
  const Everything e = Sample();
  int i = 0;
  // The counter advances for skipped members too, so skip and count refer to places in the model.
  // Good(w, 1) leaves out Enabled, which puts When at place 1; Good(w, -1, 3) stops after When, so
  // the caller can supply its own Numbers.
  auto step = [&](auto&& f) {
    if (i != skip && i < count) f();
    ++i;
  };
  step([&] { w.Field("Count", e.Count); });
  step([&] { w.Field("Enabled", e.Enabled); });
  step([&] { w.Field("When", e.When); });
  step([&] { w.Field("Numbers", e.Numbers); });
  step([&] { w.Field("Bits", e.Bits); });
  step([&] { w.Field("Items", e.Items); });
  step([&] { w.Field("More", e.More); });
}

// A stream that can be read as a graph, with a part of the message that refuses it as a model.
struct Mismatch {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* error;
};

class NrbfSchema : public ::testing::TestWithParam<Mismatch> {};

TEST_P(NrbfSchema, IsRefusedByName) {
  try {
    Nrbf::Deserialize<Everything>(GetParam().bytes);
    // FAIL records the failure and returns from the test, so a file that decodes can't pass.
    FAIL() << "decoded";
  } catch (const Nrbf::Error& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().error), std::string::npos) << e.what();
  }
}

// Uses the class name of the real Item but another member name, so the name of the class can't
// give it away and the members have to be compared.
struct Renamed {
  static constexpr const char* ClassName = "Item";
  uint8_t Level = 0;
  template <class A, class Self>
  static void Fields(A& a, Self& m) {
    a.Field("Lvl", m.Level);
  }
};

// A missing last member leaves nothing to compare and is reported as missing, while a gap in the
// middle shows up as the wrong name at that place. The cases that write just Count prove that its
// type is checked before the absence of the others is reported.
INSTANTIATE_TEST_SUITE_P(
    All, NrbfSchema,
    ::testing::Values(
        Mismatch{"OtherClass", Write("Something", [](auto& w) { Good(w); }), "is not a Everything"},
        Mismatch{"MissingLast", Write("Everything", [](auto& w) { Good(w, 6); }), "Everything.More is missing"},
        Mismatch{"MissingMiddle", Write("Everything", [](auto& w) { Good(w, 1); }),
                 "member 1 is When, expected Enabled"},
        Mismatch{"Extra",
                 Write("Everything",
                       [](auto& w) {
                         Good(w);
                         w.Field("Later", int32_t{1});
                       }),
                 "unexpected member Later"},
        Mismatch{"WrongPrimitive", Write("Everything", [](auto& w) { w.Field("Count", uint8_t{1}); }),
                 "Everything.Count has type Primitive Byte, expected Primitive Int32"},
        Mismatch{"ListForPrimitive", Write("Everything", [](auto& w) { w.Field("Count", std::vector<int32_t>{1}); }),
                 "Everything.Count has type SystemClass"},
        Mismatch{"ListOfOtherElements",
                 Write("Everything",
                       [](auto& w) {
                         // Writes Count, Enabled and When, so the bool list lands where Numbers
                         // belongs.
                         Good(w, -1, 3);
                         w.Field("Numbers", std::vector<bool>{true});
                       }),
                 "expected a list of System.Int32"},
        Mismatch{"RecordWithOtherMembers",
                 Write("Everything",
                       [](auto& w) {
                         Good(w, -1, 5);
                         // The inner braces make one default item, so the file holds a record
                         // whose members can be compared.
                         w.Field("Items", std::vector<Renamed>{{}});
                       }),
                 "Item member 0 is Lvl, expected Level"}),
    [](const auto& info) { return info.param.name; });

}  // namespace

namespace {

// Edits one decoded list of Sample() and writes the graph again.
std::string ErrorAfterEdit(size_t member, const std::function<void(Nrbf::Graph&, Nrbf::Object& list)>& edit) {
  // Editing the decoded graph and writing it again keeps the stream itself well formed, so the
  // error comes from matching it to the model. The member index follows the order of the model's
  // fields, such as 3 for Numbers and 5 for Items.
  Nrbf::Graph graph = Nrbf::ReadGraph(Nrbf::Serialize(Sample(), Library));
  const Nrbf::ObjectId listId = graph.At(graph.root).values[member].reference;
  edit(graph, graph.objects.at(listId));
  try {
    Nrbf::Deserialize<Everything>(Nrbf::WriteGraph(graph));
  } catch (const Nrbf::Error& e) {
    return e.what();
  }
  return "decoded";
}

TEST(NrbfSchemaLists, SizeBeyondTheItemsIsRefused) {
  // Tries a negative size, one that is a single step beyond the 4 slots, and one that would be
  // costly to allocate if it were believed.
  for (int32_t size : {-1, 5, 1 << 30}) {
    // Value 1 of a list is its size, kept as raw bits. The cast turns -1 into 0xffffffff, and the
    // message must show it as -1 again.
    const auto error = ErrorAfterEdit(
        3, [&](Nrbf::Graph&, Nrbf::Object& list) { list.values[1].primitive.bits = static_cast<uint32_t>(size); });
    EXPECT_NE(error.find("Everything.Numbers size " + std::to_string(size) + " exceeds its 4 slots"), std::string::npos)
        << error;
  }
}

// Follows value 0 of the list to its slot array and clears the second slot while the size still
// counts it. Nulls beyond the size are allowed, as the foreign layout has them.
TEST(NrbfSchemaLists, EmptyRecordSlotInsideTheSizeIsRefused) {
  const auto error = ErrorAfterEdit(5, [](Nrbf::Graph& graph, Nrbf::Object& list) {
    graph.objects.at(list.values[0].reference).values[1] = Nrbf::Value::Null();
  });
  EXPECT_EQ(error, "Everything.Items item 1 is empty");
}

TEST(NrbfSchemaLists, AbsentListReadsAsEmpty) {
  Nrbf::Graph graph = Nrbf::ReadGraph(Nrbf::Serialize(Sample(), Library));
  // Clears just the root's reference. The list object stays in the graph, but Numbers no longer
  // leads to it.
  graph.objects.at(graph.root).values[3] = Nrbf::Value::Null();
  EXPECT_TRUE(Nrbf::Deserialize<Everything>(Nrbf::WriteGraph(graph)).Numbers.empty());
}

}  // namespace
