// The attack timer, the cast countdown and the attack roll, to the exact tick and raw value.
#include <gtest/gtest.h>

#include "simulation/combat/skills/AreaSkillConfigs.h"
#include "tests/simulation/combat/CombatWorld.h"

namespace Sim::CombatTest {
namespace {

// Counts its attacks; optionally starts a cast from inside the hook.
class CountingAttack : public AttackCompLogicConfig {
 public:
  // Mutable because the hook that counts is const.
  mutable int Attacks = 0;
  const SkillDataConfig* CastOnAttack = nullptr;
  void OnAttack(Frame& f, EntityHandle owner, EntityHandle target, Fixed value) const override {
    ++Attacks;
    // The cast goes out from inside the hook, so the skill system handles it before the attack
    // update that called the hook carries on.
    if (CastOnAttack)
      GameSignals::OnAttackCompCastSkill(f, owner, *CastOnAttack, target, value, false, PassiveType::NONE);
  }
};

// A speed of 2 gives an interval of half a second, 32768 raw, and a tick takes 1092 raw. The first
// tick fires, sets the new interval and already counts itself off it, hence 32768 - 1092.
TEST(AttackTimer, FiresOnTheFirstTickAndCountsDownAFreshIntervalAtOnce) {
  World w;
  auto& logic = w.Make<CountingAttack>();
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({.AttackSpeed = Fixed::FromInt(2), .AttackConfig = logic.Id});
  f.Get<AttackComp>(unit)->attack.IsAttacking = true;
  w.Tick();
  EXPECT_EQ(logic.Attacks, 1);
  EXPECT_EQ(f.Get<AttackComp>(unit)->IntervalAttackTime.Raw, 32768 - 1092);
  // Starts at 1 for the tick above, which made the first of the 30 subtractions.
  int ticks = 1;
  while (logic.Attacks < 2) {
    w.Tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 32);  // 30 subtractions leave 8 raw, the 31st goes below zero, the 32nd tick fires
}

// Each later row changes one condition of the attacking row, so a failure names its cause. The
// interval is the inverse of the speed, so a speed of zero or less gives no usable interval and
// the timer has to hold.
TEST(AttackTimer, HoldsWhileNotAttackingCastingOrWithoutSpeed) {
  struct Case {
    const char* name;
    bool attacking, casting;
    Fixed speed;
    int expected;
  };
  const Case cases[] = {
      {"attacking", true, false, Fixed::One(), 1},
      {"not attacking", false, false, Fixed::One(), 0},
      {"casting", true, true, Fixed::One(), 0},
      {"speed slowed to zero", true, false, Fixed::Zero(), 0},
      {"speed below zero", true, false, -Fixed::One(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    auto& logic = w.Make<CountingAttack>();
    Frame& f = w.Start();
    const EntityHandle unit = w.Unit({.AttackSpeed = c.speed, .AttackConfig = logic.Id});
    f.Get<AttackComp>(unit)->attack.IsAttacking = c.attacking;
    f.Get<CastSkillComp>(unit)->IsCasting = c.casting;
    // Long enough that the cast in the casting row cannot run out within the single tick.
    f.Get<CastSkillComp>(unit)->CastSkillTime = Fixed::FromInt(100);
    w.Tick();
    EXPECT_EQ(logic.Attacks, c.expected);
  }
}

// The cast begun in the hook stops the countdown in that same tick, so the interval stays at the
// full 32768 and not 32768 - 1092. A cast of half a second takes 32 updates, so ten ticks end well
// inside it.
TEST(AttackTimer, ACastStartedByTheAttackFreezesTheFreshInterval) {
  World w;
  auto& logic = w.Make<CountingAttack>();
  auto& skill = w.Skill<SimpleMeleeSkill>();
  skill.CastSkillTime = Fixed::FromRatio(1, 2);
  logic.CastOnAttack = &skill;
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({.AttackSpeed = Fixed::FromInt(2), .AttackConfig = logic.Id});
  f.Get<AttackComp>(unit)->attack.IsAttacking = true;
  for (int i = 0; i < 10; ++i) w.Tick();
  EXPECT_TRUE(f.Get<CastSkillComp>(unit)->IsCasting);
  EXPECT_EQ(f.Get<AttackComp>(unit)->IntervalAttackTime.Raw, 32768);
}

TEST(CastCountdown, HalfASecondEndsOnThe32ndUpdateAndHandlersSeeTheCast) {
  World w;
  auto& skill = w.Skill<SimpleMeleeSkill>();
  skill.CastSkillTime = Fixed::FromRatio(1, 2);
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({});
  GameSignals::OnAttackCompCastSkill(f, unit, skill, EntityHandle::None(), Fixed::One(), false, PassiveType::NONE);
  // Kept before the loop, because the unit's handle need not survive the end of the cast, while
  // the skill entity lives on in its next step.
  const EntityHandle cast = f.Get<CastSkillComp>(unit)->CastingSkill;
  int updates = 0;
  // Calling DoUpdate directly makes each pass one step of the countdown. The count matches the
  // attack interval: 30 steps leave 8 raw, the 31st goes below zero and the next one ends the
  // cast.
  while (f.Get<CastSkillComp>(unit)->IsCasting) {
    CastSkillComp::DoUpdate(f, unit);
    ++updates;
  }
  EXPECT_EQ(updates, 32);
  EXPECT_EQ(f.Get<SkillFieldsInfoComp>(cast)->StepSkill, StepSkill::ACTIVE_SKILL);
  EXPECT_EQ(f.Get<AttackComp>(unit)->CountAttack, 1);
}

// Casts again from OnAfterAttack, which runs inside the end of the previous cast.
class RecastAfterAttack : public AttackCompLogicConfig {
 public:
  // Must be set before a cast ends, since the hook dereferences it.
  const SkillDataConfig* Skill = nullptr;
  void OnAfterAttack(Frame& f, EntityHandle owner, EntityHandle target, Fixed value) const override {
    GameSignals::OnAttackCompCastSkill(f, owner, *Skill, target, value, false, PassiveType::NONE);
  }
};

// The hook runs while the first cast is being closed. Clearing the cast state after the hook would
// wipe the new cast and leave its skill entity with no countdown.
TEST(CastCountdown, ACastStartedWhileTheLastOneEndsIsKept) {
  World w;
  auto& skill = w.Skill<SimpleMeleeSkill>();
  skill.CastSkillTime = Fixed::FromRatio(1, 10);
  auto& logic = w.Make<RecastAfterAttack>();
  logic.Skill = &skill;
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({.AttackConfig = logic.Id});
  GameSignals::OnAttackCompCastSkill(f, unit, skill, EntityHandle::None(), Fixed::One(), false, PassiveType::NONE);
  // The loop below stops on any change of this handle, even to none, so the checks after it tell a
  // kept cast from a lost one.
  const EntityHandle first = f.Get<CastSkillComp>(unit)->CastingSkill;
  while (f.Get<CastSkillComp>(unit)->CastingSkill == first) CastSkillComp::DoUpdate(f, unit);
  const CastSkillComp& casting = *f.Get<CastSkillComp>(unit);
  EXPECT_TRUE(casting.IsCasting);
  EXPECT_FALSE(casting.CastingSkill.IsNone());
  EXPECT_TRUE(f.Exists(casting.CastingSkill));
}

// With a bound of N, N casts run and each adds one to CountAttack. The call made by the last of
// them is refused, which ends the recursion.
TEST(CastCountdown, CastsThatCastAgainAtOnceStopAtTheNestingBound) {
  World w;
  auto& skill = w.Skill<SimpleMeleeSkill>();  // no cast time: each cast ends, and recasts, inside the last
  auto& logic = w.Make<RecastAfterAttack>();
  logic.Skill = &skill;
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({.AttackConfig = logic.Id});
  GameSignals::OnAttackCompCastSkill(f, unit, skill, EntityHandle::None(), Fixed::One(), false, PassiveType::NONE);
  EXPECT_EQ(w.casts->Casts.size(), 1u + SkillSystem::MaxNestedCasts);  // the recorder also sees the refused one
  EXPECT_EQ(f.Get<AttackComp>(unit)->CountAttack, SkillSystem::MaxNestedCasts);
}

// CastSkillComp holds a single CastingSkill. Once the second cast overwrites that handle, nothing
// would count the first entity down any more, so it has to go at the moment of replacement.
TEST(CastCountdown, ReplacingACastRemovesTheSkillThatWouldWaitForEver) {
  World w;
  auto& skill = w.Skill<SimpleMeleeSkill>();
  skill.CastSkillTime = Fixed::One();
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({});
  GameSignals::OnAttackCompCastSkill(f, unit, skill, EntityHandle::None(), Fixed::One(), false, PassiveType::NONE);
  const EntityHandle first = f.Get<CastSkillComp>(unit)->CastingSkill;
  GameSignals::OnAttackCompCastSkill(f, unit, skill, EntityHandle::None(), Fixed::One(), false, PassiveType::NONE);
  EXPECT_FALSE(f.Exists(first));
  EXPECT_TRUE(f.Exists(f.Get<CastSkillComp>(unit)->CastingSkill));
}

// Cancelling destroys the skill entity and clears IsCasting but skips the end of the cast:
// CountAttack stays 0, where a cast that runs out makes it 1.
TEST(CastCountdown, DeathCancelsTheCastWithoutEndingIt) {
  World w;
  auto& skill = w.Skill<SimpleMeleeSkill>();
  skill.CastSkillTime = Fixed::One();
  Frame& f = w.Start();
  const EntityHandle unit = w.Unit({});
  GameSignals::OnAttackCompCastSkill(f, unit, skill, EntityHandle::None(), Fixed::One(), false, PassiveType::NONE);
  const EntityHandle cast = f.Get<CastSkillComp>(unit)->CastingSkill;
  CastSkillComp::ForceCancelCasting(f, unit);
  EXPECT_FALSE(f.Exists(cast));
  EXPECT_FALSE(f.Get<CastSkillComp>(unit)->IsCasting);
  EXPECT_EQ(f.Get<AttackComp>(unit)->CountAttack, 0);
}

// The roll starts from a damage of 10. A crit multiplies it by the unit's MultiCritDamage of 2 to
// give 20, and a miss makes it 0. With both, the damage is 0 but IsCrit stays true, so the flag
// tells of the roll and not of the damage dealt.
TEST(AttackRoll, CritAndMissChancesWithTwoDrawsPerUnitCastAndNonePerPlayerCast) {
  struct Case {
    const char* name;
    Fixed crit, miss;
    int64_t damage;
    bool isCrit;
  };
  const Case cases[] = {
      {"no chances", Fixed::Zero(), Fixed::Zero(), 10, false},
      {"sure crit", Fixed::One(), Fixed::Zero(), 20, true},
      {"sure miss", Fixed::Zero(), Fixed::One(), 0, false},
      {"crit then miss", Fixed::One(), Fixed::One(), 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    auto& skill = w.Skill<SimpleMeleeSkill>();
    skill.CastSkillTime = Fixed::One();  // keeps the skill entity for inspection
    Frame& f = w.Start();
    const EntityHandle unit = w.Unit({});
    f.Get<AttackComp>(unit)->attack.CritChance = c.crit;
    f.Get<AttackComp>(unit)->MissChance = c.miss;
    // A copy of the frame's generator, moved on by hand by the two draws expected of a unit cast.
    // Both draws are made even when the chances are zero, so the outcome of one roll does not
    // shift the ones after it.
    RngSession expected = f.RNG();
    expected.Next(Fixed::FromRaw(655), Fixed::One());
    expected.Next(Fixed::FromRaw(655), Fixed::One());
    GameSignals::OnAttackCompCastSkill(f, unit, skill, EntityHandle::None(), Fixed::FromInt(10), false,
                                       PassiveType::NONE);
    EXPECT_EQ(f.RNG(), expected);
    const SkillFieldsInfoComp& cast = *f.Get<SkillFieldsInfoComp>(f.Get<CastSkillComp>(unit)->CastingSkill);
    EXPECT_EQ(cast.Damage, Fixed::FromInt(c.damage));
    EXPECT_EQ(bool(f.Get<AttackComp>(unit)->IsCrit), c.isCrit);

    // The player's cast names no unit whose chances could be rolled, so it must leave the
    // generator where it was.
    const RngSession before = f.RNG();
    GameSignals::OnPlayerCastSkill(f, skill, FixedVector3::FromInt(1, 0, 1), Fixed::Zero());
    EXPECT_EQ(f.RNG(), before);
  }
}

}  // namespace
}  // namespace Sim::CombatTest
