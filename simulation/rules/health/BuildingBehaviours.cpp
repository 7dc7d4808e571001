// Health behaviours of buildings: the player's constructions, enemy constructions, bases, walls.
#include "simulation/rules/battle/BattleRecord.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/health/HealthIntake.h"
#include "simulation/rules/common/Tables.h"
#include "simulation/rules/constructions/ArmyCap.h"
#include "simulation/rules/health/HealthSteps.h"

namespace Sim {

void HeathCompConfigConstruct::OnEntityDie(Frame& f, EntityHandle entity) const {
  HeathCompConfig::OnEntityDie(f, entity);
  auto* construction = f.Get<ConstructorComp>(entity);
  // Without its config asset the construction skips the cap, squad and list steps, but its ground
  // is still released below.
  if (construction && f.FindAsset<ConstructorDataConfig>(construction->ConstructorConfigData.Id)) {
    GameController& game = Game(f);
    // Takes back what SpawnConstructorCommand added. The sum is worked out afresh, so it only
    // balances while TroopConfigData and MaxTroop keep the values they had at the build.
    game.MaxTroops -= ArmyCapOf(f, *construction);
    // The squad fights on as ordered attackers that no longer count against any construction.
    for (EntityHandle troop : f.ResolveList(construction->Allies)) {
      // Each component is fetched and tested separately, so a list entry that lacks one still gets
      // the other changes.
      if (auto* stats = f.Get<TroopStats>(troop)) stats->ConstructorRef = EntityHandle::None();
      if (auto* attack = f.Get<AttackComp>(troop)) {
        // OrderAttack is set and the two group flags are cleared in one assignment; other flags
        // stay as they were.
        attack->StateAttack = ClearFlag(SetFlag(attack->StateAttack, StateAttack::OrderAttack),
                                        StateAttack::AttackGroup | StateAttack::AttackByFlag);
        // Replaces the range the troop had until now.
        attack->attack.DetectedRange = DetectRangeWhenDestroy;
      }
      if (auto* move = f.Get<MoveComp>(troop)) {
        move->IsSetPosition = true;
        move->IsSetOrderPosition = true;
      }
    }
    // The list is freed only after the loop, which still reads the troops from it.
    f.FreeList(construction->Allies);
  }
  ReleaseGround(f, entity);
}

void HeathCompConfigEnemyConstruct::OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg,
                                                 EntityHandle entityTakeDamage) const {
  HeathCompConfig::OnTakeDamage(f, heath, realDmg, entityTakeDamage);
  // A hit here wakes only the enemies of the construction that was struck; a hit on the enemy base
  // wakes those of every spawner.
  WakeSpawnedEnemies(f, entityTakeDamage);
}

void HeathCompConfigEnemyConstruct::OnEntityDie(Frame& f, EntityHandle entity) const {
  HeathCompConfig::OnEntityDie(f, entity);
  // Only the list of handles is freed; the spawned enemies themselves are not touched here.
  if (auto* spawner = f.Get<SpawnEnemy>(entity)) f.FreeList(spawner->Enemies);
  ReleaseGround(f, entity);
  // The boss condition is looked at on each enemy construction's death, after its list and ground
  // have been released.
  BossMoveCondition(f);
}

void HeathCompConfigEnemyBase::OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg,
                                            EntityHandle entityTakeDamage) const {
  HeathCompConfig::OnTakeDamage(f, heath, realDmg, entityTakeDamage);
  // Goes over every entity with a SpawnEnemy component, whichever construction it belongs to.
  for (auto [e, spawner] : f.Filter<SpawnEnemy>()) {
    (void)spawner;
    WakeSpawnedEnemies(f, e);
  }
}

void HeathCompConfigEnemyBase::OnEntityDie(Frame& f, EntityHandle entity) const {
  HeathCompConfig::OnEntityDie(f, entity);
  // The fallen base is passed to the mode check before its ground is released.
  CheckModeState(f, entity);
  ReleaseGround(f, entity);
}

// A wall's death takes the same steps as an enemy base's, the mode check included, so a change to
// one order probably concerns both.
void HeathCompConfigWall::OnEntityDie(Frame& f, EntityHandle entity) const {
  HeathCompConfig::OnEntityDie(f, entity);
  CheckModeState(f, entity);
  ReleaseGround(f, entity);
}

}  // namespace Sim
