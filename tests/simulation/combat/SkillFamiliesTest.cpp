// Each skill family's targets, damage and end, driven through the skill system.
#include <gtest/gtest.h>

#include "simulation/combat/skills/AreaSkillConfigs.h"
#include "tests/simulation/combat/CombatWorld.h"

namespace Sim::CombatTest {
namespace {

constexpr int EnemyLayer = 11;
// The second number of a placed pair, not a collider layer; 0 places a plain enemy.
constexpr int Wall = 1;

// A caster at the origin and enemies (or walls) at the given x positions on the enemy layer.
struct Field {
  // Each test makes its skills first, then calls Start once, then casts. Cast and Skills work on
  // the running frame and need Start to have been called.
  World w;
  EntityHandle caster;
  // Kept in the order they were placed, so the indices given by Struck are positions in the list
  // passed to Start.
  std::vector<EntityHandle> enemies;

  // The skill deals 1 damage per hit through a RIGHT_NOW amount effect.
  template <class T>
  T& Skill() {
    T& skill = w.Skill<T>();
    skill.effectDataForEnemy = {Entry(AttrEffectType::EF_DAMAGE_AMOUNT, Fixed::One())};
    return skill;
  }
  Frame& Start(std::vector<std::pair<int, int>> placed) {
    // The effect that the skills' entries name by type; it is registered before the world starts.
    w.Effect<DamagedAmoutEffect>(AttrEffectType::EF_DAMAGE_AMOUNT).group = AttrEffectGroup::RIGHT_NOW;
    Frame& f = w.Start();
    caster = w.Unit({.AttackRange = Fixed::FromInt(2)});
    for (auto [x, kind] : placed) {
      const EntityHandle e = w.Unit({.Position = FixedVector3::FromInt(x, 0, 0), .ColliderLayer = EnemyLayer});
      // A wall stays on the enemy layer, so a layer mask alone finds it as well. A skill that
      // spares walls has to look for this component.
      if (kind == Wall) f.Add(e, WallBaseComp{});
      enemies.push_back(e);
    }
    return f;
  }
  // Raises the cast signal directly, without attack timing or a target search. The damage of 10
  // passed along is not what lands, since the effect deals its own fixed amount.
  void Cast(const SkillDataConfig& skill, EntityHandle target) {
    GameSignals::OnAttackCompCastSkill(*w.frame, caster, skill, target, Fixed::FromInt(10), false, PassiveType::NONE);
  }
  // Which of the enemies were hit, in hit order.
  std::vector<size_t> Struck() const {
    std::vector<size_t> order;
    // An enemy struck twice is listed twice, and a hit on something that was not placed by Start
    // is left out.
    for (const DamageRecord& hit : w.damage->Hits)
      for (size_t i = 0; i < enemies.size(); ++i)
        if (enemies[i] == hit.Taker) order.push_back(i);
    return order;
  }
  // Counts living skill entities, so 0 means that every cast skill has finished and been
  // destroyed.
  int Skills() const { return w.frame->Count<SkillFieldsInfoComp>(); }
};

TEST(MeleeSkill, HitsATargetStillInRangeAndIsDestroyedEitherWay) {
  for (int distance : {2, 4}) {
    SCOPED_TRACE(distance);
    Field field;
    auto& melee = field.Skill<SimpleMeleeSkill>();
    field.Start({{distance, 0}});
    field.Cast(melee, field.enemies[0]);
    field.w.Tick();
    EXPECT_EQ(field.Struck().size(), distance == 2 ? 1u : 0u);  // edge distance 1 and 3 against a range of 2
    EXPECT_EQ(field.Skills(), 0);
  }
}

// The wall at 1 is the closest, yet it is neither struck nor counted against the two targets, so
// enemies 1 and 2 are hit and enemy 3 is left over.
TEST(AreaStrike, StrikesTheFirstNonWallHitsUpToItsCountThenCoolsDown) {
  Field field;
  auto& area = field.Skill<SimpleDamageOverlapActiveSkill>();
  area.Radius = Fixed::FromInt(5);
  area.AmountTarget = 2;
  area.ActivationTime = Fixed::FromRatio(1, 10);
  Frame& f = field.Start({{1, Wall}, {2, 0}, {3, 0}, {4, 0}});
  f.Get<AttackComp>(field.caster)->CountPassive = 1;
  field.Cast(area, {});
  field.w.Tick();
  EXPECT_EQ(field.Struck(), (std::vector<size_t>{1, 2}));
  // The cool-down of a tenth of a second lasts about six ticks at 60 a second; eight leave room
  // for rounding.
  for (int i = 0; i < 8; ++i) field.w.Tick();
  EXPECT_EQ(field.Skills(), 0);
  EXPECT_EQ(f.Get<AttackComp>(field.caster)->CountPassive, 0);  // the cool-down re-arms the passive
}

TEST(AreaStrike, EndsWithoutStrikingWhenItsOwnerIsGone) {
  Field field;
  auto& area = field.Skill<SimpleDamageOverlapActiveSkill>();
  area.Radius = Fixed::FromInt(5);
  Frame& f = field.Start({{2, 0}});
  field.Cast(area, {});
  // The owner goes after the cast but before the skill's first tick, so the strike itself has to
  // notice the loss.
  f.Destroy(field.caster);
  field.w.Tick();
  EXPECT_TRUE(field.Struck().empty());
  EXPECT_EQ(field.Skills(), 0);
}

// The enemies stand 1 apart and the radius is 1.5, so from enemy 1 both the struck enemy 0 and the
// new enemy 2 are in reach. The chain has to skip the one it already hit. The fourth enemy is
// spared by the target count.
TEST(ChainSkill, StrikesDistinctEntitiesOneLinkAtATime) {
  Field field;
  auto& chain = field.Skill<DamageOverlapChainSkill>();
  chain.Radius = Fixed::FromRatio(3, 2);
  chain.AmountTarget = 3;
  field.Start({{2, 0}, {3, 0}, {4, 0}, {5, 0}});
  field.Cast(chain, field.enemies[0]);
  std::vector<size_t> seenAt;
  for (int tick = 1; tick <= 40; ++tick) {
    // Notes the tick at which the hit list grew. Two links in one tick would leave fewer than
    // three entries and stop the test at the size check.
    const size_t before = field.Struck().size();
    field.w.Tick();
    if (field.Struck().size() > before) seenAt.push_back(static_cast<size_t>(tick));
  }
  EXPECT_EQ(field.Struck(), (std::vector<size_t>{0, 1, 2}));
  ASSERT_EQ(seenAt.size(), 3u);
  EXPECT_EQ(seenAt[0], 1u);
  // The countdown drops by 1092 raw per tick, and 6 * 1092 is 6552.
  EXPECT_EQ(seenAt[1] - seenAt[0], 8u);  // 6553 raw: six ticks leave 1, the seventh goes below 0, the eighth links
}

TEST(ChainSkill, EndsWhenItsLinkStartIsGone) {
  Field field;
  auto& chain = field.Skill<DamageOverlapChainSkill>();
  chain.Radius = Fixed::FromInt(1);
  chain.AmountTarget = 3;
  Frame& f = field.Start({{2, 0}});
  field.Cast(chain, field.enemies[0]);
  f.Destroy(field.enemies[0]);
  field.w.Tick();
  // The skill entity may outlive this tick, so its step is checked instead of its absence.
  for (auto [e, skill] : f.Filter<SkillFieldsInfoComp>()) EXPECT_EQ(skill->StepSkill, StepSkill::END_SKILL);
}

// Twelve enemies stand in reach of one another and the target count is 20, so neither of these
// ends the chain. What stops it is the hit record, which holds nine entities. With a zero
// interval, 40 ticks are more than enough for all links.
TEST(ChainSkill, ALongChainEndsAfterTheRecordsNineLinks) {
  Field field;
  auto& chain = field.Skill<DamageOverlapChainSkill>();
  chain.Radius = Fixed::FromRatio(3, 2);
  chain.AmountTarget = 20;
  chain.IntervalChain = Fixed::Zero();
  std::vector<std::pair<int, int>> line;
  for (int x = 2; x < 14; ++x) line.push_back({x, 0});
  field.Start(line);
  field.Cast(chain, field.enemies[0]);
  for (int i = 0; i < 40; ++i) field.w.Tick();
  EXPECT_EQ(field.Struck().size(), 9u);
}

// The cap of 5 counts hits, not distinct targets. The first pulse strikes all three, and the
// second stops after two. The 200 ticks run well past the lifetime of 2 seconds.
TEST(PulseSkill, CapsItsHitsOverItsWholeLife) {
  Field field;
  auto& pulse = field.Skill<DamageUpdateOverLapSkill>();
  pulse.Radius = Fixed::FromInt(10);
  pulse.Interval = Fixed::FromRatio(1, 10);
  pulse.AmountTarget = 5;
  pulse.ActivationTime = Fixed::FromInt(2);
  field.Start({{2, Wall}, {3, 0}, {4, 0}});
  field.Cast(pulse, {});
  for (int i = 0; i < 200; ++i) field.w.Tick();
  EXPECT_EQ(field.Struck(), (std::vector<size_t>{0, 1, 2, 0, 1}));  // walls included
  EXPECT_EQ(field.Skills(), 0);
}

// The star itself is the index into the thresholds: star 1 reads entry 1, which is 0.5, not entry
// 0. The case one raw unit above half proves it, as entry 0 would let it explode. Star 3 has no
// entry, so even zero health sets nothing off.
TEST(LowArmorExplode, ExplodesAtOrBelowItsThresholdOnly) {
  struct Case {
    const char* name;
    int64_t healthRaw;
    byte star;
    size_t hits;
  };
  const int64_t half = 50 * Fixed::RawOne;  // threshold: 0.5 of 100
  const Case cases[] = {
      {"exactly at the threshold", half, 1, 1},
      {"one raw unit above", half + 1, 1, 0},
      {"a star beyond the thresholds", 0, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Field field;
    auto& explode = field.Skill<LowArmorExplodeSkill>();
    explode.Radius = Fixed::FromInt(5);
    explode.ArmorBelow = {Fixed::One(), Fixed::FromRatio(1, 2)};
    Frame& f = field.Start({{2, 0}});
    f.Get<HealthComp>(field.caster)->HealthValue = Fixed::FromRaw(c.healthRaw);
    f.Get<TroopStats>(field.caster)->Star = c.star;
    field.Cast(explode, {});
    field.w.Tick();
    EXPECT_EQ(field.Struck().size(), c.hits);
  }
}

TEST(OneStrikeSkills, StrikeAtActivationAndEnd) {
  Field field;
  auto& percent = field.Skill<PercentActiveOverlapSkill>();
  percent.Radius = Fixed::FromInt(3);
  percent.AmountTarget = 1;
  percent.ActivationTime = Fixed::FromRatio(1, 10);
  auto& passive = field.Skill<MeleeOverlapPercentDmgPassiveSkill>();
  passive.Radius = Fixed::FromInt(3);
  passive.EffectDataUpgrade = {SkillEffectDataConfigByLEVEL{}, SkillEffectDataConfigByLEVEL{}};
  // This list too is indexed by the star itself, so entry 0 stays empty and a star-1 owner deals
  // 2.
  passive.EffectDataUpgrade[1].EffectByIndex = {Entry(AttrEffectType::EF_DAMAGE_AMOUNT, Fixed::FromInt(2))};
  Frame& f = field.Start({{1, Wall}, {2, 0}, {3, 0}});
  field.Cast(percent, {});
  // No tick has run yet: the strike lands during the cast. The wall is passed over and does not
  // use up the single target.
  EXPECT_EQ(field.Struck(), (std::vector<size_t>{1}));
  field.Cast(passive, {});
  EXPECT_EQ(field.Struck(), (std::vector<size_t>{1, 1, 2}));
  EXPECT_EQ(field.w.damage->Hits.back().Damage, Fixed::FromInt(2));  // the star-1 list of a star-1 owner
  EXPECT_EQ(field.Skills(), 1);  // the passive strike is gone at once, the percent strike cools down
  for (int i = 0; i < 8; ++i) field.w.Tick();
  EXPECT_EQ(field.Skills(), 0);
  (void)f;
}

// The box is centred at x 3, so the wall at 2 and the enemy at 4 lie inside while the one at 9 is
// beyond it. Strike and removal both happen within the cast.
TEST(PierceLance, StrikesEverythingInItsBoxWallsIncluded) {
  Field field;
  auto& lance = field.Skill<PierceLanceSkill>();
  lance.Extends = FixedVector3::FromInt(2, 1, 1);
  lance.SkillPosition = FixedVector3::FromInt(3, 0, 0);
  field.Start({{2, Wall}, {4, 0}, {9, 0}});
  field.Cast(lance, {});
  EXPECT_EQ(field.Struck(), (std::vector<size_t>{0, 1}));
  EXPECT_EQ(field.Skills(), 0);
}

// The two halves of the record overflow differently. Hits stop at nine, so the tenth and eleventh
// are dropped and the last slot stays empty. Positions wrap around: of twelve writes, number 10
// overwrites slot 0 and number 11 slot 1, leaving the next write at 2 and slot 2 with its first
// value.
TEST(SkillRecords, HitRecordKeepsNineAndPositionsRingOverTen) {
  SkillTrackingHitComp record{};
  for (uint32_t i = 1; i <= 11; ++i) record.OnHit(EntityHandle{i, 1});
  EXPECT_EQ(record.CurIndex, 9);
  EXPECT_TRUE(record.Contain(EntityHandle{9, 1}));
  EXPECT_FALSE(record.Contain(EntityHandle{10, 1}));
  EXPECT_TRUE(record.EntityHit[9].IsNone());
  for (int i = 0; i < 12; ++i) record.OnPosion(FixedVector3::FromInt(i, 0, 0));
  EXPECT_EQ(record.CurIndexPos, 2);
  EXPECT_EQ(record.PosHit[1], FixedVector3::FromInt(11, 0, 0));
  EXPECT_EQ(record.PosHit[2], FixedVector3::FromInt(2, 0, 0));
}

}  // namespace
}  // namespace Sim::CombatTest
