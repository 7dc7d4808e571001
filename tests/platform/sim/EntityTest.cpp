/*
 * Pins down how a frame hands out entity handles, stores components and walks them with Filter. A
 * handle pairs a slot index with a version, and destroying an entity lets the slot return under a
 * higher version, so old handles stop resolving. The loop tests then change the frame while a
 * Filter loop is running and check which changes that loop sees. The remaining tests cover
 * replacing and removing components, pointer stability, capacity and what destroying an entity
 * does to a list its component refers to.
 */
#include <gtest/gtest.h>

#include "tests/platform/sim/TestComponents.h"

namespace Sim {
namespace {

using Testing::Health;
using Testing::MakeContext;

TEST(Entities, HandlesStartAtVersionOneAndDieAtOnce) {
  Frame f(MakeContext());
  EntityHandle a = f.Create();
  EXPECT_EQ(a.Index, 0u);
  EXPECT_EQ(a.Version, 1u);
  EXPECT_FALSE(a.IsNone());
  f.Add(a, Health{Fixed::FromInt(10), 1});
  f.Destroy(a);
  EXPECT_FALSE(f.Exists(a));
  EXPECT_EQ(f.Get<Health>(a), nullptr);
  EntityHandle b = f.Create();  // reuses the slot with a new version
  EXPECT_EQ(b.Index, a.Index);
  EXPECT_EQ(b.Version, 2u);
  EXPECT_FALSE(f.Exists(a));
  EXPECT_EQ(f.Get<Health>(b), nullptr);
  EXPECT_FALSE(f.Exists(EntityHandle::None()));
}

}  // namespace
}  // namespace Sim

