// The campaign troops' combat content on a bare field of the shipped campaign match: units of the
// five kinds placed by hand, one attacker held on one target, the real systems ticking.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "battle_setup/Battle.h"
#include "battle_setup/LevelMatch.h"
#include "content/loader/ContentLoader.h"
#include "platform/sim/Transform3D.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/common/Tables.h"
#include "simulation/rules/troops/TroopInit.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/GameSchema.h"

namespace {

namespace fs = std::filesystem;
using namespace Sim;

// Registers the schema and then loads the content, both once, on the first call. Later calls
// return the same object, so tests must not change it.
const Content::LoadedContent& Shipped() {
  static const Content::LoadedContent content = [] {
    RegisterGameSchema();
    return Content::LoadContent(fs::path(FORTLINE_SOURCE_DIR) / "content", Content::BattleContent);
  }();
  return content;
}

std::string Troop(const std::string& kind) { return "battle/campaign/troops/" + kind; }
// Combat("ranger", "Arrow") gives battle/campaign/combat/troops/ranger/Arrow.
std::string Combat(const std::string& kind, const std::string& asset) {
  return "battle/campaign/combat/troops/" + kind + "/" + asset;
}

// The campaign's authored match on its first map, without placements or waves.
class Field {
 public:
  // Both configs are emptied before the battle is made from them. The match is then started and
  // switched to PLAY by command, so a test receives a field that is already running.
  Field() {
    const auto* match = content_.Find<Content::MatchSetup>(BattleSetup::CampaignMatch);
    auto config = BattleSetup::AuthoredConfig(*match);
    config->MapEnemyConfig = {};
    config->PhaseConfig = {};
    battle_ = BattleSetup::MakeBattle(content_, config, BattleSetup::AuthoredPlayer(*match));
    battle_.Start();
    // The listener holds a pointer to this Field, so a Field has to stay where it was constructed.
    // Passives are counted by entity Index alone, without the Version.
    battle_.Runner->Events().Subscribe<EventOnDoPassiveSkill>(
        this, [this](const EventOnDoPassiveSkill& e) { ++passives_[e.troop.Index]; });
    GameStateCommand play;
    play.State = static_cast<byte>(GameState::PLAY);
    battle_.Runner->SendCommand(0, play);
    // Runs one tick more than the command delay, so that the PLAY command has taken effect before
    // a test places its units.
    for (int i = 0; i <= SimulationRunner::CommandDelayTicks; ++i) battle_.Runner->Tick();
  }

  Frame& F() { return battle_.Runner->Latest(); }
  AssetId Id(const std::string& address) const { return content_.IdOf(address); }

  // A player's troop of the kind at the star.
  EntityHandle Own(const std::string& kind, byte star, FixedVector3 at) {
    const auto& config = *F().FindAsset<TroopStatsDataConfig>(Id(Troop(kind)));
    // The star picks the prototype from the kind's table; InitTroop then fills in the placed
    // entity.
    EntityHandle e = Place(TableAt(config.Troop, star)->Id, at);
    InitTroop(F(), config, e, star, 0, Fixed::One(), HealthOf(HealthCompConfig::TROOP));
    // InitTroop runs outside a tick, so the events it raised are delivered here for PassivesOf to
    // count.
    Settle();
    return e;
  }
  // The same troop without its crit chance, for exact sums of damage.
  EntityHandle Steady(const std::string& kind, byte star, FixedVector3 at) {
    EntityHandle e = Own(kind, star, at);
    // Changed on this unit's component after InitTroop has filled it; the shared config keeps its
    // chance.
    F().Get<AttackComp>(e)->attack.CritChance = Fixed::Zero();
    return e;
  }
  // A unit of the kind on the enemy's side (star 0, no passives), `toughness` times its health.
  EntityHandle Foe(const std::string& kind, FixedVector3 at, int64_t toughness = 1) {
    const auto& config = *F().FindAsset<TroopStatsDataConfig>(Id(Troop(kind)));
    EntityHandle e = Place(TableAt(config.Troop, 0)->Id, at);
    // Toughness multiplies the health so that a foe can outlast a fight of many hits and still be
    // measured afterwards.
    InitEnemy(F(), config, e, Fixed::FromInt(toughness), HealthOf(HealthCompConfig::ENEMY));
    return e;
  }
  // An enemy camp: a building of 5000 hit points.
  EntityHandle Building(FixedVector3 at) {
    EntityHandle e = Place(Id("battle/common/templates/EnemyCamp"), at);
    // No init function runs for a building, so its layer, health, clan and team are all set by
    // hand here.
    F().Get<PhysicsCollider3D>(e)->Layer = Constant::ColliderLayerEnemyConstruct;
    HealthComp& health = *F().Get<HealthComp>(e);
    health.HealthValue = health.MaxHealth = Fixed::FromInt(5000);
    health.HeathConfig = AssetRefHeathCompConfig{Id("battle/common/Health/EnemyConstruct")};
    health.clan = Clan::BUILDING;
    health.TeamID = TeamID::ENEMY;
    return e;
  }

