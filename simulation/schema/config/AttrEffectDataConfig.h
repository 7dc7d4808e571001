#pragma once
// Attribute-effect configs: how an effect's value is worked out, applied and taken back.
#include "simulation/schema/config/SkillEffectDataConfig.h"

namespace Sim {

#define SIM_CONFIG_FIELDS_AttrEffectDataConfig(F) \
  F(EffectApplyType, applyType) F(AttrEffectType, type) F(AttrEffectGroup, group)
class AttrEffectDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(AttrEffectDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_AttrEffectDataConfig)

  // Effects are the same when their kinds are.
  virtual bool Equals(const AttrEffectDataConfig& other) const { return type == other.type; }
  // The value the effect applies: the entry's amount unless a kind works it out.
  virtual Fixed GetRealValue(Frame&, const SkillEffectDataConfig& skillEffectConfig, EntityHandle /*SkillEntityRef*/,
                             EntityHandle /*Taker*/, EntityHandle /*Give*/) const {
    return skillEffectConfig.amount;
  }
  virtual void ApplyEffectForPlayer(Frame&, EntityHandle /*entityGive*/, EntityHandle /*entityTake*/,
                                    Fixed /*value*/) const {}
  virtual void RemoveEffectForOwner(Frame&, EntityHandle /*entity*/, Fixed /*value*/) const {}
};

}  // namespace Sim
