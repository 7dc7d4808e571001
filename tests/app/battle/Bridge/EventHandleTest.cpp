/*
 * Feeds simulation events straight to the bridge's handlers and checks which signals it raises in
 * answer. Each test builds a fresh fixture that places entities in one frame, registers views for
 * some of them, makes that frame the current one and hooks the signals. Hits come back as a list
 * of short texts giving the signal and where it was raised, while troop effects are just counted.
 */
#include "app/battle/Bridge/EventHandle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/EntityViewConstructor.h"
#include "app/battle/Views/EntityViewTroop.h"
#include "app/battle/Views/TroopManager.h"
#include "platform/engine/World.h"
#include "platform/engine/views/EntityViews.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/UnitComponents.h"
#include "tests/simulation/schema/SchemaTestSupport.h"

using Engine::Vector3;

namespace {

// A frame with a troop, our construction and the enemy's (each with a view), our base, the
// enemy's base and a bare entity, and a bridge whose hooks note what they were raised with.
struct Bridge {
  // Members are initialised in this order: the two components are made from world and the handles
  // below from frame, so both must come first.
  Engine::World world;
  Sim::Frame frame{Sim::Testing::GameContext()};
  EventHandle& bridge = world.CreateObject("bridge").AddComponent<EventHandle>();
  TroopManager& troops = world.CreateObject("troops").AddComponent<TroopManager>();
  std::vector<std::string> raised;

  Sim::EntityHandle troop = Placed(1), ours = Placed(2), theirs = Placed(3), ourBase = Placed(4), ourWall = Placed(5),
                    theirBase = Placed(6), bare = Placed(7);

  Bridge() {
    // These maps are static, so entries left by an earlier user are dropped first.
    ConstructionViews::Clear();
    Engine::EntityViews::Cur_F = &frame;
    troops.OnAddTroop(troop, ViewAt<EntityViewTroop>(1));
    ConstructionViews::DicAllyConstructor[ours] = &ViewAt<EntityViewConstructor>(2);
    ConstructionViews::DicEnemyConstructor[theirs] = &ViewAt<EntityViewConstructor>(3);
    // None of these three is given a view, so a hit on them can warn but has no view to play an
    // effect at.
    Sim::WallBaseComp base{}, wall{}, enemyBase{};
    base.IsBase = true;
    wall.IsWall = true;
    enemyBase.IsEnemyBase = true;
    frame.Add(ourBase, base);
    frame.Add(ourWall, wall);
    frame.Add(theirBase, enemyBase);
    // Both hooks write to one list, so an expected list also fixes the order, warning before
    // effect.
    bridge.OnConstructWasAttack.Add([this](Vector3 at) { raised.push_back("warn " + Text(at)); });
    bridge.OnHitEffect.Add([this](Vector3 at) { raised.push_back("hit " + Text(at)); });
  }
  // The statics point at this fixture's frame and views, so they are let go before the members are
  // destroyed.
  ~Bridge() {
    Engine::EntityViews::Cur_F = nullptr;
    ConstructionViews::Clear();
  }
  static std::string Text(Vector3 v) { return std::to_string(static_cast<int>(v.x)); }
  // An entity standing at x (views stand at x too, a tenth further: the two are told apart).
  Sim::EntityHandle Placed(int x) {
    Sim::EntityHandle e = frame.Create();
    frame.Add(e, Sim::Transform3D::At(Sim::FixedVector3::FromInt(x, 0, 0)));
    return e;
  }
  template <class View>
  View& ViewAt(int x) {
    Engine::GameObject& object = world.CreateObject("view");
    // Ten times the entity's x: entity 2 stands at 2 and its view at 20, so the number in a text
    // tells which position was passed.
    object.GetTransform().SetPosition({x * 10.0f, 0, 0});
    return object.AddComponent<View>();
  }
  std::vector<std::string> Hit(Sim::EntityHandle e) {
    raised.clear();
    bridge.TroopTakeHit(Sim::EventOnTroopTakeHit{e});
    return raised;
  }
};

TEST(EventHandle, AHitPlaysItsEffectAtTheViewAndWarnsOnlyForOurBuildings) {
  Bridge b;
  using List = std::vector<std::string>;
  EXPECT_EQ(b.Hit(b.troop), List{"hit 10"}) << "a troop: the effect alone";
  EXPECT_EQ(b.Hit(b.ours), (List{"warn 2", "hit 20"})) << "our construction: warned where the frame has it";
  EXPECT_EQ(b.Hit(b.theirs), List{"hit 30"}) << "the enemy's construction: no warning";
  EXPECT_EQ(b.Hit(b.ourBase), List{"warn 4"}) << "our base: a warning, no effect";
  EXPECT_EQ(b.Hit(b.ourWall), List{"warn 5"}) << "our wall: a warning, no effect";
  EXPECT_EQ(b.Hit(b.theirBase), List{}) << "the enemy's base: nothing";
  EXPECT_EQ(b.Hit(b.bare), List{}) << "no view and no wall: nothing";
}

// The three entities have a troop view, a construction view and no view, so a count of 1 means the
// first alone got through.
TEST(EventHandle, TroopEffectsReachOnlyTroopsThatHaveAView) {
  Bridge b;
  int put = 0, off = 0, passive = 0;
  b.bridge.OnTroopTakeEffect.Add([&](Engine::BoundView&, Sim::FrontFxType) { ++put; });
  b.bridge.OnTroopTakeOffEffect.Add([&](Engine::BoundView&, Sim::FrontFxType) { ++off; });
  b.bridge.OnTroopDoPassive.Add([&](Engine::BoundView&, Sim::PassiveType) { ++passive; });
  for (Sim::EntityHandle e : {b.troop, b.ours, b.bare}) {
    b.bridge.TroopTakeEffect(Sim::EventOnTroopTakeEffect{Sim::FrontFxType{}, e});
    b.bridge.TroopTakeOffEffect(Sim::EventOnTroopTakeOffEffect{Sim::FrontFxType{}, e});
    b.bridge.TroopDoPassive(Sim::EventOnDoPassiveSkill{e, Sim::PassiveType{}});
  }
  EXPECT_EQ(put, 1);
  EXPECT_EQ(off, 1);
  EXPECT_EQ(passive, 1);
}

}  // namespace
