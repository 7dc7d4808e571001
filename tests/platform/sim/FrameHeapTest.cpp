/*
 * Tests the lists that live inside a frame and are reached through a small versioned reference.
 * AllocateList gives the reference, ResolveList turns it into a view for reading and changing, and
 * FreeList ends it. A stale or empty reference resolves to an invalid view instead of failing.
 */
#include <gtest/gtest.h>

#include "tests/platform/sim/TestComponents.h"

namespace Sim {
namespace {

using Testing::MakeContext;

TEST(FrameHeap, ListsGrowPastTheirRoomAndKeepOrder) {
  Frame f(MakeContext());
  FrameList<EntityHandle> ref = f.AllocateList<EntityHandle>(3);
  // Resolved once and used while the list grows from room for 3 to 28 entries, so the view must
  // survive growth.
  ListView<EntityHandle> list = f.ResolveList(ref);
  for (uint32_t i = 0; i < 10; ++i) list.Add({i, 1});
  EXPECT_EQ(list.Count(), 10);
  EXPECT_TRUE(list.Remove({4, 1}));
  EXPECT_FALSE(list.Remove({4, 1}));
  list.RemoveAt(0);
  std::vector<uint32_t> indices;
  for (EntityHandle e : list) indices.push_back(e.Index);
  EXPECT_EQ(indices, (std::vector<uint32_t>{1, 2, 3, 5, 6, 7, 8, 9}));
  // Eight entries remain, so 8 is the first position past the end.
  EXPECT_THROW(list[8], std::out_of_range);
  EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
  for (int i = 0; i < 20; ++i) list.Add(list[0]);  // an element of the list itself, while the list grows
  EXPECT_EQ(list[list.Count() - 1].Index, 1u);
}

TEST(FrameHeap, FreedAndNoneReferencesDoNotResolve) {
  Frame f(MakeContext());
  FrameList<EntityHandle> ref = f.AllocateList<EntityHandle>(2);
  // FreeList clears the reference it is given, so a copy is kept to try the old index and version.
  FrameList<EntityHandle> stale = ref;
  f.FreeList(ref);
  EXPECT_TRUE(ref.IsNone());
  ListView<EntityHandle> view;
  EXPECT_FALSE(f.TryResolveList(stale, view));
  view.Add({1, 1});  // ignored
  EXPECT_EQ(view.Count(), 0);
  FrameList<EntityHandle> reused = f.AllocateList<EntityHandle>(2);
  EXPECT_EQ(reused.Index, stale.Index);
  EXPECT_FALSE(f.ResolveList(stale).IsValid());  // the old version stays dead
  EXPECT_FALSE(f.ResolveList(FrameList<EntityHandle>::None()).IsValid());
  f.FreeList(stale);  // freeing a stale reference changes nothing
  EXPECT_TRUE(f.ResolveList(reused).IsValid());
}

TEST(FrameHeap, AFrameCopyHasItsOwnLists) {
  Frame f(MakeContext());
  FrameList<EntityHandle> ref = f.AllocateList<EntityHandle>(1);
  f.ResolveList(ref).Add({1, 1});
  Frame copy = f;
  // The same reference resolves in both frames, each to its own storage.
  copy.ResolveList(ref).Add({2, 1});
  EXPECT_EQ(f.ResolveList(ref).Count(), 1);
  EXPECT_EQ(copy.ResolveList(ref).Count(), 2);
}

}  // namespace
}  // namespace Sim
