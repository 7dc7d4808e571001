// The base health behaviour and the behaviours of units: the player's troops, enemies, bosses.
#include "platform/sim/FixedMath.h"
#include "simulation/rules/battle/BattleEnd.h"
#include "simulation/rules/battle/BattleRecord.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/health/HealthIntake.h"
#include "simulation/rules/common/EffectList.h"
#include "simulation/rules/common/Tables.h"
#include "simulation/schema/config/GoldLimit.h"
#include "simulation/flowfield/FlowFieldsHelper.h"
#include "simulation/rules/health/HealthSteps.h"

namespace Sim {

// SubHP runs the after-hit hooks and can raise OnDeath, so the entity may be gone when it returns.
// Overrides that go on after this base call must look components up by handle again, not use
// heath.
void HeathCompConfig::OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg, EntityHandle entityTakeDamage) const {
  SubHP(f, heath, realDmg, entityTakeDamage);
  // Raised for a killing hit too; it carries just the handle, so it reads nothing from the entity
  // here.
  GameEvents::OnTroopTakeHit(f, entityTakeDamage);
}

// The death handler runs before OnDestroyEntity, while the components can still be read.
void HeathCompConfig::OnEntityDie(Frame& f, EntityHandle entity) const { FreeEffectList(f, entity); }

void HeathCompConfig::OnDestroyEntity(Frame& f, EntityHandle entity) const { f.Destroy(entity); }

void HeathCompConfigTroop::OnEntityDie(Frame& f, EntityHandle entity) const {
  HeathCompConfig::OnEntityDie(f, entity);
  FlowFieldsHelper::ReleaseHeldCell(f, entity);
  const auto* stats = f.Get<TroopStats>(entity);
  if (!stats) return;
  GameController& game = Game(f);
  // Gives the troop's population back, with a floor of zero: a total of 2 less a population of 3
  // becomes 0.
  if (const auto* troop = f.FindAsset<TroopStatsDataConfig>(stats->TroopConfig.Id))
    game.TotalTroops = std::max(0, game.TotalTroops - troop->Population);
  // The squad list and CurTroop both drop this troop, so army orders that walk Allies no longer
  // meet its handle.
  if (auto* construction = f.Get<ConstructorComp>(stats->ConstructorRef)) {
    f.ResolveList(construction->Allies).Remove(entity);
    if (construction->CurTroop > 0) --construction->CurTroop;
  }
}

void HeathCompConfigTroopTutorial::OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg,
                                                EntityHandle entityTakeDamage) const {
  // Anything that is neither on the enemy team nor a building takes the damage in full.
  if (heath.TeamID != TeamID::ENEMY && heath.clan != Clan::BUILDING) {
    HeathCompConfig::OnTakeDamage(f, heath, realDmg, entityTakeDamage);
    return;
  }
  // The tutorial's enemies and buildings lose ever less, and nothing below a tenth of their health.
  Fixed share = heath.MaxHealth.Raw == 0 ? Fixed::Zero() : FixedMath::Clamp01(heath.HealthValue / heath.MaxHealth);
  // The share is the health before this hit. Below the threshold the hit event still goes out, but
  // no health is lost and the after-hit hooks in SubHP do not run.
  if (share < Fixed::FromRaw(6553)) {
    GameEvents::OnTroopTakeHit(f, entityTakeDamage);
    return;
  }
  // At 50 of 100 health a hit of 40 takes 20, leaving 30; the next hit of 40 takes about 12.
  HeathCompConfig::OnTakeDamage(f, heath, realDmg * share, entityTakeDamage);
}

// Takes the dead unit off the DestroyEntity list that PlaceUnit fills; population and squad counts
// are not touched.
void HeathCompConfigTroopTutorial::OnEntityDie(Frame& f, EntityHandle entity) const {
  HeathCompConfig::OnEntityDie(f, entity);
  FlowFieldsHelper::ReleaseHeldCell(f, entity);
  if (const auto* tutorial = f.Get<TutorialComp>(Game(f).Tutorial))
    f.ResolveList(tutorial->DestroyEntity).Remove(entity);
}

void HeathCompConfigEnemy::OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg,
                                        EntityHandle entityTakeDamage) const {
  HeathCompConfig::OnTakeDamage(f, heath, realDmg, entityTakeDamage);
  // Any hit sets the enemy marching, even one that costs no health. The lookup by handle copes
  // with a hit that destroyed it.
  if (auto* move = f.Get<MoveComp>(entityTakeDamage)) move->IsStartMoving = true;
}

