#include "platform/sim/Frame.h"
#include "simulation/combat/playerskills/PlayerSkills.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

// Every troop of the player's side on the field now, wherever the player tapped.
void MoraleUpUtilSkill::ActiveSkill(Frame& f, EntityHandle skillEntity, SkillFieldsInfoComp& skill) const {
  for (auto [troop, stats, collider] : f.Filter<TroopStats, PhysicsCollider3D>()) {
    if ((int32_t{1} << (collider->Layer & 31)) == Constant::LayerAlly) ApplyEffectForAlly(f, troop, troop, skillEntity);
  }
  DeActiveSkill(f, skillEntity, skill);
}

}  // namespace Sim
