// The campaign enemies' own combat content, fought out on the campaign match's field: enemy kinds
// placed by hand against sturdy, idle troops far from the bases, before the first wave.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle_setup/Battle.h"
#include "battle_setup/LevelMatch.h"
#include "content/loader/ContentLoader.h"
#include "platform/hfsm/HFSM.h"
#include "platform/sim/Transform3D.h"
#include "simulation/combat/ai/HFSMHelper.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/troops/TroopInit.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/GameController.h"
#include "simulation/schema/GameSchema.h"

namespace {

namespace fs = std::filesystem;
using namespace Sim;

const Content::LoadedContent& Shipped() {
  static const Content::LoadedContent content =
      Content::LoadContent(fs::path(FORTLINE_SOURCE_DIR) / "content", Content::BattleContent);
  return content;
}

std::string Enemy(const std::string& kind) { return "battle/campaign/enemies/" + kind; }
std::string Combat(const std::string& asset) { return "battle/campaign/combat/enemies/" + asset; }

FixedVector3 At(int x10, int z10) { return {Fixed::FromRatio(x10, 10), Fixed::Zero(), Fixed::FromRatio(z10, 10)}; }

// The campaign match in play, with the skill and projectile configs seen live after each tick.
class Arena {
 public:
  Arena()
      : battle_(BattleSetup::MakeBattle(Shipped(), *Shipped().Find<Content::MatchSetup>(BattleSetup::CampaignMatch))) {
    RegisterGameSchema();
    HFSM::RegisterComponents();
    battle_.Start();
    Run(10);
    GameStateCommand play;
    play.State = static_cast<byte>(GameState::PLAY);
    battle_.Runner->SendCommand(0, play);
    Run(5);
  }

  Frame& F() { return battle_.Runner->Latest(); }

  // An enemy of the kind, run by the enemies' state machine, facing the player's side.
  EntityHandle SpawnEnemy(const std::string& kind, FixedVector3 position) {
    const auto* config = Shipped().Find<TroopStatsDataConfig>(Enemy(kind));
    EXPECT_NE(config, nullptr) << kind;
    Frame& f = F();
    EntityHandle e = f.Create(config->Troop[0].Id);
    f.Get<Transform3D>(e)->Position = position;
    f.Get<Transform3D>(e)->LookAt(position - FixedVector3{Fixed::Zero(), Fixed::Zero(), Fixed::One()});
    InitEnemy(f, *config, e, Fixed::One(), RefTo(Match(f).GetHealthConfigByType(f, HealthCompConfig::ENEMY)));
    HFSMHelper::SetupHFSM(f, e, Match(f).HFSMRootEnemy);
    return e;
  }

  // A swordsman that only stands and takes hits: no state machine, no attack logic, and health
  // enough to outlast the test.
  EntityHandle SpawnDummy(FixedVector3 position) {
    const auto* config = Shipped().Find<TroopStatsDataConfig>("battle/campaign/troops/sword");
    Frame& f = F();
    EntityHandle e = f.Create(config->Troop[0].Id);
    f.Get<Transform3D>(e)->Position = position;
    InitTroop(f, *config, e, 0, 0, Fixed::One(), RefTo(Match(f).GetHealthConfigByType(f, HealthCompConfig::TROOP)));
    f.Get<AttackComp>(e)->AttackConfig = {};
    HealthComp& health = *f.Get<HealthComp>(e);
    health.HealthValue = health.MaxHealth = Fixed::FromInt(100000);
    return e;
  }

  // A swordsman that fights with the troops' state machine.
  EntityHandle SpawnFighter(FixedVector3 position) {
    EntityHandle e = SpawnDummy(position);
    Frame& f = F();
    f.Get<AttackComp>(e)->AttackConfig =
        Shipped().Find<TroopStatsDataConfig>("battle/campaign/troops/sword")->AttackConfig;
    HFSMHelper::SetupHFSM(f, e, Match(f).HFSMRoot);
    return e;
  }

  void Run(int ticks) {
    for (int t = 0; t < ticks; ++t) {
      battle_.Runner->Tick();
      Frame& f = F();
      for (auto [e, skill] : f.Filter<SkillFieldsInfoComp>())
        if (skill->StepSkill != StepSkill::NONE) seen_.insert(skill->SkillDataRef.Id);
      for (auto [e, projectile] : f.Filter<ProjectileComp>()) seen_.insert(projectile->ProjectileDataRef.Id);
    }
  }
  void RunSeconds(int seconds) { Run(60 * seconds); }

