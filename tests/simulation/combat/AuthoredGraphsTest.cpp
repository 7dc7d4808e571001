// The authored state-machine graphs of troops, enemies and the boss: they load, are sound, and
// drive a unit through finding, chasing, striking and losing its target.
#include <gtest/gtest.h>

#include "content/loader/ContentLoader.h"
#include "platform/hfsm/HFSMGraphCheck.h"
#include "simulation/combat/ai/HFSMHelper.h"
#include "tests/simulation/combat/CombatWorld.h"

namespace Sim::CombatTest {
namespace {

// Loaded on first use and then shared by the tests of this process. A test that borrows its Assets
// should add nothing through World::Make, which would write into the shared database.
const Content::LoadedContent& Authored() {
  static const Content::LoadedContent content =
      Content::LoadContent(std::filesystem::path(FORTLINE_SOURCE_DIR) / "content", Content::BattleContent);
  return content;
}

// Gives the last part of the deepest active state's path, so a path ending in "/Chase" gives
// "Chase". Without a slash, rfind returns npos, npos + 1 wraps to 0 and the whole path comes back.
std::string ActiveLeaf(Frame& f, EntityHandle agent) {
  const HFSMAgent* machine = f.Get<HFSMAgent>(agent);
  if (!machine || machine->Depth == 0) return "";
  const std::string& path = f.Assets().Find<HFSMState>(machine->Active[machine->Depth - 1])->Path;
  return path.substr(path.rfind('/') + 1);
}

TEST(AuthoredGraphs, LoadAndAreSound) {
  for (const char* root : {"battle/ai/troop/Root", "battle/ai/enemy/Root", "battle/ai/boss/Root"}) {
    SCOPED_TRACE(root);
    const HFSMRoot* graph = Authored().Find<HFSMRoot>(root);
    // Asserted, not just expected, because the next line dereferences it.
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(HFSM::CheckGraph(*Authored().Assets, *graph), "");
  }
}

TEST(AuthoredGraphs, ATroopFindsChasesStrikesAndIdlesAgain) {
  World w;
  // Has to come before Start, which copies this pointer into the frame's context.
  w.assets = Authored().Assets;
  Frame& f = w.Start();
  const EntityHandle troop = w.Unit({.AttackRange = Fixed::FromInt(1)});
  f.Add(troop, HFSMAgent{});
  // Setup enters the starting state at once, so Idle is active before any update.
  HFSMHelper::SetupHFSM(f, troop, AssetRef<HFSMRoot>{Authored().IdOf("battle/ai/troop/Root")});
  EXPECT_EQ(ActiveLeaf(f, troop), "Idle");

  const EntityHandle enemy = w.Unit({.Position = FixedVector3::FromInt(4, 0, 0), .ColliderLayer = 11});
  // One hand-made tick. The overlap query must be registered before the physics update that
  // answers it, and the state machine then reads the answer through QueryIndex. No movement or
  // attack system runs here.
  auto step = [&] {
    AttackComp& a = *f.Get<AttackComp>(troop);
    a.attack.QueryIndex =
        f.Physics().AddOverlapSphere(f.Get<Transform3D>(troop)->Position, a.attack.DetectedRange, a.Layer);
    PhysicsSystem3D{}.Update(f);
    HFSMSystem{}.Update(f);
    ++f.Number;
  };
  step();  // finds the enemy
  step();
  EXPECT_EQ(ActiveLeaf(f, troop), "Chase");
  EXPECT_TRUE(f.Get<AttackComp>(troop)->IsHaveTargetPosition);
  // From x = 3 to the enemy at x = 4 is a distance of 1, exactly the troop's attack range.
  f.Get<Transform3D>(troop)->Position = FixedVector3::FromInt(3, 0, 0);  // the chase arrives
  step();
  step();
  EXPECT_EQ(ActiveLeaf(f, troop), "Strike");
  EXPECT_TRUE(f.Get<AttackComp>(troop)->attack.IsAttacking);
  f.Destroy(enemy);
  step();
  EXPECT_EQ(ActiveLeaf(f, troop), "Idle");
}

TEST(AuthoredGraphs, EnemiesWaitUntilTheyMayMarch) {
  World w;
  w.assets = Authored().Assets;
  Frame& f = w.Start();
  const EntityHandle enemy = w.Unit({.ColliderLayer = 11, .TargetMask = Constant::LayerAlly});
  f.Add(enemy, HFSMAgent{});
  HFSMHelper::SetupHFSM(f, enemy, AssetRef<HFSMRoot>{Authored().IdOf("battle/ai/enemy/Root")});
  HFSMSystem{}.Update(f);
  EXPECT_EQ(ActiveLeaf(f, enemy), "Wait");
  // This flag is the only thing changed between the two updates, so it alone moves the machine
  // from Wait to March.
  f.Get<MoveComp>(enemy)->IsStartMoving = true;
  HFSMSystem{}.Update(f);
  EXPECT_EQ(ActiveLeaf(f, enemy), "March");
}

}  // namespace
}  // namespace Sim::CombatTest
