// The troop system's routing of death: the cast ends first, then the health behaviour's
// death and destruction handlers, in that order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/Frame.h"
#include "simulation/rules/systems/TroopSystem.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/Signals.h"
#include "simulation/rules/health/HeathCompConfig.h"

namespace Sim {
namespace {

// Checks what TroopSystem does when the death signal is raised for an entity. The frame runs a
// list with this single system, and a health asset that only records its calls stands in for the
// real behaviour. Its methods are const, so they append to this shared list, which SetUp empties
// before each test. Order matters in the list: it shows that the die handler ran before the
// destroy handler.
std::vector<std::string> calls;

class RecordingHealth : public HeathCompConfig {
 public:
  void OnEntityDie(Frame&, EntityHandle) const override { calls.push_back("die"); }
  void OnDestroyEntity(Frame&, EntityHandle) const override { calls.push_back("destroy"); }
};

class TroopSystemDeath : public ::testing::Test {
 protected:
  void SetUp() override {
    calls.clear();
    RegisterGameSchema();
    auto context = std::make_shared<FrameContext>();
    context->Assets = std::make_shared<AssetDatabase>();
    auto health = std::make_shared<RecordingHealth>();
    health->Id = AssetId{5};
    context->Assets->Add(health);
    std::vector<std::unique_ptr<SystemBase>> systems;
    systems.push_back(std::make_unique<TroopSystem>());
    context->Systems = std::make_shared<SystemList>(std::move(systems));
    f = std::make_unique<Frame>(context);
    // Marks the system at index 0 as enabled in the frame. Signals pass over a system whose bit is
    // clear, so without this line no test would see a reaction.
    f->Globals().Systems.Set(0);
  }

  // Makes an entity in the middle of a cast. The skill is a bare entity of its own, so a test can
  // see whether it was removed.
  EntityHandle Caster() {
    EntityHandle e = f->Create();
    CastSkillComp cast{};
    cast.IsCasting = true;
    cast.CastingSkill = f->Create();
    f->Add(e, cast);
    return e;
  }

  std::unique_ptr<Frame> f;
};

TEST_F(TroopSystemDeath, WithoutHealthOnlyTheCastEnds) {
  EntityHandle e = Caster();
  // Taken before the signal, so the check does not depend on what the component holds after the
  // cast has ended.
  EntityHandle skill = f->Get<CastSkillComp>(e)->CastingSkill;
  GameSignals::OnDeath(*f, e);
  EXPECT_FALSE(f->Get<CastSkillComp>(e)->IsCasting);
  EXPECT_FALSE(f->Exists(skill));
  // Without a health component the system leaves the entity itself alone; only the skill entity
  // goes.
  EXPECT_TRUE(f->Exists(e));
  EXPECT_TRUE(calls.empty());
}

TEST_F(TroopSystemDeath, TheBehaviourDiesThenDestroys) {
  EntityHandle e = Caster();
  HealthComp health{};
  health.HeathConfig = {AssetId{5}};
  f->Add(e, health);
  GameSignals::OnDeath(*f, e);
  EXPECT_EQ(calls, (std::vector<std::string>{"die", "destroy"}));
  EXPECT_FALSE(f->Get<CastSkillComp>(e)->IsCasting);
}

// Two separate reasons for silence, tested one after the other on the same entity.
TEST_F(TroopSystemDeath, AMissingBehaviourOrADisabledSystemDoesNothing) {
  EntityHandle e = f->Create();
  HealthComp health{};
  health.HeathConfig = {AssetId{99}};
  f->Add(e, health);
  GameSignals::OnDeath(*f, e);
  // The reference is made valid before the system is switched off, so the second silence can only
  // come from the cleared bit.
  f->Get<HealthComp>(e)->HeathConfig = {AssetId{5}};
  f->Globals().Systems.Clear(0);
  GameSignals::OnDeath(*f, e);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace Sim
