// Config classes of attacks, melee and area skills, and effects.
#include "content/loader/AssetClasses.h"
#include "simulation/combat/effects/EffectCatalogue.h"
#include "simulation/combat/skills/AreaSkillConfigs.h"
#include "simulation/ConfigClasses.h"

namespace Content {

// Entries are keyed by the class's SchemaName, and a second entry under the same name would
// replace the first without an error.
void AddCombatConfigClasses(AssetClassTable& table) {
// Takes a bare class name and adds Sim::, the form the two class lists below expect. A class added
// to those lists is registered here with no further edit.
#define SIM_ADD_CONFIG_CLASS_(Class) AddConfigClass<Sim::Class>(table);
  AddConfigClass<Sim::SimpleAttackLogicConfig>(table);
  AddConfigClass<Sim::SimpleAttackConfigWithPassive>(table);
  AddConfigClass<Sim::AttackConfigControlByMaxCountAttackConfig>(table);
  AddConfigClass<Sim::AttackConfigControlByPassiveConfig>(table);
  AddConfigClass<Sim::AttackConfigPercentByPassiveConfig>(table);
  AddConfigClass<Sim::AttackConfigWithPassiveByStarConfig>(table);
  AddConfigClass<Sim::SimpleMeleeSkill>(table);
  AddConfigClass<Sim::SimpleDamageOverlapActiveSkill>(table);
  AddConfigClass<Sim::DamageUpdateOverLapSkill>(table);
  AddConfigClass<Sim::FakeProjectileConfig>(table);
  SIM_AREA_SKILL_CLASSES(SIM_ADD_CONFIG_CLASS_)
  SIM_EFFECT_CLASSES(SIM_ADD_CONFIG_CLASS_)
#undef SIM_ADD_CONFIG_CLASS_
}

}  // namespace Content
