// The skill config base: its default steps and the effect operations every skill applies
// its effect lists with (the taker first, the giver second).
#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/combat/skills/AreaSkillConfigs.h"
#include "simulation/schema/config/AttackLogicConfig.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

void SkillDataConfig::ActiveSkill(Frame&, EntityHandle, SkillFieldsInfoComp& skillComp) const {
  skillComp.StepSkill = StepSkill::ACTIVE_SKILL;
}
// A skill that keeps this default does not end itself from its update.
void SkillDataConfig::UpdateSkill(Frame&, EntityHandle, SkillFieldsInfoComp&) const {}
void SkillDataConfig::DeActiveSkill(Frame& f, EntityHandle skillEntityRef, SkillFieldsInfoComp&) const {
  // Callers make this their last step, because skillComp belongs to the entity destroyed here.
  f.Destroy(skillEntityRef);
}

void SkillDataConfig::ApplyCastingEffect(Frame& f, EntityHandle EntityTake, EntityHandle skillEntityRef) const {
  // An effect with no type or no positive duration counts as not configured. The taker is also
  // passed as the giver.
  if (CastingEffect.type == AttrEffectType::NONE || CastingEffect.expireTime <= Fixed::Zero()) return;
  ApplyEffectByConfig(f, EntityTake, EntityTake, skillEntityRef, CastingEffect);
}

void SkillDataConfig::ApplyEffectByConfig(Frame& f, EntityHandle EntityTake, EntityHandle EntityGive,
                                          EntityHandle skillEntityRef,
                                          const SkillEffectDataConfig& effectConfig) const {
  // The other effect operations all end up here, so this one test covers them. ApplyEffect takes
  // the config before the skill entity, the reverse of this method's order.
  if (f.Has<AttrEffectController>(EntityTake))
    AttrEffectController::ApplyEffect(f, EntityTake, EntityGive, effectConfig, skillEntityRef);
}

namespace {
void ApplyAll(const SkillDataConfig& skill, Frame& f, EntityHandle take, EntityHandle give, EntityHandle skillEntity,
              const List<SkillEffectDataConfig>& entries) {
  // Entries run in list order and the taker is tested again for each, so once an entry costs it
  // the controller, the rest do nothing.
  for (const SkillEffectDataConfig& entry : entries) skill.ApplyEffectByConfig(f, take, give, skillEntity, entry);
}
}  // namespace

void SkillDataConfig::ApplyEffectForEnemy(Frame& f, EntityHandle EntityTake, EntityHandle EntityGive,
                                          EntityHandle skillEntityRef) const {
  // Nothing here checks sides: the method picks the list, and the caller must pick a fitting
  // taker.
  ApplyAll(*this, f, EntityTake, EntityGive, skillEntityRef, effectDataForEnemy);
}

void SkillDataConfig::ApplyEffectForAlly(Frame& f, EntityHandle EntityTake, EntityHandle EntityGive,
                                         EntityHandle skillEntityRef) const {
  ApplyAll(*this, f, EntityTake, EntityGive, skillEntityRef, effectDataForMine);
}

void SkillDataConfig::ApplyEffectUpgrade(Frame& f, EntityHandle EntityTake, EntityHandle EntityGive,
                                         EntityHandle SkillEntityRef) const {
  const TroopStats* stats = f.Get<TroopStats>(EntityGive);
  // The star is a direct index and is not clamped: with three entries, stars 0 to 2 use their own
  // list and star 3 gets nothing. A giver without TroopStats, such as one already gone, gives
  // nothing either.
  if (!stats || stats->Star >= EffectDataUpgrade.size()) return;
  ApplyAll(*this, f, EntityTake, EntityGive, SkillEntityRef, EffectDataUpgrade[stats->Star].EffectByIndex);
}

}  // namespace Sim
