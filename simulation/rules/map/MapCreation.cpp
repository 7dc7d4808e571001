// The map's entities at READY_FOR_PLAY: bases, walls, enemy constructions, pre-placed units
// and the boss, with their strength from the building stat tables.
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/common/EffectList.h"
#include "simulation/rules/map/MapCreation.h"
#include "simulation/rules/troops/TroopInit.h"
#include "simulation/rules/waves/Spawner.h"

namespace Sim {
namespace {

// Entry `index` of a stat list, or nullptr outside it.
const Fixed* Stat(const List<Fixed>& list, int64_t index) { return TableAt(list, index); }

// Sets current and maximum health together, so the entity starts at full health; a missing table
// value leaves both as they were.
void SetHealth(Frame& f, EntityHandle e, const Fixed* value) {
  auto* health = f.Get<HealthComp>(e);
  if (health && value) health->HealthValue = health->MaxHealth = *value;
}

// The attack stats of a building; each missing table entry leaves its stat as it was.
void SetAttack(Frame& f, EntityHandle e, const Fixed* damage, const Fixed* range, const Fixed* detect,
               const Fixed* speed) {
  auto* attack = f.Get<AttackComp>(e);
  if (!attack) return;
  if (damage) attack->attack.Damage = *damage;
  if (range) attack->attack.AttackRange = *range;
  if (detect) attack->attack.DetectedRange = *detect;
  if (speed) attack->attack.AttackSpeed = *speed;
}

void SetUpBuildingAttack(Frame& f, EntityHandle e, const MapEnemyConfig& map, const SpawnData& d) {
  auto* attack = f.Get<AttackComp>(e);
  if (!attack) return;
  attack->attack.PosFire = map.FirePos;
  // The attack clan differs from the health clan that SetupDefault sets: in the counter table a
  // building deals damage as RANGER and takes it as BUILDING.
  attack->clan = Clan::RANGER;
  // Layer names the side to shoot at, hence the opposite of the building's own team.
  attack->Layer = d.TeamID == TeamID::ALLY ? Constant::LayerEnemy : Constant::LayerAlly;
}

void Place(Frame& f, EntityHandle e, const SpawnData& d) {
  if (auto* transform = f.Get<Transform3D>(e)) {
    transform->Position = d.SpawnPos;
    transform->Rotation = FixedQuaternion::Euler(d.Rotate);
  }
}

// Creates one authored unit: the team picks the enemy or troop set-up, then the placement's own
// values are written over it. For that reason the overrides must stay after InitEnemy and
// InitTroop.
void PlaceUnit(Frame& f, const MapEnemyConfig& map, const SpawnData& d) {
  GameController& game = Game(f);
  const auto* troop = f.FindAsset<TroopStatsDataConfig>(d.TroopConfig.Id);
  const auto* prototype = troop ? TableAt(troop->Troop, 0) : nullptr;
  if (!prototype) return;
  EntityHandle e = f.Create(prototype->Id);
  if (e.IsNone()) return;
  if (auto* health = f.Get<HealthComp>(e)) health->CantTakeDamage = d.CantTakeDamage;
  if (d.TeamID != TeamID::ALLY)
    InitEnemy(f, *troop, e, Fixed::One(), d.HeathConfig);
  else
    InitTroop(f, *troop, e, 0, 0, Fixed::One(), d.HeathConfig);
  // Written after the set-up so that the BOSS team stands; code that selects the ENEMY team, such
  // as the tutorial's final clearing, then passes the boss by.
  if (d.IsBoss) {
    game.Boss = e;
    if (auto* health = f.Get<HealthComp>(e)) health->TeamID = TeamID::BOSS;
  }
  if (auto* collider = f.Get<PhysicsCollider3D>(e)) collider->Layer = d.Layer;
  Place(f, e, d);
  // The move target is the unit's own spawn point, so it starts with nowhere to go.
  if (auto* move = f.Get<MoveComp>(e)) move->MovePosition = d.SpawnPos;
  if (auto* attack = f.Get<AttackComp>(e)) attack->attack.DetectedRange = map.DetectRangeTutorial;
  // Units marked IsDestroy go on the tutorial's list and are left out of TotalEnemies; other units
  // of the ENEMY team are counted.
  if (auto* tutorial = f.Get<TutorialComp>(game.Tutorial)) {
    if (d.IsDestroy)
      f.ResolveList(tutorial->DestroyEntity).Add(e);
    else if (d.TeamID == TeamID::ENEMY)
      ++game.TotalEnemies;
    if (d.IsBoss) tutorial->BOSS = e;
    if (d.IsScout) tutorial->Scout = e;
  }
  // Comes last, so the state machine starts on a unit that is placed and has its stats. Without a
  // RootConfig none is set up here.
  if (!d.RootConfig.IsNone()) HFSMHelper::SetupHFSM(f, e, d.RootConfig);
}

// Builds one placement by one of three routes: its own prototype, an enemy construction, or an
// enemy wall template. The index b reads the player's tables and level reads the enemy's.
void PlaceBuilding(Frame& f, const MapEnemyConfig& map, const SpawnData& d, const FountainDataConfig& own,
                   const FountainEnemyDataConfig& enemy, int64_t b, int64_t level) {
  GameController& game = Game(f);
  // In mode 1 these checks are skipped and the placement is built whatever the wall tables say.
  if (Match(f).Mode != 1) {
    if (d.Type == TypeSpawnData::ENEMYBASE && game.MapMode == MapMode::Defense) return;
    const Fixed* wallHP = Stat(own.WallHP, b);
    // A missing or zero wall health means that this base level has no wall; the flag records that
    // in ModeState for the rest of the battle code.
    if (d.Type == TypeSpawnData::WALL && (!wallHP || wallHP->Raw == 0)) {
      game.ModeState = SetFlag(game.ModeState, ModeState::WALLDENY);
      return;
    }
    const Fixed* enemyWallHP = Stat(enemy.WallHP, level);
    if (d.Type == TypeSpawnData::ENEMYWALL && (!enemyWallHP || enemyWallHP->Raw == 0)) {
      game.ModeState = SetFlag(game.ModeState, ModeState::ENEMYWALLDENY | ModeState::WITHOUTWALL);
      return;
    }
  }

  // A placement whose IDPrototype resolves is built directly; the others get their prototype from
  // the level's tables further down.
  if (f.FindAsset<EntityPrototype>(d.IDPrototype.Id)) {
    // Bases and the player's walls.
    EntityHandle e = f.Create(d.IDPrototype.Id);
    SetupDefault(f, e, d);
    if (!f.Has<HealthComp>(e)) return;
    if (auto* attack = f.Get<AttackComp>(e)) attack->AttackConfig = d.AttackConfig;
    SetUpBuildingAttack(f, e, map, d);
    const auto* marks = f.Get<WallBaseComp>(e);
    // The entity keeps its default set-up even when it carries no marks; just the table stats are
    // left out.
    if (!marks) return;
    if (marks->IsBase) {
      SetHealth(f, e, Stat(own.HP, b));
      // One column serves as both attack range and detection range, so the base notices targets
      // exactly as far as it can shoot.
      const Fixed* range = Stat(own.AttackRange, b);
      SetAttack(f, e, Stat(own.Damages, b), range, range, Stat(own.AttackSpeed, b));
    } else if (marks->IsWall) {
      SetHealth(f, e, Stat(own.WallHP, b));
      const Fixed* range = Stat(own.WallAttackRange, b);
      // A wall without the IsWallAttack mark gets health but no attack stats.
      if (marks->IsWallAttack) SetAttack(f, e, Stat(own.WallDamages, b), range, range, Stat(own.WallAttackSpeed, b));
    } else if (marks->IsEnemyBase) {
      // The enemy base's reach comes from the wall range column, its detection from the base range.
      SetHealth(f, e, Stat(enemy.HP, level));
      SetAttack(f, e, Stat(enemy.Damages, level), Stat(enemy.WallAttackRange, level), Stat(enemy.AttackRange, level),
                Stat(enemy.AttackSpeed, level));
    }
    return;
  }

  // The level picks a row, IndexPrototype picks a kind in it, and the kind picks the prototype.
  // With a row of 0, 3, 1 and IndexPrototype 2 the kind is 1, so map.Construct entry 1 is built. A
  // gap anywhere in the chain skips the placement.
  if (d.Type == TypeSpawnData::ENEMYCONSTRUCT) {
    const IndexConstruct* row = TableAt(enemy.IndexConstructs, level);
    const i32* kind = row ? TableAt(row->IndexConstructs, d.IndexPrototype) : nullptr;
    const auto* prototype = kind ? TableAt(map.Construct, *kind) : nullptr;
    if (!prototype) return;
    EntityHandle e = f.Create(prototype->Id);
    if (e.IsNone()) return;
    if (auto* spawner = f.Get<SpawnEnemy>(e)) SetupSpawner(f, *spawner, d.IndexPrototype, static_cast<byte>(*kind));
    SetupDefault(f, e, d);
    SetHealth(f, e, Stat(enemy.HPCounstruct, level));
    return;
  }

  // Enemy walls, from the level's set of wall templates.
  const i32* set = TableAt(enemy.WallTriggers, level);
  // Two steps of lookup: the level gives the number of a wall set, and IndexPrototype picks the
  // piece within that set.
  const WallPrototype* walls = set ? TableAt(map.WallPrototypes, *set) : nullptr;
  const auto* prototype = walls ? TableAt(walls->WallPrototypes, d.IndexPrototype) : nullptr;
  if (!prototype) return;
  EntityHandle e = f.Create(prototype->Id);
  SetupDefault(f, e, d);
  if (!f.Has<HealthComp>(e)) return;
  SetUpBuildingAttack(f, e, map, d);
  const auto* marks = f.Get<WallBaseComp>(e);
  // Without the IsEnemyWall mark the entity stays on the map with the health of its prototype.
  if (!marks || !marks->IsEnemyWall) return;
  SetHealth(f, e, Stat(enemy.WallHP, level));
  if (!marks->IsEnemyWallAttack) return;
  if (auto* attack = f.Get<AttackComp>(e)) attack->AttackConfig = d.AttackConfig;
  const Fixed* range = Stat(enemy.AttackRange, level);
  SetAttack(f, e, Stat(enemy.WallDamages, level), range, range, Stat(enemy.AttackSpeed, level));
}

}  // namespace

// Needs the player record and both stat tables; if one is missing, nothing is created, not even
// the boss.
void CreateMap(Frame& f, const MapEnemyConfig& map) {
  const RuntimePlayer* player = Player(f);
  const auto* own = f.FindAsset<FountainDataConfig>(map.FoutainConfig.Id);
  const auto* enemy = f.FindAsset<FountainEnemyDataConfig>(map.FoutainEnemyConfig.Id);
  if (!player || !own || !enemy) return;
  for (const SpawnData& d : map.Data) {
    // Type NONE marks a unit; every other type is treated as a building.
    if (d.Type == TypeSpawnData::NONE)
      PlaceUnit(f, map, d);
    else
      PlaceBuilding(f, map, d, *own, *enemy, player->LevelBase, player->Level);
  }
  // Runs after the placements, so a boss created here replaces one that PlaceUnit stored in
  // game.Boss.
  InitBoss(f, map);
}

void SetupDefault(Frame& f, EntityHandle e, const SpawnData& d) {
  if (auto* collider = f.Get<PhysicsCollider3D>(e)) collider->Layer = d.Layer;
  if (auto* transform = f.Get<Transform3D>(e)) {
    // The position must be set first, because the cost goes on the grid cells under the transform.
    Place(f, e, d);
    FlowFieldsHelper::IncreaseCost(f, e, *transform);
  }
  if (auto* health = f.Get<HealthComp>(e)) {
    // An entity with health gets its effect list here; the base death handler frees it again.
    GiveEffectList(f, e);
    health->HeathConfig = d.HeathConfig;
    health->clan = Clan::BUILDING;
    health->TeamID = d.TeamID;
  }
}

void InitBoss(Frame& f, const MapEnemyConfig& map) {
  GameController& game = Game(f);
  const RuntimeConfig& match = Match(f);
  // The battleground mode gets no boss from here; there game.Boss can come from a placement marked
  // IsBoss.
  if (game.MapMode == MapMode::BattleGround) return;
  const auto* boss = f.FindAsset<TroopStatsDataConfig>(match.BossConfig.Id);
  const auto* prototype = boss ? TableAt(boss->Troop, 0) : nullptr;
  if (!prototype) return;
  EntityHandle e = f.Create(prototype->Id);
  if (e.IsNone()) return;
  game.Boss = e;
  InitEnemy(f, *boss, e, map.MultiStatBoss, RefTo(match.GetHealthConfigByType(f, HealthCompConfig::BOSS)));
  if (auto* health = f.Get<HealthComp>(e)) health->TeamID = TeamID::BOSS;
  if (auto* transform = f.Get<Transform3D>(e)) {
    transform->Position = map.BossSpawnPos;
    // Facing depends on where the boss stands, so this follows the position.
    transform->LookAt(FixedVector3::Zero());
  }
  // Both positions get the same target, so the default position is the boss's goal and not its
  // spawn point.
  if (auto* move = f.Get<MoveComp>(e)) move->MovePosition = move->DefaultPosition = map.BossTargetPos;
  HFSMHelper::SetupHFSM(f, e, match.HFSMRootBoss);
}

}  // namespace Sim
