/*
 * Checks typed asset lookup, entities built from prototype assets, and the ViewUpdater, which
 * compares each frame with the views it already holds and calls create, update or despawn. Lookups
 * that find nothing answer null or None, while adding an unusable asset throws.
 */
#include <gtest/gtest.h>

#include "platform/sim/ViewUpdater.h"
#include "tests/platform/sim/TestComponents.h"

namespace Sim {
namespace {

using Testing::Asset;
using Testing::Health;
using Testing::MakeContext;

struct TroopConfig : ConfigAsset {
  int32_t Power = 0;
};
// Adds nothing to its base; it exists as a second type, so that a lookup can ask for the wrong
// one.
struct SkillConfig : ConfigAsset {};

TEST(Assets, TypedLookupsAnswerNoneForAMissingIdOrAnotherType) {
  AssetDatabase db;
  auto troop = Asset<TroopConfig>(7);
  troop->Power = 3;
  db.Add(troop);
  db.Add(Asset<SkillConfig>(8));
  EXPECT_EQ(db.Find<TroopConfig>(AssetId{7})->Power, 3);
  // Asking for the base type finds an asset of a derived type.
  EXPECT_EQ(db.Find<ConfigAsset>(AssetId{8}) != nullptr, true);
  EXPECT_EQ(db.Find<TroopConfig>(AssetId{8}), nullptr);
  EXPECT_EQ(db.Find<TroopConfig>(AssetId{9}), nullptr);
  EXPECT_EQ(db.Find<TroopConfig>(AssetId::None()), nullptr);
  EXPECT_EQ(db.Find(AssetRef<TroopConfig>{{7}}), troop.get());
  // Ids are unique across types, so 7 is taken by the troop; 0 is refused as well.
  EXPECT_THROW(db.Add(Asset<SkillConfig>(7)), std::invalid_argument);
  EXPECT_THROW(db.Add(Asset<SkillConfig>(0)), std::invalid_argument);
}

TEST(Assets, EntityTemplatesAreInstantiatedById) {
  auto context = MakeContext();
  auto prototype = Asset<EntityPrototype>(40);
  prototype->With(Health{Fixed::FromInt(25), 2}).With(Transform3D::At(FixedVector3::FromInt(1, 0, 1)));
  context->Assets->Add(prototype);
  Frame f(context);
  EntityHandle e = f.Create(AssetId{40});
  ASSERT_TRUE(f.Exists(e));
  EXPECT_EQ(f.Get<Health>(e)->Team, 2);
  EXPECT_EQ(f.Get<Transform3D>(e)->Position, FixedVector3::FromInt(1, 0, 1));
  // An unknown template id gives None and leaves no half-made entity behind, so the count stays at
  // 1.
  EXPECT_TRUE(f.Create(AssetId{41}).IsNone());
  EXPECT_EQ(f.EntityCount(), 1);
}

TEST(ViewUpdater, CreatesUpdatesAndDespawnsViewsOfEntitiesWithAView) {
  Frame f(MakeContext());
  std::vector<std::string> log;
  auto name = [](EntityHandle e) { return std::to_string(e.Index) + "v" + std::to_string(e.Version); };
  ViewUpdater views({[&](Frame&, EntityHandle e, const View& v) {
                       log.push_back("create " + name(e) + " view " + std::to_string(v.ViewAsset.Value));
                     },
                     [&](Frame&, EntityHandle e, const View&) { log.push_back("update " + name(e)); },
                     [&](EntityHandle e) { log.push_back("despawn " + name(e)); }});
  EntityHandle a = f.Create(), b = f.Create();
  f.Create();  // no view
  f.Add(a, View{{5}});
  f.Add(b, View{{6}});
  views.Update(f);
  EXPECT_EQ(views.Cur_F, &f);
  f.Destroy(a);
  EntityHandle again = f.Create();  // same index, new version: a new view
  f.Add(again, View{{5}});
  views.Update(f);
  // The entity itself lives on; losing its View is enough to have the view despawned.
  f.Remove<View>(b);
  views.Update(f);
  views.Clear();
  // In the second update the despawn of 0v1 comes before the create of 0v2, so an index is
  // released before it is used again. A new view gets only "create" in its first update: 0v2 is
  // updated from the third one on. Clear() despawns what is left, and the entity without a View
  // never appears.
  EXPECT_EQ(log, (std::vector<std::string>{"create 0v1 view 5", "create 1v1 view 6", "despawn 0v1", "create 0v2 view 5",
                                           "update 1v1", "despawn 1v1", "update 0v2", "despawn 0v2"}));
}

}  // namespace
}  // namespace Sim
