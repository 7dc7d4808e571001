// Attack-logic configs: every N-th attack, attacks replaced by chance, passives by type, chance and star.
#include <gtest/gtest.h>

#include "tests/simulation/combat/CombatWorld.h"

namespace Sim::CombatTest {
namespace {

// One world with three skills to tell apart and one unit to attack with. The world is declared
// first because members are initialised in order and the skills are made from it.
struct Logic {
  World w;
  SimpleMeleeSkill& base = w.Skill<SimpleMeleeSkill>();
  SimpleMeleeSkill& special = w.Skill<SimpleMeleeSkill>();
  SimpleMeleeSkill& other = w.Skill<SimpleMeleeSkill>();
  EntityHandle unit;

  // Starts the world and then places the unit carrying the config. The tests make their config
  // beforehand, as the unit refers to it by id, but may still change its fields afterwards.
  Frame& Start(const AttackCompLogicConfig& config, byte star = 1) {
    Frame& f = w.Start();
    unit = w.Unit({.Star = star, .AttackConfig = config.Id});
    return f;
  }
  // The skills cast so far, as 'b' (base), 's' (special), 'o' (other), upper case for passives.
  std::string Casts() const {
    std::string out;
    for (const CastRecord& c : w.casts->Casts) {
      // Every skill that is neither base nor special becomes 'o', so an unexpected skill would
      // show up under that letter too.
      char k = c.Skill == base.Id ? 'b' : c.Skill == special.Id ? 's' : 'o';
      // Shifts a lower-case letter to upper case: 'b' is 98, and 98 - 97 + 65 gives 66, which is
      // 'B'.
      out += c.Passive ? static_cast<char>(k - 'a' + 'A') : k;
    }
    return out;
  }
  // With the defaults the passive has no limit on its activations and a chance of zero, which the
  // families tested here treat as certain.
  PassiveInfo Passive(const SkillDataConfig& skill, PassiveType type, i32 limit = 0, Fixed chance = {}) const {
    PassiveInfo p;
    p.SkillDataPassive = RefOf(&skill);
    p.PassiveType = type;
    p.LimitActive = limit;
    p.PercentActivePassive = chance;
    return p;
  }
};

// CountAttack is the number of base attacks between two special ones: with 2, the third and the
// sixth attack are special. With 0 no base attack comes in between.
TEST(AttackLogic, EveryNthAttackIsTheSpecialOne) {
  struct Case {
    byte n;
    const char* casts;
  };
  for (const Case& c : {Case{2, "bbsbbs"}, Case{0, "ssssss"}}) {
    SCOPED_TRACE(int(c.n));
    Logic l;
    auto& config = l.w.Make<AttackConfigControlByMaxCountAttackConfig>();
    config.BaseSkillDataTroop = RefOf<SkillDataConfig>(&l.base);
    config.SkillToChange = RefOf<SkillDataConfig>(&l.special);
    config.CountAttack = c.n;
    Frame& f = l.Start(config);
    for (int i = 0; i < 6; ++i) config.OnAttack(f, l.unit, {}, Fixed::One());
    EXPECT_EQ(l.Casts(), c.casts);
  }
}

// The first attack finds no base skill and leaves the cast list empty, passive included. Once the
// skill is set, the same config attacks normally, and the record shows the base cast ahead of the
// passive although its type is BEFORE_ATTACK.
TEST(AttackLogic, AMissingBaseSkillMakesNoAttackAndNoBeforeAttackPassive) {
  Logic l;
  auto& config = l.w.Make<SimpleAttackConfigWithPassive>();
  config.PassiveSkillData = {l.Passive(l.other, PassiveType::BEFORE_ATTACK)};
  Frame& f = l.Start(config);
  config.OnAttack(f, l.unit, {}, Fixed::One());
  EXPECT_EQ(l.Casts(), "");
  config.BaseSkillDataTroop = RefOf<SkillDataConfig>(&l.base);
  config.OnAttack(f, l.unit, {}, Fixed::One());
  EXPECT_EQ(l.Casts(), "bO");
}

// A chance of one replaces all four attacks. A chance one raw unit below zero can never be met, so
// all four stay base attacks.
TEST(AttackLogic, AttackReplacedByChance) {
  struct Case {
    Fixed chance;
    const char* casts;
  };
  for (const Case& c : {Case{Fixed::One(), "ssss"}, Case{Fixed::FromRaw(-1), "bbbb"}}) {
    Logic l;
    auto& config = l.w.Make<AttackConfigControlByPassiveConfig>();
    config.BaseSkillDataTroop = RefOf<SkillDataConfig>(&l.base);
    config.SkillToChange = RefOf<SkillDataConfig>(&l.special);
    config.PercentActivePassive = c.chance;
    Frame& f = l.Start(config);
    for (int i = 0; i < 4; ++i) config.OnAttack(f, l.unit, {}, Fixed::One());
    EXPECT_EQ(l.Casts(), c.casts);
  }
}

// Both passives listen for the same event, but only the first entry is considered. When its limit
// of 1 is used up, the second call casts nothing at all rather than moving on to the other entry.
TEST(Passives, OnlyTheFirstOfATypeRunsAndALimitedOneWaitsForItsReset) {
  Logic l;
  auto& config = l.w.Make<SimpleAttackConfigWithPassive>();
  config.PassiveSkillData = {l.Passive(l.special, PassiveType::AFTER_GETHIT, 1),
                             l.Passive(l.other, PassiveType::AFTER_GETHIT)};
  Frame& f = l.Start(config);
  config.OnAfterGetHit(f, l.unit, {}, Fixed::One());
  config.OnAfterGetHit(f, l.unit, {}, Fixed::One());
  EXPECT_EQ(l.Casts(), "S");
  EXPECT_EQ(f.Get<AttackComp>(l.unit)->CountPassive, 1);
  // Clears the count by hand to re-arm the passive, so the third call casts again: two casts and
  // two events from three calls.
  f.Get<AttackComp>(l.unit)->CountPassive = 0;
  config.OnAfterGetHit(f, l.unit, {}, Fixed::One());
  EXPECT_EQ(l.Casts(), "SS");
  EXPECT_EQ(CountEvents<EventOnDoPassiveSkill>(f), 2);
  EXPECT_EQ(f.Get<AttackComp>(l.unit)->CountAttack, 0);  // passive casts are no attacks
}

TEST(Passives, ByChanceZeroMeansAlwaysAndEveryCallDraws) {
  for (Fixed chance : {Fixed::Zero(), Fixed::One()}) {
    Logic l;
    auto& config = l.w.Make<AttackConfigPercentByPassiveConfig>();
    config.PassiveSkillData = {l.Passive(l.special, PassiveType::FOUND_TARGET, 0, chance)};
    Frame& f = l.Start(config);
    // A copy of the generator, advanced by hand with the draws the call is expected to make.
    // Comparing the two afterwards catches a missing, extra or differently bounded draw, which
    // would shift every later random result of the battle.
    RngSession expected = f.RNG();
    expected.Next();
    config.OnFoundTarget(f, l.unit, {}, Fixed::One());
    EXPECT_EQ(l.Casts(), "S");
    EXPECT_EQ(l.w.casts->Casts[0].Target, EntityHandle::None());
    expected.Next(Fixed::FromRaw(655), Fixed::One());
    expected.Next(Fixed::FromRaw(655), Fixed::One());
    EXPECT_EQ(f.RNG(), expected);  // the passive's draw, then the cast's two
  }
}

// Star 3 casts the passives of two levels, although both are of type SPAWN, so the rule that only
// the first of a type runs does not hold in this family. Level 0, with its BlockElement of 1,
// casts at star 1 but drops out at stars 2 and 3. Star 0 collects no level.
TEST(Passives, ByStarCollectsTheLevelsUpToTheStarExceptSelfBlockingOnes) {
  struct Case {
    byte star;
    const char* casts;
  };
  for (const Case& c : {Case{1, "B"}, Case{2, "S"}, Case{3, "SO"}, Case{0, ""}}) {
    SCOPED_TRACE(int(c.star));
    Logic l;
    auto& config = l.w.Make<AttackConfigWithPassiveByStarConfig>();
    config.PassiveWithStar.resize(3);
    config.PassiveWithStar[0].PassiveSkillData = {l.Passive(l.base, PassiveType::SPAWN)};
    config.PassiveWithStar[0].BlockElement = 1;
    config.PassiveWithStar[1].PassiveSkillData = {l.Passive(l.special, PassiveType::SPAWN)};
    config.PassiveWithStar[2].PassiveSkillData = {l.Passive(l.other, PassiveType::SPAWN)};
    Frame& f = l.Start(config, c.star);
    config.OnSpawn(f, l.unit, l.unit, {});
    EXPECT_EQ(l.Casts(), c.casts);
    EXPECT_EQ(f.Get<AttackComp>(l.unit)->CountPassive, 0);  // only limited passives count in this family
  }
}

// Entries of type NONE stand in for the attack itself. Star 2 reads level 1, whose two entries
// each make a cast, so one OnAttack gives "sb".
TEST(Passives, ByStarReplacementsCastOncePerEntryAtStarMinusOne) {
  Logic l;
  auto& config = l.w.Make<AttackConfigWithPassiveByStarConfig>();
  config.BaseSkillDataTroop = RefOf<SkillDataConfig>(&l.base);
  config.PassiveWithStar.resize(2);
  config.PassiveWithStar[1].PassiveSkillData = {l.Passive(l.special, PassiveType::NONE),
                                                l.Passive(l.other, PassiveType::NONE, 0, Fixed::FromRaw(-1))};
  Frame& f = l.Start(config, 2);
  config.OnAttack(f, l.unit, {}, Fixed::One());
  EXPECT_EQ(l.Casts(), "sb");  // the failed chance falls back to the base attack
  l.w.casts->Casts.clear();
  // Star 1 reads level 0, which was left empty by the resize, so the attack is a single base cast.
  f.Get<TroopStats>(l.unit)->Star = 1;
  config.OnAttack(f, l.unit, {}, Fixed::One());
  EXPECT_EQ(l.Casts(), "b");
}

}  // namespace
}  // namespace Sim::CombatTest