  // Ticks with `attacker` held on `target` (attacking while the target lives); `watch` runs after every tick.
  template <class Watch>
  void Fight(EntityHandle attacker, EntityHandle target, int ticks, Watch watch) {
    for (int i = 0; i < ticks; ++i) {
      // The target and the attacking flag are set again before every tick, overriding whatever the
      // last tick did to them. Once the target is gone they are left alone, and a missing attacker
      // is skipped.
      if (AttackComp* attack = F().Get<AttackComp>(attacker); attack && F().Exists(target)) {
        attack->Target = target;
        attack->attack.IsAttacking = true;
      }
      battle_.Runner->Tick();
      watch();
    }
    // Stops the attack when the ticks are over, so a following Wait can let shots land without the
    // attacker still being held to its target.
    if (AttackComp* attack = F().Get<AttackComp>(attacker)) attack->attack.IsAttacking = false;
  }
  void Fight(EntityHandle attacker, EntityHandle target, int ticks) {
    Fight(attacker, target, ticks, [] {});
  }

  // The none handle yields no AttackComp, so Fight holds nobody and merely ticks.
  void Wait(int ticks) { Fight(EntityHandle::None(), EntityHandle::None(), ticks); }
  // Hands the events raised outside a tick (by a test's own calls) to the listeners.
  void Settle() {
    // Dispatches first and clears after, so the listeners get each event and it is not left behind
    // to be delivered again.
    battle_.Runner->Events().Dispatch(F().Events());
    F().Events().Clear();
  }

  // The kind's damage at level 0.
  Fixed DamageOf(const std::string& kind) { return F().FindAsset<TroopStatsDataConfig>(Id(Troop(kind)))->Damage; }
  Fixed Health(EntityHandle e) { return F().Exists(e) ? F().Get<HealthComp>(e)->HealthValue : Fixed::Zero(); }
  // Reads the maximum from the component, so the entity must still exist; Health alone answers 0
  // for one that is gone.
  Fixed Lost(EntityHandle e) { return F().Get<HealthComp>(e)->MaxHealth - Health(e); }
  int PassivesOf(EntityHandle e) const {
    auto found = passives_.find(e.Index);
    return found == passives_.end() ? 0 : found->second;
  }
  // The projectiles of the config in flight now.
  std::set<uint64_t> Flying(const std::string& projectile) {
    // Index goes in the high half of the key and Version in the low half, so a new projectile in a
    // reused slot counts as another one. Tests gather these keys over many ticks, and the size of
    // the set is the number of projectiles seen.
    std::set<uint64_t> flying;
    for (auto [e, comp] : F().Filter<ProjectileComp>())
      if (comp->ProjectileDataRef.Id == Id(projectile)) flying.insert(uint64_t{e.Index} << 32 | e.Version);
    return flying;
  }

 private:
  EntityHandle Place(AssetId prototype, FixedVector3 at) {
    EntityHandle e = F().Create(prototype);
    F().Get<Transform3D>(e)->Position = at;
    return e;
  }
  AssetRefHeathCompConfig HealthOf(HealthCompConfig type) {
    return AssetRefHeathCompConfig{battle_.Config->GetHealthConfigByType(F(), type)->Id};
  }

