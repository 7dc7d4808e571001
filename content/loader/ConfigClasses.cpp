// The concrete config classes designers author, one line each. A class whose content
// files should load must be listed here.
#include "content/loader/AssetClasses.h"
#include "simulation/combat/ai/Actions.h"
#include "simulation/combat/ai/Decisions.h"
#include "simulation/combat/effects/EffectCatalogue.h"
#include "simulation/combat/skills/AreaSkillConfigs.h"
#include "simulation/schema/config/ConfigClasses.h"
// Ranged combat and the player's skills.
#include "simulation/combat/playerskills/PlayerSkills.h"
#include "simulation/combat/skills/buff/BuffSkills.h"
#include "simulation/combat/skills/recast/RecastSkills.h"

namespace Content {

void AddConfigClasses(AssetClassTable& table) {
  // Battle rules, waves, map.
  AddConfigClass<Sim::SimpleGameDataConfig>(table);
  AddConfigClass<Sim::GamedataTestConfig>(table);
  AddConfigClass<Sim::GoldMineDataConfig>(table);
  AddConfigClass<Sim::SimplePhaseDataConfig>(table);
  AddConfigClass<Sim::MapAsset>(table);
  AddConfigClass<Sim::FlowFieldsData>(table);
  AddConfigClass<Sim::SimpleMapEnemyConfig>(table);
  AddConfigClass<Sim::SimpleFountainDataConfig>(table);
  AddConfigClass<Sim::SimpleWallDataConfig>(table);
  AddConfigClass<Sim::SimpleFountainEnemyDataConfig>(table);
  AddConfigClass<Sim::WallDataConfig>(table);
  // Constructions, counters, troops, formations, health.
  AddConfigClass<Sim::SimpleConstructorStatDataConfig>(table);
  AddConfigClass<Sim::ConstructStatConfig>(table);
  AddConfigClass<Sim::SimpleConstructorConfig>(table);
  AddConfigClass<Sim::SimpleConterConfig>(table);
  AddConfigClass<Sim::TroopAllyConfig>(table);
  AddConfigClass<Sim::TroopEnemyConfig>(table);
  AddConfigClass<Sim::TroopPosSkillDataConfig>(table);
  AddConfigClass<Sim::SquareDeploy>(table);
  AddConfigClass<Sim::StaticPositionDeploy>(table);
  AddConfigClass<Sim::CircleDeploy>(table);
  AddConfigClass<Sim::EnemyDeploy>(table);
  AddConfigClass<Sim::HeathCompConfigTroop>(table);
  AddConfigClass<Sim::HeathCompConfigTroopTutorial>(table);
  AddConfigClass<Sim::HeathCompConfigEnemy>(table);
  AddConfigClass<Sim::HeathCompConfigBoss>(table);
  AddConfigClass<Sim::HeathCompConfigBossTutorial>(table);
  AddConfigClass<Sim::HeathCompConfigConstruct>(table);
  AddConfigClass<Sim::HeathCompConfigEnemyConstruct>(table);
  AddConfigClass<Sim::HeathCompConfigEnemyBase>(table);
  AddConfigClass<Sim::HeathCompConfigWall>(table);
  // Attacks, skills, projectiles, effects.
  AddConfigClass<Sim::SimpleAttackLogicConfig>(table);
  AddConfigClass<Sim::SimpleAttackConfigWithPassive>(table);
  AddConfigClass<Sim::AttackConfigControlByMaxCountAttackConfig>(table);
  AddConfigClass<Sim::AttackConfigControlByPassiveConfig>(table);
  AddConfigClass<Sim::AttackConfigPercentByPassiveConfig>(table);
  AddConfigClass<Sim::AttackConfigWithPassiveByStarConfig>(table);
  AddConfigClass<Sim::SimpleMeleeSkill>(table);
  AddConfigClass<Sim::SimpleDamageOverlapActiveSkill>(table);
  AddConfigClass<Sim::FakeProjectileConfig>(table);
#define SIM_ADD_CONFIG_CLASS_(Class) AddConfigClass<Sim::Class>(table);
  SIM_AREA_SKILL_CLASSES(SIM_ADD_CONFIG_CLASS_)
  SIM_EFFECT_CLASSES(SIM_ADD_CONFIG_CLASS_)
  // The nodes of the agents' state machines.
  SIM_AGENT_DECISION_CLASSES(SIM_ADD_CONFIG_CLASS_)
  SIM_AGENT_ACTION_CLASSES(SIM_ADD_CONFIG_CLASS_)
#undef SIM_ADD_CONFIG_CLASS_
  AddConfigClass<Sim::SimpleTutorialConfig>(table);
  // Projectiles and the skills that launch them.
  AddConfigClass<Sim::SimpleProjectileRaycast>(table);
  AddConfigClass<Sim::ProjectileEffectRaycast>(table);
  AddConfigClass<Sim::SimpleProjectileOverlapDataConfig>(table);
  AddConfigClass<Sim::ProjectileOverlapEffect>(table);
  AddConfigClass<Sim::ProjectileOverlapWithAngle>(table);
  AddConfigClass<Sim::SimpleProjectileFollow>(table);
  AddConfigClass<Sim::ProjectileOverlapFollow>(table);
  AddConfigClass<Sim::SimpleProjectileSkill>(table);
  AddConfigClass<Sim::ProjectileSkillPassiveConfig>(table);
  // Buff, aura, conditional, attack-count and re-cast skills.
  AddConfigClass<Sim::SimpleActiveBuffWhenDoneCastHaveCoolDownSkill>(table);
  AddConfigClass<Sim::StarActiveBuffWhenDoneCastHaveCoolDownSkill>(table);
  AddConfigClass<Sim::UpdateBuffOverlapHaveCoolDownPassiveSkill>(table);
  AddConfigClass<Sim::BloodThirst>(table);
  AddConfigClass<Sim::BloodThirstOwner>(table);
  AddConfigClass<Sim::CounterPercentDmgSkill>(table);
  AddConfigClass<Sim::FocusFireConfig>(table);
  AddConfigClass<Sim::IncreaseCritWhenActiveSkill>(table);
  AddConfigClass<Sim::IncreaseOneHitWhenActiveSkill>(table);
  AddConfigClass<Sim::EffectToTargetAtmaxCountAttack>(table);
  AddConfigClass<Sim::HealingAngleKill>(table);
  AddConfigClass<Sim::IncreaseTriggetAtMaxCountAttack>(table);
  AddConfigClass<Sim::SimpleIncreaseTriggerSkill>(table);
  AddConfigClass<Sim::PercentIncreaseTriggerSkill>(table);
  AddConfigClass<Sim::ImmotalSkill>(table);
  // The player's skills.
  AddConfigClass<Sim::ThunderstormPlayerSkill>(table);
  AddConfigClass<Sim::EarthQuakePlayerSkill>(table);
  AddConfigClass<Sim::HellFlamePlayerSkill>(table);
  AddConfigClass<Sim::MoraleUpUtilSkill>(table);
  AddConfigClass<Sim::MultiGoldUtilSkill>(table);
}

}  // namespace Content
