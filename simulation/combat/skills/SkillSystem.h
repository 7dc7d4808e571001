#pragma once
// Turns casts into skill entities, activates them when their cast is done, and updates
// every working skill (then every projectile) once per tick.
#include "platform/sim/Systems.h"
#include "simulation/schema/Signals.h"

namespace Sim {

class SkillSystem : public TickSystem,
                    public ISignalOnAttackCompCastSkill,
                    public ISignalOnDoneCastSkill,
                    public ISignalOnPlayerCastSkill {
 public:
  // Casts nested inside casts (a passive whose skill strikes at once, whose hit fires the next
  // passive...) stop at this depth, so a chain of hooks can never overflow the stack.
  static constexpr int MaxNestedCasts = 8;

  void Update(Frame& f) override;
  void OnAttackCompCastSkill(Frame& f, EntityHandle owner, const SkillDataConfig& skilldata, EntityHandle target,
                             Fixed Damage, bool32 IsPassive, PassiveType type) override;
  void OnDoneCastSkill(Frame& f, EntityHandle troop, EntityHandle skillEntityref, bool32 IsPassive) override;
  void OnPlayerCastSkill(Frame& f, const SkillDataConfig& skilldata, FixedVector3 FirePos, Fixed Damage) override;
};

}  // namespace Sim
