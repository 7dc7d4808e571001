/*
 * Fires a projectile when a skill is activated, leaving its flight to the projectile pass. The
 * plain skill fires one configured bullet and then counts down its own lifetime; the passive one
 * picks the bullet by the owner's star.
 */
#include "platform/sim/Frame.h"
#include "simulation/combat/projectiles/ProjectileDataConfig.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

void ProjectileSkillConfig::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  // If the asset is not found, no projectile is made, but the skill still becomes active.
  if (const ProjectileDataConfig* bullet = f.FindAsset(BulletData)) bullet->SetupProjectile(f, skillEntity);
  SkillDataConfig::ActiveSkill(f, skillEntity, skill);
}

// The skill entity has to outlive its projectiles' flight: they are removed with it.
void ProjectileSkillConfig::UpdateSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  skill.CoolDown(f, skillEntity, ActivationTime);
}

void ProjectileSkillPassiveConfig::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  if (const TroopStats* stats = f.Get<TroopStats>(skill.Owner)) {
    AssetRefProjectileDataConfig bullet = stats->Star == 0 ? BulletData : BulletForStar(stats->Star);
    if (const ProjectileDataConfig* config = f.FindAsset(bullet)) config->SetupProjectile(f, skillEntity);
  }
  skill.StepSkill = StepSkill::ACTIVE_SKILL;
}

AssetRefProjectileDataConfig ProjectileSkillPassiveConfig::BulletForStar(byte star) const {
  if (BulletPassiveDatas.empty()) return BulletData;
  // Star 1 takes entry 0; with three entries, star 5 gives min(4, 2) and takes the last one.
  size_t index = std::min<size_t>(star - 1u, BulletPassiveDatas.size() - 1);
  return BulletPassiveDatas[index];
}

}  // namespace Sim
