// Config classes of projectiles, buff, aura, attack-count and re-cast skills, and the player's skills.
#include "content/loader/AssetClasses.h"
#include "simulation/combat/playerskills/PlayerSkills.h"
#include "simulation/combat/skills/buff/BuffSkills.h"
#include "simulation/combat/skills/recast/RecastSkills.h"
#include "simulation/ConfigClasses.h"

namespace Content {

// The order of these lines has no effect, since the table is a map keyed by SchemaName. A class
// missing from it makes ReadEnvelope refuse a file that names it.
void AddRangedConfigClasses(AssetClassTable& table) {
  // Projectiles and the skills that launch them.
  AddConfigClass<Sim::SimpleProjectileRaycast>(table);
  // A file's class is matched by its exact name, so a listed base does not cover the classes
  // derived from it. Each needs its own line, and ReadConfigFields then reads the base's fields
  // before the class's own.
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
  // AddConfigClass stops the build if a class merely inherits its field list, so a new class must
  // declare one before it is added here.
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
  // Files must use the SchemaName text, so changing that name also means changing the files.
  AddConfigClass<Sim::EarthQuakePlayerSkill>(table);
  AddConfigClass<Sim::HellFlamePlayerSkill>(table);
  AddConfigClass<Sim::MoraleUpUtilSkill>(table);
  AddConfigClass<Sim::MultiGoldUtilSkill>(table);
}

}  // namespace Content