namespace Sim {
namespace {

using Testing::Health;
using Testing::MakeContext;
using Testing::Squad;

// Records the index before calling `during`, so an entity that the callback destroys is still
// listed as visited.
std::vector<uint32_t> Visit(Frame& f, const std::function<void(EntityHandle)>& during) {
  std::vector<uint32_t> visited;
  for (auto [e, health] : f.Filter<Health>()) {
    visited.push_back(e.Index);
    during(e);
  }
  return visited;
}

// Health is added in the order 4, 0, 2, 5, yet the visit runs 0, 2, 4, 5: order follows the index
// and not the time of adding. Entity 1 holds only a Squad and entity 3 nothing, so neither may
// appear.
TEST(EntityLoops, VisitInAscendingIndexOnlyEntitiesWithTheComponents) {
  Frame f(MakeContext());
  std::vector<EntityHandle> e;
  for (int i = 0; i < 6; ++i) e.push_back(f.Create());
  for (int i : {4, 0, 2, 5}) f.Add(e[static_cast<size_t>(i)], Health{Fixed::FromInt(i), 0});
  f.Add(e[1], Squad{});
  EXPECT_EQ(Visit(f, [](EntityHandle) {}), (std::vector<uint32_t>{0, 2, 4, 5}));
  for (auto [entity, health] : f.Filter<Health>()) EXPECT_EQ(health->Value, Fixed::FromInt(entity.Index));
}

// A rare component among many entities, across the words of the pools' bit sets: the loop
// finds the same entities as it would looking at each, changes ahead of it included.
TEST(EntityLoops, ScarceComponentsAreFoundAcrossAllIndices) {
  Frame f(MakeContext(256));
  std::vector<EntityHandle> e;
  // In a fresh frame the indices run from 0 upward, so `e[i]` is the entity with index i. The
  // later steps rely on this.
  for (int i = 0; i < 200; ++i) f.Add(e.emplace_back(f.Create()), Health{});
  // Indices 63 and 64 are neighbours on either side of a word boundary, whether words hold 32 or
  // 64 bits.
  for (int i : {3, 63, 64, 130, 199}) f.Add(e[static_cast<size_t>(i)], Squad{});
  auto squads = [&](auto onVisit) {
    std::vector<uint32_t> visited;
    for (auto [entity, health, squad] : f.Filter<Health, Squad>()) {
      visited.push_back(entity.Index);
      onVisit(entity);
    }
    return visited;
  };
  EXPECT_EQ(squads([](EntityHandle) {}), (std::vector<uint32_t>{3, 63, 64, 130, 199}));
  // All changes happen at index 3 and lie ahead of the cursor: 64 loses its Squad, 65 gains one
  // and 130 dies. Entity 65 existed before the loop began, so unlike a newly created entity it
  // must be visited.
  const auto changed = squads([&](EntityHandle current) {
    if (current.Index != 3) return;
    f.Remove<Squad>(e[64]);
    f.Add(e[65], Squad{});
    f.Destroy(e[130]);
  });
  EXPECT_EQ(changed, (std::vector<uint32_t>{3, 63, 65, 199}));
  std::vector<uint32_t> alone;
  for (auto [entity, squad] : f.Filter<Squad>()) alone.push_back(entity.Index);
  EXPECT_EQ(alone, (std::vector<uint32_t>{3, 63, 65, 199}));
}

TEST(EntityLoops, DestroyedEntitiesAreSkippedAtOnce) {
  Frame f(MakeContext());
  std::vector<EntityHandle> e;
  for (int i = 0; i < 5; ++i) f.Add(e.emplace_back(f.Create()), Health{});
  auto visited = Visit(f, [&](EntityHandle current) {
    if (current.Index == 1) {
      f.Destroy(e[3]);  // ahead of the loop
      f.Remove<Health>(e[4]);
      f.Destroy(e[1]);  // itself
      EXPECT_FALSE(f.Exists(e[1]));
      EXPECT_EQ(f.Get<Health>(e[3]), nullptr);
    }
  });
  EXPECT_EQ(visited, (std::vector<uint32_t>{0, 1, 2}));
}

// Both new entities hold Health and lie ahead of the cursor, one in the freed slot 4 and one at
// the new index 6. The running loop must pass over both, so spawning inside a loop cannot prolong
// it.
TEST(EntityLoops, EntitiesCreatedDuringALoopAreNotVisitedByIt) {
  Frame f(MakeContext());
  std::vector<EntityHandle> e;
  for (int i = 0; i < 6; ++i) f.Add(e.emplace_back(f.Create()), Health{});
  f.Destroy(e[4]);  // a free index ahead of the loop's cursor
  int created = 0;
  auto visited = Visit(f, [&](EntityHandle current) {
    if (current.Index == 0) {
      EntityHandle reused = f.Create();
      EXPECT_EQ(reused.Index, 4u);
      f.Add(reused, Health{});
      f.Add(f.Create(), Health{});  // a fresh index past the end
      created += 2;
    }
  });
  EXPECT_EQ(visited, (std::vector<uint32_t>{0, 1, 2, 3, 5}));
  EXPECT_EQ(created, 2);
  EXPECT_EQ(Visit(f, [](EntityHandle) {}), (std::vector<uint32_t>{0, 1, 2, 3, 4, 5, 6}));  // the next loop sees them
}

TEST(Entities, AddReplacesGetAnswersNoneForMissing) {
  Frame f(MakeContext());
  EntityHandle e = f.Create();
  // Set answers true when the component was missing and false when it replaced one. The count
  // stays 1 after both calls.
  EXPECT_TRUE(f.Set(e, Health{Fixed::FromInt(1), 1}));
  EXPECT_FALSE(f.Set(e, Health{Fixed::FromInt(2), 2}));
  EXPECT_EQ(f.Get<Health>(e)->Team, 2);
  EXPECT_EQ(f.Count<Health>(), 1);
  EXPECT_EQ(f.Get<Squad>(e), nullptr);
  EXPECT_TRUE(f.Remove<Health>(e));
  EXPECT_FALSE(f.Remove<Health>(e));
  EXPECT_EQ(f.Add(EntityHandle{9, 1}, Health{}), nullptr);  // never created
}

TEST(Entities, GetAnswersNoneForEveryHandleThatIsNotALiveHolder) {
  Frame f(MakeContext(8));
  EntityHandle holder = f.Create();
  f.Add(holder, Health{Fixed::FromInt(1), 1});
  EntityHandle bare = f.Create();
  EntityHandle gone = f.Create();
  f.Add(gone, Health{});
  f.Destroy(gone);
  EntityHandle reborn = f.Create();  // the slot of `gone`, with a new version and no component
  // `bare` and `reborn` are alive but hold no Health, while `gone` has the right slot with an old
  // version. With a capacity of 8, index 7 is the last slot and was never used, 8 is the first one
  // outside, and ~0u is the largest index possible.
  const EntityHandle none[] = {
      EntityHandle::None(), bare, gone, reborn, {holder.Index, holder.Version + 1}, {7, 1}, {8, 1}, {~0u, 1}};
  for (EntityHandle e : none) EXPECT_EQ(f.Get<Health>(e), nullptr) << e.Index << " v" << e.Version;
  EXPECT_EQ(f.Get<Health>(holder)->Team, 1);
}

// Callers keep raw component pointers while other entities are added, so a pool must not move its
// components as it fills.
TEST(Entities, ComponentPointersSurviveLaterAdds) {
  Frame f(MakeContext(512));
  EntityHandle first = f.Create();
  Health* kept = f.Add(first, Health{Fixed::FromInt(42), 7});
  for (int i = 0; i < 300; ++i) f.Add(f.Create(), Health{});
  EXPECT_EQ(kept, f.Get<Health>(first));
  EXPECT_EQ(kept->Team, 7);
}

TEST(Entities, CapacityComesFromTheSettingsAndIsEnforced) {
  Frame f(MakeContext(3));
  EXPECT_EQ(f.Capacity(), 3);
  for (int i = 0; i < 3; ++i) f.Create();
  // The fourth Create throws and leaves the count at 3.
  EXPECT_THROW(f.Create(), std::length_error);
  EXPECT_EQ(f.EntityCount(), 3);
}

TEST(Entities, DestroyRunsTheRemovalHooks) {
  Frame f(MakeContext());
  EntityHandle e = f.Create();
  Squad* squad = f.Add(e, Squad{f.AllocateList<EntityHandle>(3)});
  // Copied before Destroy, because `squad` points into a component that goes away with the entity.
  FrameList<EntityHandle> list = squad->Members;
  f.ResolveList(list).Add(e);
  f.Destroy(e);
  // The hook only forgets the reference; the list itself lives until its owner's rule frees it.
  EXPECT_TRUE(f.ResolveList(list).IsValid());
  EXPECT_EQ(f.ResolveList(list).Count(), 1);
}

}  // namespace
}  // namespace Sim