  bool Seen(const std::string& address) const { return seen_.count(Shipped().IdOf(address)) > 0; }
  Fixed Lost(EntityHandle e) { return F().Get<HealthComp>(e)->MaxHealth - F().Get<HealthComp>(e)->HealthValue; }
  // A fallen entity was hurt too.
  bool Hurt(EntityHandle e) {
    const HealthComp* health = F().Get<HealthComp>(e);
    return !health || health->HealthValue < health->MaxHealth;
  }

 private:
  BattleSetup::Battle battle_;
  std::set<AssetId> seen_;
};

TEST(EnemyCombat, RangedKindsHitFromAfarWithTheirOwnProjectiles) {
  struct Case {
    std::string Kind, Projectile;
    int Distance10;  // centre to centre, tenths of a unit
  };
  for (const Case& c : std::vector<Case>{{"crossbow", "crossbow/Bolt", 70},
                                         {"axethrower", "axethrower/Axe", 60},
                                         {"elfarcher", "elfarcher/Arrow", 90},
                                         {"spark", "spark/Bolt", 80},
                                         {"elfqueen", "elfarcher/Arrow", 95}}) {
    SCOPED_TRACE(c.Kind);
    Arena arena;
    EntityHandle shooter = arena.SpawnEnemy(c.Kind, At(250, c.Distance10));
    EntityHandle troop = arena.SpawnDummy(At(250, 0));
    arena.RunSeconds(4);
    EXPECT_TRUE(arena.Seen(Combat(c.Projectile)));
    EXPECT_TRUE(arena.Hurt(troop));
    // It shot from afar: the target was in range from the start, it never closed in.
    EXPECT_GT(arena.F().Get<Transform3D>(shooter)->Position.Z, Fixed::FromInt(4));
  }
}

TEST(EnemyCombat, ACrossbowBoltPinsTheFooItHits) {
  Arena arena;
  arena.SpawnEnemy("crossbow", At(250, 70));
  EntityHandle troop = arena.SpawnDummy(At(250, 0));
  const Fixed topSpeed = arena.F().Get<MoveComp>(troop)->MaxSpeed;
  bool slowed = false;
  for (int t = 0; t < 240 && !slowed; ++t) {
    arena.Run(1);
    slowed = arena.F().Get<MoveComp>(troop)->MaxSpeed < topSpeed;
  }
  EXPECT_TRUE(slowed);
  EXPECT_TRUE(arena.Hurt(troop));
}

TEST(EnemyCombat, ChainShotsReachASecondFoeOnlyWithinTheirJump) {
  struct Case {
    std::string Kind;
    int ShooterZ10, SecondX10;  // the second troop stands beside the first, at this x
    bool SecondHit;
  };
  for (const Case& c : std::vector<Case>{{"spark", 75, 280, true},         // 3 m: within the 4 m arc
                                         {"spark", 75, 310, false},        // 6 m: beyond it
                                         {"axethrower", 60, 270, true},    // 2 m: within the 3 m bounce
                                         {"axethrower", 60, 295, false},   // 4.5 m: beyond it
                                         {"crossbow", 70, 270, false}}) {  // bolts stop at the first foe
    SCOPED_TRACE(c.Kind + " second at x " + std::to_string(c.SecondX10));
    Arena arena;
    arena.SpawnEnemy(c.Kind, At(250, c.ShooterZ10));
    EntityHandle first = arena.SpawnDummy(At(250, 0));
    EntityHandle second = arena.SpawnDummy(At(c.SecondX10, -5));
    arena.RunSeconds(4);
    EXPECT_TRUE(arena.Hurt(first));
    EXPECT_EQ(arena.Hurt(second), c.SecondHit);
  }
}

TEST(EnemyCombat, AGruntRagesOnlyWhenBadlyHurt) {
  struct Case {
    int HealthPercent;
    bool Whirls;
  };
  for (const Case& c : std::vector<Case>{{100, false}, {41, false}, {30, true}}) {
    SCOPED_TRACE(c.HealthPercent);
    Arena arena;
    EntityHandle grunt = arena.SpawnEnemy("grunt", At(250, 15));
    HealthComp& health = *arena.F().Get<HealthComp>(grunt);
    health.HealthValue = health.MaxHealth * Fixed::FromRatio(c.HealthPercent, 100);
    EntityHandle target = arena.SpawnDummy(At(250, 3));  // 1.2 m from the grunt: its target
    EntityHandle beside = arena.SpawnDummy(At(262, 8));  // 1.4 m from it, beside the target
    arena.RunSeconds(4);
    EXPECT_TRUE(arena.Hurt(target));
    EXPECT_EQ(arena.Hurt(beside), c.Whirls);
    EXPECT_EQ(arena.Seen(Combat("grunt/Rage")), c.Whirls);
  }
}

TEST(EnemyCombat, BossSignatureSkillsStrikeEveryFoeInTheirArea) {
  struct Case {
    std::string Boss, Skill;
    int BossZ10;
  };
  for (const Case& c : std::vector<Case>{{"titan", "titan/Eruption", 28}, {"elfqueen", "elfqueen/MoonArrows", 95}}) {
    SCOPED_TRACE(c.Boss);
    Arena arena;
    arena.SpawnEnemy(c.Boss, At(250, c.BossZ10));
    std::vector<EntityHandle> troops;
    for (int x10 : {235, 250, 265}) troops.push_back(arena.SpawnDummy(At(x10, 0)));
    arena.RunSeconds(8);
    EXPECT_TRUE(arena.Seen(Combat(c.Skill)));
    // The boss aims at one troop at a time; the area strikes all three.
    for (EntityHandle troop : troops) EXPECT_TRUE(arena.Hurt(troop));
  }
}

TEST(EnemyCombat, WarcryRallyAndHowlSpurAlliesAround) {
  auto damage = [](Frame& f, EntityHandle e) { return f.Get<AttackComp>(e)->attack.Damage; };
  auto speed = [](Frame& f, EntityHandle e) { return f.Get<MoveComp>(e)->MaxSpeed; };
  struct Case {
    std::string Leader;
    int AllyX10;
    Fixed (*Stat)(Frame&, EntityHandle);
    bool Spurred;
  };
  for (const Case& c : std::vector<Case>{{"warlord", 270, damage, true},
                                         {"warlord", 360, damage, false},
                                         {"militia", 270, damage, true},
                                         {"wolfrider", 270, speed, true},
                                         {"wolfrider", 360, speed, false}}) {
    SCOPED_TRACE(c.Leader + " ally at x " + std::to_string(c.AllyX10));
    Arena arena;
    EntityHandle ally = arena.SpawnEnemy("crossbow", At(c.AllyX10, 100));
    const Fixed base = c.Stat(arena.F(), ally);
    arena.SpawnEnemy(c.Leader, At(250, 100));
    arena.Run(2);
    EXPECT_EQ(c.Stat(arena.F(), ally) > base, c.Spurred);
  }
}

TEST(EnemyCombat, DodgeAndBarkTurnAsideHitsFromTheStart) {
  struct Case {
    std::string Kind;
    Fixed Chance, Share;
  };
  for (const Case& c : std::vector<Case>{{"bladedancer", Fixed::FromRatio(1, 4), Fixed::One()},
                                         {"treant", Fixed::One(), Fixed::FromRatio(1, 4)}}) {
    SCOPED_TRACE(c.Kind);
    Arena arena;
    EntityHandle e = arena.SpawnEnemy(c.Kind, At(250, 100));
    arena.Run(1);
    EXPECT_EQ(arena.F().Get<HealthComp>(e)->BlockDamageChance, c.Chance);
    EXPECT_EQ(arena.F().Get<HealthComp>(e)->RateBlockDmg, c.Share);
  }
}

TEST(EnemyCombat, RaidersWalkPastTroopsToStrikeTheWall) {
  for (const char* kind : {"treant", "golem"}) {
    SCOPED_TRACE(kind);
    Arena arena;
    EntityHandle wall;
    for (auto [e, built] : arena.F().Filter<WallBaseComp>())
      if (built->IsWall) wall = e;
    ASSERT_FALSE(wall.IsNone());
    arena.SpawnEnemy(kind, At(0, -260));
    EntityHandle troop = arena.SpawnDummy(At(15, -260));  // right beside it, nearer than the wall
    arena.RunSeconds(8);
    EXPECT_TRUE(arena.Hurt(wall));
    EXPECT_FALSE(arena.Hurt(troop));
  }
}

// A wave enemy's home is its wave's end point behind the wall. This short-sighted grunt sees neither
// that nor the base from the breach: once the wall is down, only the ground marker before the wall
// sends it on; without the marker it would stand at the breach.
TEST(EnemyCombat, AnEnemyThatBreaksTheWallGoesOnToTheBase) {
  Arena arena;
  EntityHandle wall, base;
  for (auto [e, built] : arena.F().Filter<WallBaseComp>()) {
    if (built->IsWall) wall = e;
    if (built->IsBase) base = e;
  }
  ASSERT_FALSE(wall.IsNone());
  ASSERT_FALSE(base.IsNone());
  arena.F().Get<HealthComp>(wall)->HealthValue = Fixed::FromInt(30);
  const FixedVector3 breach = At(0, -295);
  EntityHandle grunt = arena.SpawnEnemy("grunt", breach);
  HealthComp& health = *arena.F().Get<HealthComp>(grunt);
  health.HealthValue = health.MaxHealth = Fixed::FromInt(100000);
  arena.F().Get<AttackComp>(grunt)->attack.DetectedRange = Fixed::FromInt(3);
  MoveComp& move = *arena.F().Get<MoveComp>(grunt);
  move.MovePosition = breach;
  move.DefaultPosition = At(0, -360);
  move.IsStartMoving = true;
  arena.RunSeconds(4);
  ASSERT_FALSE(arena.F().Exists(wall));
  EXPECT_FALSE(arena.Hurt(base));
  arena.RunSeconds(6);
  EXPECT_TRUE(arena.Hurt(base));
}

TEST(EnemyCombat, AKnightTramplesTheFoesBesideItsTarget) {
  Arena arena;
  arena.SpawnEnemy("knight", At(250, 15));
  EntityHandle target = arena.SpawnDummy(At(250, 3));
  EntityHandle beside = arena.SpawnDummy(At(260, 22));  // at the knight's flank, farther than its target
  arena.RunSeconds(6);
  EXPECT_TRUE(arena.Hurt(target));
  EXPECT_TRUE(arena.Hurt(beside));
  EXPECT_TRUE(arena.Seen(Combat("knight/Trample")));
}

TEST(EnemyCombat, AGolemSlamTakesAShareOfItsTargetsMaximumHealth) {
  Arena arena;
  EntityHandle golem = arena.SpawnEnemy("golem", At(-250, 18));
  // A raider ignores troops: made to fight this one, each slam also takes 1% of its 100000 maximum health.
  arena.F().Get<AttackComp>(golem)->Layer = Constant::LayerAlly;
  EntityHandle crushed = arena.SpawnDummy(At(-250, 0));
  arena.RunSeconds(6);
  EXPECT_GT(arena.Lost(crushed), Fixed::FromInt(2000));
}

TEST(EnemyCombat, TheChieftainHealsOnAKillOnly) {
  Arena arena;
  EntityHandle chieftain = arena.SpawnEnemy("chieftain", At(250, 20));
  HealthComp& health = *arena.F().Get<HealthComp>(chieftain);
  const Fixed half = health.HealthValue = health.MaxHealth / 2;
  EntityHandle sturdy = arena.SpawnDummy(At(250, 0));
  arena.RunSeconds(3);
  EXPECT_TRUE(arena.Hurt(sturdy));
  EXPECT_EQ(arena.F().Get<HealthComp>(chieftain)->HealthValue, half);  // blows that do not kill feed nothing
  arena.F().Get<HealthComp>(sturdy)->HealthValue = Fixed::One();
  arena.RunSeconds(2);
  EXPECT_FALSE(arena.F().Exists(sturdy));
  EXPECT_GT(arena.F().Get<HealthComp>(chieftain)->HealthValue, half);
}

TEST(EnemyCombat, AStruckEmberSetsItsAttackersAlight) {
  Arena arena;
  EntityHandle ember = arena.SpawnEnemy("ember", At(250, 12));
  arena.F().Get<AttackComp>(ember)->attack.AttackSpeed = Fixed::FromRatio(1, 100);  // it never swings itself
  arena.SpawnFighter(At(250, 0));
  EntityHandle beside = arena.SpawnDummy(At(265, 5));
  arena.RunSeconds(4);
  EXPECT_TRUE(arena.Hurt(ember));
  EXPECT_TRUE(arena.Seen(Combat("ember/Flare")));
  EXPECT_TRUE(arena.Hurt(beside));
}

TEST(EnemyCombat, TheEnemyBaseShootsArrowsAtTroopsThatComeClose) {
  Arena arena;
  EntityHandle troop = arena.SpawnDummy(At(50, 340));
  arena.RunSeconds(3);
  EXPECT_TRUE(arena.Seen("battle/common/Projectiles/BaseArrow"));
  EXPECT_TRUE(arena.Hurt(troop));
}

}  // namespace