  // Refers to the static content, which outlives every Field.
  const Content::LoadedContent& content_ = Shipped();
  BattleSetup::Battle battle_;
  std::map<uint32_t, int> passives_;
};

// Whole units on the ground plane, with height 0.
FixedVector3 At(int64_t x, int64_t z) { return FixedVector3::FromInt(x, 0, z); }

TEST(TroopCombat, EveryKindCarriesTheCritChanceOfItsSheetRow) {
  Field field;
  for (const char* kind : {"sword", "ranger", "spear", "scout", "catapult"}) {
    EntityHandle troop = field.Own(kind, 2, At(0, 0));
    const auto& config = *field.F().FindAsset<TroopStatsDataConfig>(field.Id(Troop(kind)));
    // Without this check the comparison below would also pass if both chances were 0.
    EXPECT_GT(config.CritChance, Fixed::Zero()) << kind;
    EXPECT_EQ(field.F().Get<AttackComp>(troop)->attack.CritChance, config.CritChance) << kind;
  }
}

TEST(TroopCombat, ARangersShotIsAnArrowThatFliesAndThenHits) {
  Field field;
  EntityHandle ranger = field.Own("ranger", 0, At(0, 0));
  EntityHandle foe = field.Foe("sword", At(0, 6), 10);
  std::set<uint64_t> arrows;
  // -1 means not seen yet; ticks count from 1, so the first tick of the fight is 1.
  int firstArrow = -1, firstHit = -1, tick = 0;
  field.Fight(ranger, foe, 120, [&] {
    ++tick;
    for (uint64_t arrow : field.Flying(Combat("ranger", "Arrow"))) {
      arrows.insert(arrow);
      if (firstArrow < 0) firstArrow = tick;
    }
    if (firstHit < 0 && field.Lost(foe) > Fixed::Zero()) firstHit = tick;
  });
  ASSERT_GE(firstArrow, 1);
  // A foe that was never hit leaves firstHit at -1 and fails here too.
  ASSERT_GT(firstHit, firstArrow + 10) << "the arrow takes its flight time to arrive";
  EXPECT_GE(arrows.size(), 2u);  // one a second
  // Each arrow that hit dealt the ranger's damage (twice on a crit), +25% for rangers against infantry.
  const Fixed damage = field.DamageOf("ranger");
  const Fixed perArrow = damage + damage * Fixed::Parse("0.25");
  // The number of hits and crits is left open, since this ranger keeps its crit chance. Three hits
  // with one crit among them make four times perArrow, so the remainder is still 0.
  EXPECT_EQ(field.Lost(foe).Raw % perArrow.Raw, 0);
  EXPECT_GE(field.Lost(foe), perArrow * Fixed::FromInt(2));
}

TEST(TroopCombat, ArrowsHomeInOnAFoeThatWalksAcross) {
  Field field;
  EntityHandle ranger = field.Steady("ranger", 0, At(0, 0));
  EntityHandle foe = field.Foe("sword", At(-3, 6), 10);
  std::set<uint64_t> arrows;
  // Three seconds of shots at a foe crossing at 2 a second, then a second for the last arrow to land.
  field.Fight(ranger, foe, 180, [&] {
    // Moved by hand after each tick: 180 steps of 2/60 carry the foe about 6 units, from x -3 to
    // 3, so an arrow flying to where it was loosed at would fall behind it.
    field.F().Get<Transform3D>(foe)->Position.X += Fixed::FromRatio(2, 60);
    for (uint64_t arrow : field.Flying(Combat("ranger", "Arrow"))) arrows.insert(arrow);
  });
  // Arrows are no longer collected during this wait; it only lets those already counted arrive.
  field.Wait(60);
  const Fixed damage = field.DamageOf("ranger");
  ASSERT_GE(arrows.size(), 3u);
  // Holds only if every arrow hit exactly once. A miss, or a crit if the ranger were not Steady,
  // would break the equality.
  EXPECT_EQ(field.Lost(foe),
            (damage + damage * Fixed::Parse("0.25")) * Fixed::FromInt(static_cast<int64_t>(arrows.size())));
}

TEST(TroopCombat, VolleysAddArrowsAtHigherStarsAndAnnounceThePassive) {
  struct Shot {
    int Arrows = 0, Passives = 0;
  };
  // Each star gets a fresh Field, so both runs start from the same state and differ only in the
  // star.
  auto shoot = [](byte star) {
    Field field;
    EntityHandle ranger = field.Own("ranger", star, At(0, 0));
    EntityHandle foe = field.Foe("sword", At(0, 6), 50);
    std::set<uint64_t> arrows;
    field.Fight(ranger, foe, 60 * 12, [&] {
      for (uint64_t arrow : field.Flying(Combat("ranger", "Arrow"))) arrows.insert(arrow);
    });
    return Shot{static_cast<int>(arrows.size()), field.PassivesOf(ranger)};
  };
  const Shot plain = shoot(0), volley = shoot(5);
  EXPECT_EQ(plain.Passives, 0);
  EXPECT_GT(volley.Passives, 0);
  // 720 ticks are 12 seconds at about one shot a second, with one shot of leeway.
  EXPECT_GE(plain.Arrows, 11);
  // At star 5 every third shot looses three more arrows: about twice as many.
  EXPECT_GE(volley.Arrows * 10, plain.Arrows * 18) << plain.Arrows << " vs " << volley.Arrows;
}

TEST(TroopCombat, ABoulderBurstsOverSeveralFoesAndHitsBuildingsTwiceAsHard) {
  Field field;
  EntityHandle catapult = field.Steady("catapult", 0, At(0, -4));
  EntityHandle target = field.Foe("sword", At(0, 8), 10);
  EntityHandle beside = field.Foe("sword", At(1, 9), 10);
  // The blast is centred on the target at x 0. The near edge of the camp is 1.5 away and the
  // second swordsman about 1.4, while the far one stands 8 away.
  EntityHandle camp =
      field.Building({Fixed::FromRaw(-9 * 32768), Fixed::Zero(), Fixed::FromInt(8)});  // its box reaches to x = -1.5
  EntityHandle far = field.Foe("sword", At(8, 8), 10);
  bool boulderFlew = false;
  field.Fight(catapult, target, 150, [&] { boulderFlew |= !field.Flying(Combat("catapult", "Boulder0")).empty(); });
  EXPECT_TRUE(boulderFlew);
  const Fixed blast = field.DamageOf("catapult");
  // Equal to a single blast, so exactly one boulder lands within the 150 ticks. The foe beside the
  // target loses the same amount: the damage does not fall off with distance.
  EXPECT_EQ(field.Lost(target), blast);
  EXPECT_EQ(field.Lost(beside), blast);
  EXPECT_EQ(field.Lost(camp), blast * Fixed::FromInt(2));
  EXPECT_EQ(field.Lost(far), Fixed::Zero());
}

TEST(TroopCombat, HigherStarsThrowWiderBlastsAndEveryThirdBoulderDemolishes) {
  struct Throws {
    bool SideHit;  // by the first boulder
    Fixed Lost;    // by the target after three boulders
    Fixed MaxHealth;
    int Passives;
  };
  auto hurl = [](byte star) {
    Field field;
    EntityHandle catapult = field.Steady("catapult", star, At(0, -4));
    EntityHandle target = field.Foe("sword", At(0, 8), 10);
    // At 3.3 from the target, this foe stands between the two blast radii compared below.
    EntityHandle side = field.Foe("sword", {Fixed::Parse("3.3"), Fixed::Zero(), Fixed::FromInt(8)}, 10);
    field.Fight(catapult, target, 150);
    // Read after the first boulder, before later ones could change the answer.
    const bool sideHit = field.Lost(side) > Fixed::Zero();
    field.Fight(catapult, target, 330);
    return Throws{sideHit, field.Lost(target), field.F().Get<HealthComp>(target)->MaxHealth,
                  field.PassivesOf(catapult)};
  };
  const Throws sling = hurl(0), titan = hurl(5);
  // A temporary Field serves just to read the sheet damage, which is returned by value.
  const Fixed boulder = Field().DamageOf("catapult");
  EXPECT_FALSE(sling.SideHit);  // a blast of 2.5
  EXPECT_TRUE(titan.SideHit);   // a blast of 4
  EXPECT_EQ(sling.Passives, 0);
  EXPECT_EQ(titan.Passives, 3);  // cast after every boulder; it acts at the third
  EXPECT_EQ(sling.Lost, boulder * Fixed::FromInt(3));
  // The 5% of maximum health comes once in three boulders. With a boulder of 100 and a maximum of
  // 2000 the target loses 300 + 100 = 400. The boulders themselves deal the same as at star 0.
  EXPECT_EQ(titan.Lost, boulder * Fixed::FromInt(3) + titan.MaxHealth * Fixed::Parse("0.05"));
}

TEST(TroopCombat, SpearsHitRidersHarderThanInfantry) {
  Field field;
  EntityHandle spear = field.Steady("spear", 0, At(0, 0));
  EntityHandle rider = field.Foe("scout", At(0, 2), 10);
  field.Fight(spear, rider, 90);
  // The second pair stands 20 units away, clear of the first, and fights for the same 90 ticks.
  EntityHandle other = field.Steady("spear", 0, At(20, 0));
  EntityHandle footman = field.Foe("sword", At(20, 2), 10);
  field.Fight(other, footman, 90);
  // Rules out 0 = 0, which would satisfy the ratio below without any hit.
  ASSERT_GT(field.Lost(footman), Fixed::Zero());
  // A ratio of 3 to 2, multiplied out to avoid division: if the footman loses 100, the rider has
  // to lose 150.
  EXPECT_EQ(field.Lost(rider) * Fixed::FromInt(2), field.Lost(footman) * Fixed::FromInt(3));
}

TEST(TroopCombat, ASpearsPinSlowsItsFoeEveryFewThrusts) {
  Field field;
  EntityHandle spear = field.Own("spear", 5, At(0, 0));
  EntityHandle rider = field.Foe("scout", At(0, 2), 20);
  const Fixed speed = field.F().Get<MoveComp>(rider)->MaxSpeed;
  bool slowed = false;
  // Checked after every tick and remembered, so a slow that has worn off by the end still counts.
  // The rider's twentyfold health keeps it alive for the watch to read.
  field.Fight(spear, rider, 60 * 4, [&] { slowed |= field.F().Get<MoveComp>(rider)->MaxSpeed < speed; });
  EXPECT_TRUE(slowed);
  EXPECT_GT(field.PassivesOf(spear), 0);
}

TEST(TroopCombat, SwordsmenGainTheShieldWallOfEveryStarTheyHold) {
  Field field;
  EntityHandle recruit = field.Own("sword", 0, At(0, 0));
  EntityHandle veteran = field.Own("sword", 3, At(4, 0));
  // Gives the effects of the spawn passives time to reach the components read below.
  field.Wait(2);
  const HealthComp& plain = *field.F().Get<HealthComp>(recruit);
  const HealthComp& shield = *field.F().Get<HealthComp>(veteran);
  EXPECT_EQ(plain.BlockDamageChance, Fixed::Zero());
  EXPECT_EQ(field.PassivesOf(recruit), 0);
  EXPECT_EQ(field.PassivesOf(veteran), 3);                    // the spawn passives of stars 1, 2 and 3
  EXPECT_EQ(shield.BlockDamageChance, Fixed::Parse("0.25"));  // 15% + 5% + 5%
  EXPECT_EQ(shield.RateBlockDmg, Fixed::Parse("0.5"));
  EXPECT_GT(shield.MaxHealth, plain.MaxHealth + plain.MaxHealth * Fixed::Parse("0.15"));  // above +15%
  // Current health rises along with the maximum, so the veteran does not start out wounded.
  EXPECT_EQ(shield.HealthValue, shield.MaxHealth);
}

TEST(TroopCombat, AScoutChargesANewFoeAndThenCoolsDown) {
  Field field;
  EntityHandle scout = field.Own("scout", 1, At(0, 0));
  // The test calls the attack logic directly and passes no target, so a charge can be triggered at
  // a chosen moment without a foe on the field.
  const auto& logic = *field.F().FindAsset<AttackCompLogicConfig>(field.Id(Combat("scout", "Attack")));
  // Speed and damage are noted before the charge, to measure both the boost and the exact return
  // to normal.
  const Fixed speed = field.F().Get<MoveComp>(scout)->MaxSpeed;
  const Fixed damage = field.F().Get<AttackComp>(scout)->attack.Damage;
  logic.OnFoundTarget(field.F(), scout, EntityHandle::None(), damage);
  // The call was made outside a tick, so its events have to be handed over here to be counted.
  field.Settle();
  field.Wait(2);
  EXPECT_EQ(field.F().Get<AttackComp>(scout)->attack.Damage, damage + damage * Fixed::Parse("0.6"));  // +60%
  EXPECT_GT(field.F().Get<MoveComp>(scout)->MaxSpeed, speed);
  // A second foe during the charge finds it on cool-down.
  logic.OnFoundTarget(field.F(), scout, EntityHandle::None(), damage);
  field.Settle();
  field.Wait(60 * 4);
  EXPECT_EQ(field.F().Get<AttackComp>(scout)->attack.Damage, damage);
  EXPECT_EQ(field.F().Get<MoveComp>(scout)->MaxSpeed, speed);
  // Still 1 after two found targets: the call during the charge neither announced another passive
  // nor left a lasting boost.
  EXPECT_EQ(field.PassivesOf(scout), 1);
  // Eight seconds after the charge it is ready again.
  field.Wait(60 * 8);
  // By now 2 + 240 + 480 = 722 ticks, about 12 seconds, have passed since the first call.
  logic.OnFoundTarget(field.F(), scout, EntityHandle::None(), damage);
  field.Settle();
  field.Wait(2);
  EXPECT_EQ(field.PassivesOf(scout), 2);
}

}  // namespace