void HeathCompConfigEnemy::OnEntityDie(Frame& f, EntityHandle entity) const {
  HeathCompConfig::OnEntityDie(f, entity);
  FlowFieldsHelper::ReleaseHeldCell(f, entity);
  const auto* stats = f.Get<TroopStats>(entity);
  if (!stats) return;
  GameController& game = Game(f);
  const auto* enemy = f.FindAsset<TroopStatsDataConfig>(stats->TroopConfig.Id);
  const auto* rules = f.FindAsset<GameDataConfig>(game.GameData.Id);
  // Without a rules asset or a limit for the mine level the kill pays nothing, but it still counts
  // off TotalEnemies below.
  std::optional<int32_t> limit = rules ? GoldLimit(rules->GoldConfig, game.LevelGoldMine) : std::nullopt;
  // With gold 95, a limit of 100, Cost 40 and PercentCostDie 0.5, the kill pays 20 and gold
  // becomes 115; the next kill sets it to 100. The sum is made in 64 bits and clamped, so it
  // cannot wrap.
  if (enemy && limit) {
    // The reward is not capped: one kill may pass the limit; the next one sets the gold back to it.
    if (game.CurrentGold < *limit)
      game.CurrentGold = static_cast<i32>(std::clamp<int64_t>(
          int64_t{game.CurrentGold} + (Fixed::FromInt(enemy->Cost) * enemy->PercentCostDie).TruncateToInt(), INT32_MIN,
          INT32_MAX));
    else
      game.CurrentGold = *limit;
  }
  --game.TotalEnemies;
}

void HeathCompConfigBoss::OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg,
                                       EntityHandle entityTakeDamage) const {
  HeathCompConfig::OnTakeDamage(f, heath, realDmg, entityTakeDamage);
  // Fetched again because the base call may have destroyed the boss, which would leave heath
  // dangling.
  const auto* health = f.Get<HealthComp>(entityTakeDamage);
  // The zero test guards the division. This holds again on each later hit at or below HealthBelow,
  // so BossMoveCondition can be called many times in one battle.
  if (health && health->MaxHealth.Raw != 0 && health->HealthValue / health->MaxHealth <= HealthBelow)
    BossMoveCondition(f);
}

void HeathCompConfigBoss::OnEntityDie(Frame& f, EntityHandle entity) const {
  HeathCompConfig::OnEntityDie(f, entity);
  FlowFieldsHelper::ReleaseHeldCell(f, entity);
  // The boss's death wins the battle in defence mode; in other modes it just cleans up here.
  if (Game(f).MapMode == MapMode::Defense) EndBattle(f, GameResuilt::VICTORY);
}

// Leaves out the base call, so the effect list is kept: OnDestroyEntity below does not destroy
// this boss.
void HeathCompConfigBossTutorial::OnEntityDie(Frame& f, EntityHandle entity) const {
  FlowFieldsHelper::ReleaseHeldCell(f, entity);
}

void HeathCompConfigBossTutorial::OnDestroyEntity(Frame& f, EntityHandle entity) const {
  // The boss stays in the world after its death, marked as unable to take damage.
  if (auto* health = f.Get<HealthComp>(entity)) health->CantTakeDamage = true;
  auto* tutorial = f.Get<TutorialComp>(Game(f).Tutorial);
  if (!tutorial) return;
  tutorial->StepToDo = StepToDo::BOSS_DIE;
  EntityHandle boss = tutorial->BOSS;
  // The whole battlefield freezes, the player's troops included.
  for (auto [e, attack, move, agent] : f.Filter<AttackComp, MoveComp, HFSMAgent>()) {
    (void)agent;
    HFSM::Remove(f, e);
    MoveOps::StopMove(*move);
    attack->attack.IsAttacking = false;
    attack->Target = EntityHandle::None();
  }
  for (auto [e, health] : f.Filter<HealthComp>()) {
    // Spares the boss whatever its team, and everything not on the ENEMY team.
    if (health->TeamID != TeamID::ENEMY || e == boss) continue;
    // These enemies bypass OnEntityDie, so their effect lists are freed here before the destroy;
    // they pay no gold and do not lower TotalEnemies.
    FreeEffectList(f, e);
    f.Destroy(e);
  }
}

}  // namespace Sim
