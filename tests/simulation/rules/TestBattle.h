#pragma once
// A small battle for the rules' tests: every config asset the rules read, made in code with
// values a test can change before Start, and a runner that carries the test's commands over
// the wire like the front end's.
#include <memory>
#include <vector>

#include "platform/sim/SimulationRunner.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/common/Battle.h"

namespace RulesTest {

using namespace Sim;

inline Fixed Fx(int64_t value) { return Fixed::FromInt(value); }
inline FixedVector3 V(int64_t x, int64_t y, int64_t z) { return FixedVector3::FromInt(x, y, z); }

class TestBattle {
 public:
  explicit TestBattle(MapMode mode = MapMode::BattleGround);

  // --- assets, changeable until Start ------------------------------------------------------
  std::shared_ptr<AssetDatabase> Assets = std::make_shared<AssetDatabase>();
  RuntimeConfig Config;
  RuntimePlayer PlayerRecord;
  std::shared_ptr<SimpleGameDataConfig> Rules;
  std::shared_ptr<SimplePhaseDataConfig> Waves;
  std::shared_ptr<SimpleMapEnemyConfig> Map;
  std::shared_ptr<SimpleFountainDataConfig> OwnStats;
  std::shared_ptr<SimpleFountainEnemyDataConfig> EnemyStats;
  std::shared_ptr<SimpleConstructorStatDataConfig> ConstructStats;
  std::shared_ptr<SimpleConstructorConfig> Construction;
  std::shared_ptr<SquareDeploy> Formation;
  std::shared_ptr<EnemyDeploy> EnemyFormation;
  std::shared_ptr<TroopAllyConfig> Swordman;
  std::shared_ptr<TroopEnemyConfig> Orc;
  std::shared_ptr<TroopEnemyConfig> Boss;
  std::shared_ptr<SimpleConterConfig> Counters;
  std::shared_ptr<HeathCompConfigTroop> TroopHealth;
  std::shared_ptr<HeathCompConfigEnemy> EnemyHealth;
  std::shared_ptr<HeathCompConfigBoss> BossHealth;
  std::shared_ptr<HeathCompConfigConstruct> ConstructHealth;
  std::shared_ptr<HeathCompConfigEnemyConstruct> EnemyConstructHealth;
  std::shared_ptr<HeathCompConfigEnemyBase> EnemyBaseHealth;
  std::shared_ptr<HeathCompConfigWall> WallHealth;
  std::shared_ptr<HeathCompConfigTroopTutorial> TutorialTroopHealth;
  std::shared_ptr<HeathCompConfigBossTutorial> TutorialBossHealth;

  // Placements of the map (all five building kinds by default).
  SpawnData& Placement(TypeSpawnData type);
  void RemovePlacement(TypeSpawnData type);

  // --- running -------------------------------------------------------------------------------
  // Starts the runner and hands in the player record: after it the battle is READY_FOR_PLAY.
  void Start();
  // Start, then the PLAY command.
  void StartPlaying();
  // Sends a command over the wire and runs the ticks it needs to be executed.
  void Send(const CommandBase& command);
  void Tick(int ticks = 1);
  // Ticks until the battle has run `seconds` of PLAY more (rounded up to whole ticks).
  void RunSeconds(int64_t seconds);

  Frame& F() { return runner_->Latest(); }
  SimulationRunner& Runner() { return *runner_; }
  GameController& Game() { return GlobalGameController(F()); }

  // --- the player's actions, as the front end sends them ---------------------------------------
  // Pays and builds a construction of `troop` on build site `site`; answers the construction.
  EntityHandle Build(byte site, const TroopStatsDataConfig& troop, FixedVector3 at, byte deployIndex = 0);
  void Buy(EntityHandle construction, byte star = 0, byte level = 0);
  void Order(SuperCommandType order);
  void DropFlag(EntityHandle construction, FixedVector3 at);
  void Demolish(EntityHandle construction);
  void Pause(bool pause);

  // --- looking at the battle -----------------------------------------------------------------
  EntityHandle ConstructionOnSite(byte site);
  std::vector<EntityHandle> WithTeam(TeamID team);
  EntityHandle FirstWith(bool (*test)(const WallBaseComp&));
  // Damage as the damage effects deal it.
  void Hit(EntityHandle taker, Fixed damage, EntityHandle dealer = EntityHandle::None());
  void Kill(EntityHandle e);

  std::vector<EventOnTriggerGold> GoldEvents;
  std::vector<EventGameStateChange> StateEvents;
  std::vector<EventOnNewEnemy> NewEnemyEvents;

  // Entity templates, exposed so a test can build its own units.
  AssetId TroopTemplate, EnemyTemplate, BossTemplate, ConstructTemplate;
  AssetId BaseTemplate, EnemyBaseTemplate, WallTemplate, EnemyWallTemplate, EnemyConstructTemplate;

 private:
  template <class T>
  std::shared_ptr<T> Asset();
  AssetId Template(std::shared_ptr<EntityPrototype> prototype);

  uint64_t nextId_ = 1;
  std::unique_ptr<SimulationRunner> runner_;
};

}  // namespace RulesTest
