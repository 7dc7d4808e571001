/*
 * Builds a small but complete battle in memory and drives it tick by tick for the rule tests. The
 * constructor fills the asset store with templates, stats, a map and a grid, and leaves Config and
 * PlayerRecord open to changes. Start copies those two into a new runner, so a test edits them
 * beforehand; StartPlaying also sends the play command. Player actions travel as commands through
 * Send, which ticks until they have run, whereas Hit and Kill raise the damage signal on the frame
 * at once. The finders scan the current frame and report a miss as None or an empty list.
 */
#include "TestBattle.h"

#include <algorithm>

#include "platform/sim/PhysicsComponents.h"
#include "platform/sim/Transform3D.h"
#include "platform/hfsm/HFSMAgent.h"
#include "simulation/rules/SystemSetup.h"

namespace RulesTest {
namespace {

// Rows run along x and columns along z. At 2 units a cell the field measures 80 by 96, centred on
// the origin, and the placements further down must stay inside it.
constexpr int32_t Rows = 40;
constexpr int32_t Columns = 48;

// An open battlefield: every cell passable, centred on the origin, 2 units a cell.
std::vector<Cell> OpenGround() {
  // The vector takes the flow field's fixed cell count, which must be at least Rows x Columns =
  // 1920 for the writes below to fit.
  std::vector<Cell> cells(FlowFieldCellCount);
  for (int32_t row = 0; row < Rows; ++row)
    for (int32_t column = 0; column < Columns; ++column) {
      // Cells are stored row after row: row 1, column 2 is at 2 + 1 x 48 = 50.
      Cell& c = cells[static_cast<size_t>(column + row * Columns)];
      c.Cost = 1;
      c.Row = static_cast<i16>(row);
      c.Collum = static_cast<i16>(column);
      // The + 1 moves from a cell's edge to its centre. Row 0 gives (0 - 20) x 2 + 1 = -39 and row
      // 39 gives 39, so the field is symmetric and no centre falls on zero.
      c.WolrdPos = {Fx((row - Rows / 2) * 2 + 1), Fx((column - Columns / 2) * 2 + 1)};
    }
  return cells;
}

// Callers name the base type themselves, as in Ref<HeathCompConfig>(ConstructHealth); the pointer
// then converts to the base and the result has the type the config field expects. Just the id is
// copied, so the asset must already have one.
template <class T>
AssetRef<T> Ref(const std::shared_ptr<T>& asset) {
  return AssetRef<T>{asset->Id};
}

}  // namespace

// Registers the asset while it is still empty and returns the same shared object. That is why the
// constructor can fill the fields afterwards, and why a test can still change them before Start.
template <class T>
std::shared_ptr<T> TestBattle::Asset() {
  auto asset = std::make_shared<T>();
  asset->Id = AssetId{nextId_++};
  Assets->Add(asset);
  return asset;
}

// Draws from the same counter as the other assets, so a template's id never equals that of a
// config made here.
AssetId TestBattle::Template(std::shared_ptr<EntityPrototype> prototype) {
  prototype->Id = AssetId{nextId_++};
  Assets->Add(prototype);
  return prototype->Id;
}

TestBattle::TestBattle(MapMode mode) {
  // Comes before any prototype is put together from components. It runs once per battle, and a
  // test may build several, so it has to bear being repeated.
  RegisterGameSchema();

  // Units: a body, a collider, health, movement, an attack and identity.
  auto unit = [&](int32_t layer) {
    auto p = std::make_shared<EntityPrototype>();
    p->With(Transform3D{}).With(PhysicsBody3D::Create(Fixed::One()));
    p->With(PhysicsCollider3D::Create(Shape3D::Sphere(Fixed::FromRatio(1, 2)), layer));
    p->With(HealthComp{}).With(MoveComp{}).With(AttackComp{}).With(TroopStats{});
    p->With(FlowFieldSteeringComp{}).With(FlowFieldPathFinderComp{}).With(AttrEffectController{}).With(HFSMAgent{});
    return Template(p);
  };
  TroopTemplate = unit(Constant::ColliderLayerAlly);
  EnemyTemplate = unit(Constant::ColliderLayerEnemy);
  BossTemplate = unit(Constant::ColliderLayerEnemy);
  // Buildings: a box on the ground that blocks the cells under it.
  auto building = [&](WallBaseComp marks, bool attacks) {
    auto p = std::make_shared<EntityPrototype>();
    p->With(Transform3D{}).With(PhysicsCollider3D::Create(Shape3D::Box(V(2, 1, 2)), 0));
    p->With(HealthComp{}).With(AttrEffectController{}).With(marks);
    // Bases shoot and walls do not, so code that reads a wall's AttackComp finds none.
    if (attacks) p->With(AttackComp{});
    return p;
  };
  WallBaseComp base, enemyBase, wall, enemyWall;
  base.IsBase = true;
  enemyBase.IsEnemyBase = true;
  wall.IsWall = true;
  enemyWall.IsEnemyWall = true;
  BaseTemplate = Template(building(base, true));
  EnemyBaseTemplate = Template(building(enemyBase, true));
  WallTemplate = Template(building(wall, false));
  EnemyWallTemplate = Template(building(enemyWall, false));
  {
    auto p = std::make_shared<EntityPrototype>();
    p->With(Transform3D{}).With(PhysicsCollider3D::Create(Shape3D::Box(V(2, 1, 2)), 0));
    // Constructions carry no WallBaseComp, so FirstWith never returns one.
    p->With(HealthComp{}).With(AttrEffectController{}).With(ConstructorComp{});
    ConstructTemplate = Template(p);
  }
  {
    auto p = std::make_shared<EntityPrototype>();
    p->With(Transform3D{}).With(PhysicsCollider3D::Create(Shape3D::Box(V(2, 1, 2)), 0));
    p->With(HealthComp{}).With(AttrEffectController{}).With(SpawnEnemy{});
    EnemyConstructTemplate = Template(p);
  }

  TroopHealth = Asset<HeathCompConfigTroop>();
  TroopHealth->type = HealthCompConfig::TROOP;
  EnemyHealth = Asset<HeathCompConfigEnemy>();
  EnemyHealth->type = HealthCompConfig::ENEMY;
  BossHealth = Asset<HeathCompConfigBoss>();
  BossHealth->type = HealthCompConfig::BOSS;
  BossHealth->HealthBelow = Fixed::FromRatio(1, 2);
  ConstructHealth = Asset<HeathCompConfigConstruct>();
  ConstructHealth->DetectRangeWhenDestroy = Fx(12);
  EnemyConstructHealth = Asset<HeathCompConfigEnemyConstruct>();
  EnemyBaseHealth = Asset<HeathCompConfigEnemyBase>();
  WallHealth = Asset<HeathCompConfigWall>();
  TutorialTroopHealth = Asset<HeathCompConfigTroopTutorial>();
  TutorialBossHealth = Asset<HeathCompConfigBossTutorial>();

  Rules = Asset<SimpleGameDataConfig>();
  Rules->GoldConfig.GoldTriggers = {GoldBaseOnLevel{{10, 20, 30}}, GoldBaseOnLevel{{15, 25, 35}}};
  Rules->GoldConfig.TimeTriggers = {Fx(2), Fx(2), Fx(1)};
  Rules->GoldConfig.UpgradeCosts = {0, 100, 200};
  Rules->GoldConfig.Limit = {500, 1000, 1500};
  Rules->GoldTutorial = 50;
  // The scripted defence expects its end after 60 x 60 ticks, so changing this length also changes
  // that test.
  Rules->TimeConquer = Fx(60);
  Rules->TimeDefense = Fx(60);

  Construction = Asset<SimpleConstructorConfig>();
  Construction->HealthConfig = Ref<HeathCompConfig>(ConstructHealth);
  Construction->posSpawn = {V(2, 0, 0), V(0, 0, 2), V(-2, 0, 0)};
  Formation = Asset<SquareDeploy>();
  Formation->Distance = Fx(2);
  Formation->PosFrontWall = {V(0, 0, -10), V(6, 0, -10)};
  Formation->DeployDetails = {DeployDetail{Fx(-180), Fx(180)}};
  EnemyFormation = Asset<EnemyDeploy>();
  EnemyFormation->TargetPos = {V(0, 0, -15), V(6, 0, -15)};

  ConstructStats = Asset<SimpleConstructorStatDataConfig>();
  // The rows are indexed by clan. Six equal ones mean that every clan index from 0 to 5 has a row
  // and costs the same to build.
  ConstructStats->ConstructStats.assign(6, ConstructStat{100, Fx(300), Fx(5), 5, 3, Fx(1)});

  Swordman = Asset<TroopAllyConfig>();
  Swordman->clan = Clan::INFANTRY;
  Swordman->Heath = Fx(100);
  Swordman->Damage = Fx(10);
  Swordman->AttackRange = Fx(4);
  Swordman->MaxSpeed = Fx(3);
  Swordman->Population = 1;
  Swordman->Amount = 1;
  Swordman->Cost = 50;
  Swordman->Troop = {AssetRefEntityPrototype{TroopTemplate}, AssetRefEntityPrototype{TroopTemplate}};
  Swordman->Constructor = AssetRefEntityPrototype{ConstructTemplate};

  Orc = Asset<TroopEnemyConfig>();
  Orc->index = 7;
  Orc->clan = Clan::INFANTRY;
  Orc->Heath = Fx(50);
  Orc->Damage = Fx(5);
  // Together with the half below, this makes a kill worth 10 gold, a sum that the health tests
  // rely on.
  Orc->Cost = 20;
  Orc->PercentCostDie = Fixed::FromRatio(1, 2);
  Orc->SpawnTime = Fx(2);
  Orc->Troop = {AssetRefEntityPrototype{EnemyTemplate}};

  Boss = Asset<TroopEnemyConfig>();
  Boss->index = 9;
  Boss->Heath = Fx(1000);
  Boss->Troop = {AssetRefEntityPrototype{BossTemplate}};

  Counters = Asset<SimpleConterConfig>();
  // Six by six zeros: a zero bonus leaves damage as it is, so a test sees plain numbers until it
  // writes a cell of its own.
  Counters->counterStats.assign(6, Counter{std::vector<Fixed>(6, Fixed::Zero())});

  Waves = Asset<SimplePhaseDataConfig>();
  Waves->EndPos = V(0, 0, -20);
  Waves->RealEndPos = V(0, 0, -30);
  Waves->DeployConfig = {Ref<DeployConfig>(EnemyFormation)};
  Waves->Enemys = {Ref<TroopStatsDataConfig>(Orc)};
  Waves->EnemyCount = 1;
  Waves->StartIndex = 0;
  // Nothing spawns in the first seconds of play, so tests that need a wave enemy must run past
  // this.
  Waves->TimeStartSpawn = Fx(5);
  Waves->TimeLastPhaseSpawn = Fx(3);
  LevelPhaseData row;
  row.LevelEnemy = 1;
  row.phaseDatas = {PhaseData{Fx(10), {EnemyPhase{3}}}, PhaseData{Fx(5), {EnemyPhase{2}}},
                    PhaseData{Fx(5), {EnemyPhase{1}}}};
  // The 7 is the index given to Orc above; the two have to change together.
  row.LargeEnemy = {7, -1, -1};
  Waves->Phases = {row};

  OwnStats = Asset<SimpleFountainDataConfig>();
  // Two levels for the own side, picked by LevelBase. The columns are kept equally long, so a
  // level that exists in one exists in all of them.
  OwnStats->HP = {Fx(1000), Fx(1200)};
  OwnStats->Damages = {Fx(5), Fx(6)};
  OwnStats->AttackSpeed = {Fx(1), Fx(1)};
  OwnStats->AttackRange = {Fx(8), Fx(9)};
  OwnStats->WallHP = {Fx(400), Fx(500)};
  OwnStats->WallDamages = {Fx(3), Fx(3)};
  OwnStats->WallAttackSpeed = {Fx(1), Fx(1)};
  OwnStats->WallAttackRange = {Fx(6), Fx(6)};
  EnemyStats = Asset<SimpleFountainEnemyDataConfig>();
  // One level for the enemy, so any Level above 0 lies past the table.
  EnemyStats->HP = {Fx(800)};
  EnemyStats->Damages = {Fx(4)};
  EnemyStats->AttackSpeed = {Fx(2)};
  EnemyStats->AttackRange = {Fx(7)};
  EnemyStats->WallHP = {Fx(350)};
  EnemyStats->WallDamages = {Fx(2)};
  EnemyStats->WallAttackSpeed = {Fx(1)};
  EnemyStats->WallAttackRange = {Fx(5)};
  EnemyStats->HPCounstruct = {Fx(300)};
  EnemyStats->WallTriggers = {0};
  // One row per level, and in it one entry per construction site: the kind to build, or -1 for
  // none.
  EnemyStats->IndexConstructs = {IndexConstruct{{0}}};

  Map = Asset<SimpleMapEnemyConfig>();
  Map->FoutainConfig = Ref<FountainDataConfig>(OwnStats);
  Map->FoutainEnemyConfig = Ref<FountainEnemyDataConfig>(EnemyStats);
  // Walls and constructions of the enemy are taken from these lists, which is why their placements
  // below carry an empty prototype id.
  Map->WallPrototypes = {WallPrototype{{AssetRefEntityPrototype{EnemyWallTemplate}}}};
  Map->Construct = {AssetRefEntityPrototype{EnemyConstructTemplate}};
  Map->BossSpawnPos = V(0, 0, 40);
  Map->BossTargetPos = V(0, 0, 0);
  Map->MultiStatBoss = Fx(2);
  Map->FirePos = V(0, 2, 0);
  // The collider layer follows from the team: ALLY gets the ally construction layer and any other
  // team the enemy one.
  auto place = [&](TypeSpawnData type, AssetId prototype, TeamID team, AssetId health, FixedVector3 at) {
    SpawnData d;
    d.Type = type;
    d.IDPrototype = AssetRefEntityPrototype{prototype};
    d.TeamID = team;
    d.HeathConfig = AssetRefHeathCompConfig{health};
    d.SpawnPos = at;
    d.Layer = team == TeamID::ALLY ? Constant::ColliderLayerAllyConstruct : Constant::ColliderLayerEnemyConstruct;
    Map->Data.push_back(d);
  };
  // The own side lies at negative z and the enemy's mirrors it at positive z. The base positions
  // must agree with HumanBasePos and EnemyBasePos in Config.
  place(TypeSpawnData::BASE, BaseTemplate, TeamID::ALLY, WallHealth->Id, V(0, 0, -34));
  place(TypeSpawnData::WALL, WallTemplate, TeamID::ALLY, WallHealth->Id, V(10, 0, -24));
  place(TypeSpawnData::ENEMYBASE, EnemyBaseTemplate, TeamID::ENEMY, EnemyBaseHealth->Id, V(0, 0, 34));
  place(TypeSpawnData::ENEMYWALL, AssetId{}, TeamID::ENEMY, WallHealth->Id, V(10, 0, 24));
  place(TypeSpawnData::ENEMYCONSTRUCT, AssetId{}, TeamID::ENEMY, EnemyConstructHealth->Id, V(-10, 0, 28));

  auto grid = Asset<FlowFieldsData>();
  grid->CellSize = 2;
  // Has to match the size and the row order used by OpenGround, since the cost map is a flat list.
  grid->GridSizeX = Rows;
  grid->GridSizeZ = Columns;
  grid->CostMap = OpenGround();
  auto mapAsset = Asset<MapAsset>();
  mapAsset->FlowFieldsData = Ref<FlowFieldsData>(grid);

  // A fixed seed makes each run draw the same random numbers; a test may set another one before
  // Start.
  Config.Seed = 1234;
  Config.Map = mapAsset->Id;
  Config.Mode = 0;
  Config.EnemyBasePos = V(0, 0, 34);
  Config.HumanBasePos = V(0, 0, -34);
  Config.GameDataConfig = Ref<GameDataConfig>(Rules);
  Config.CounterConfig = Ref<CounterConfig>(Counters);
  Config.PhaseConfig = Ref<PhaseDataConfig>(Waves);
  Config.MapEnemyConfig = Ref<MapEnemyConfig>(Map);
  Config.ConstructStat = Ref<ConstructStatDataConfig>(ConstructStats);
  Config.Constructors = {Ref<ConstructorDataConfig>(Construction)};
  Config.DeployConfigs = {Ref<DeployConfig>(Formation)};
  Config.BossConfig = Ref<TroopStatsDataConfig>(Boss);
  Config.HealthConfigs = {Ref<HeathCompConfig>(TroopHealth), Ref<HeathCompConfig>(EnemyHealth),
                          Ref<HeathCompConfig>(BossHealth)};

  // Level 0 is the first row of the stat tables, the only level that both sides have.
  PlayerRecord.LevelBase = 0;
  PlayerRecord.Level = 0;
  PlayerRecord.MapMode = static_cast<byte>(mode);
  // The gold totals expected by the tests are counted from this amount.
  PlayerRecord.GoldIntiate = 300;
}

// Gives the first placement of the type by reference, so a test can edit it in place. One must
// exist, because the search result is dereferenced without a check. Adding to Map->Data can
// invalidate the reference.
SpawnData& TestBattle::Placement(TypeSpawnData type) {
  auto it = std::find_if(Map->Data.begin(), Map->Data.end(), [&](const SpawnData& d) { return d.Type == type; });
  return *it;
}

// Takes out all placements of the type, not just the first; having none is fine.
void TestBattle::RemovePlacement(TypeSpawnData type) {
  std::erase_if(Map->Data, [&](const SpawnData& d) { return d.Type == type; });
}

void TestBattle::Start() {
  // Loading ends here, so changes to the map or the stats belong before this call.
  Assets->FinishLoading();
  // The runner gets copies of Config and, below, of PlayerRecord; editing the members afterwards
  // does not reach the running battle.
  auto config = std::make_shared<RuntimeConfig>(Config);
  RunnerSetup setup;
  setup.Assets = Assets;
  setup.Systems = SystemSetup::CreateSystems(*config, nullptr);
  setup.Commands = CommandSetup::CreateCommands(*config, nullptr);
  runner_ = std::make_unique<SimulationRunner>(std::move(setup));
  // The subscriptions come before the runner starts, so events raised during the start and the
  // first tick are recorded too.
  runner_->Events().Subscribe<EventOnTriggerGold>(this,
                                                  [this](const EventOnTriggerGold& e) { GoldEvents.push_back(e); });
  runner_->Events().Subscribe<EventGameStateChange>(
      this, [this](const EventGameStateChange& e) { StateEvents.push_back(e); });
  runner_->Events().Subscribe<EventOnNewEnemy>(this, [this](const EventOnNewEnemy& e) { NewEnemyEvents.push_back(e); });
  runner_->Start(config, std::make_shared<RuntimePlayer>(PlayerRecord));
  // The first tick creates the map's entities, so finders and component reads work as soon as
  // Start returns.
  Tick();
}

// Goes through the player's command rather than writing the state, so the normal change of state
// runs with its effects.
void TestBattle::StartPlaying() {
  Start();
  GameStateCommand play;
  play.State = static_cast<byte>(GameState::PLAY);
  Send(play);
}

// A command takes effect CommandDelayTicks after it is sent, and the extra tick lets it run, so
// the caller can check the result at once. Each call therefore also moves the battle's clock.
void TestBattle::Send(const CommandBase& command) {
  runner_->SendCommand(0, command);
  Tick(1 + SimulationRunner::CommandDelayTicks);
}

void TestBattle::Tick(int ticks) {
  for (int i = 0; i < ticks; ++i) runner_->Tick();
}

void TestBattle::RunSeconds(int64_t seconds) { Tick(static_cast<int>(seconds * SimulationConfig::TicksPerSecond)); }

// Payment and building are two commands, so the battle advances by two command delays. The price
// is looked up by the troop's clan, and the flag is planted 4 units ahead along z, towards the
// enemy. The result is whatever stands on the site afterwards, None if nothing does.
EntityHandle TestBattle::Build(byte site, const TroopStatsDataConfig& troop, FixedVector3 at, byte deployIndex) {
  BeforeSpawnConstructorCommand pay;
  pay.Cost = ConstructStats->ConstructStats[static_cast<size_t>(troop.clan)].CostBuild;
  Send(pay);
  SpawnConstructorCommand build;
  build.ConstructorID = site;
  build.BuildPos = at;
  build.IndexDeploy = deployIndex;
  build.FlagPos = at + V(0, 0, 4);
  build.TroopConfigData = AssetRefTroopStatsDataConfig{troop.Id};
  Send(build);
  return ConstructionOnSite(site);
}

void TestBattle::Buy(EntityHandle construction, byte star, byte level) {
  SpawnTroopCommand buy;
  buy.ConstructorEntityref = construction;
  buy.Star = star;
  buy.Level = level;
  Send(buy);
}

void TestBattle::Order(SuperCommandType order) {
  SupperCommand command;
  command.CommandType = static_cast<byte>(order);
  Send(command);
}

void TestBattle::DropFlag(EntityHandle construction, FixedVector3 at) {
  FormationPosSet flag;
  flag.ConstructorEntityref = construction;
  flag.Pos = at;
  Send(flag);
}

void TestBattle::Demolish(EntityHandle construction) {
  DestroyConstructorCommand demolish;
  demolish.entity = construction;
  Send(demolish);
}

void TestBattle::Pause(bool pause) {
  TutorialPauseGameCommand command;
  command.IsPause = pause;
  Send(command);
}

EntityHandle TestBattle::ConstructionOnSite(byte site) {
  for (auto [e, c] : F().Filter<ConstructorComp>())
    if (c->ConstructorID == site) return e;
  return EntityHandle::None();
}

// Asking for TroopStats as well leaves out bases, walls and constructions, which also have health
// and a team. A count from here is therefore a count of units.
std::vector<EntityHandle> TestBattle::WithTeam(TeamID team) {
  std::vector<EntityHandle> found;
  for (auto [e, h, s] : F().Filter<HealthComp, TroopStats>())
    if (h->TeamID == team) found.push_back(e);
  return found;
}

// Takes a plain function pointer, so a lambda passed here must not capture anything and has to
// return bool exactly; that is why the tests wrap the marks in bool().
EntityHandle TestBattle::FirstWith(bool (*test)(const WallBaseComp&)) {
  for (auto [e, marks] : F().Filter<WallBaseComp>())
    if (test(*marks)) return e;
  return EntityHandle::None();
}

// Raises the signal directly, so the damage is done when the call returns, with no tick in
// between. Without a dealer no counter bonus applies.
void TestBattle::Hit(EntityHandle taker, Fixed damage, EntityHandle dealer) {
  GameSignals::OnDamaged(F(), damage, taker, dealer);
}

void TestBattle::Kill(EntityHandle e) {
  // The large surplus keeps the hit deadly even if a block or a behaviour takes off part of it:
  // with 400 health the damage is 1000400. An entity without health is left alone.
  if (const auto* health = F().Get<HealthComp>(e)) Hit(e, health->HealthValue + Fx(1000000));
}

}  // namespace RulesTest
