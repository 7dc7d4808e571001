#pragma once
// The decisions the agents' state-machine graphs are built from. Each tests the agent it is
// asked about; the nodes work in any graph and any evaluation order.
#include "platform/hfsm/HFSMNodes.h"
#include "platform/sim/Fixed.h"
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

#define SIM_AGENT_DECISION(Name)                              \
  class Name : public HFSMDecision {                          \
   public:                                                    \
    SIM_CONFIG(Name, HFSMDecision, SIM_NO_FIELDS)             \
    bool Decide(Frame& f, EntityHandle agent) const override; \
  };

SIM_AGENT_DECISION(TargetExist)
SIM_AGENT_DECISION(ConstructorExist)
SIM_AGENT_DECISION(InRangeAttackDecision)
SIM_AGENT_DECISION(IsAttackByGroup)
SIM_AGENT_DECISION(IsTroopOrderAttack)
SIM_AGENT_DECISION(IsOrderAttack)
SIM_AGENT_DECISION(IsAttacking)
SIM_AGENT_DECISION(IsCanAttack)
SIM_AGENT_DECISION(IsHaveTargetPosition)
SIM_AGENT_DECISION(IsCastingSkill)
SIM_AGENT_DECISION(IsCanMove)
SIM_AGENT_DECISION(IsDeploy)
SIM_AGENT_DECISION(IsHavePosition)
SIM_AGENT_DECISION(IsMoving)
SIM_AGENT_DECISION(IsOrderPostion)
SIM_AGENT_DECISION(IsSetPosition)
SIM_AGENT_DECISION(IsStartMoving)
SIM_AGENT_DECISION(IsRepeat)
SIM_AGENT_DECISION(LastPhase)

#undef SIM_AGENT_DECISION

// Kept as authored: it answers false whatever the agent's health and its parameter.
#define SIM_CONFIG_FIELDS_HealthBelow(F) F(Fixed, health)
class HealthBelow : public HFSMDecision {
 public:
  SIM_CONFIG(HealthBelow, HFSMDecision, SIM_CONFIG_FIELDS_HealthBelow)
  HealthBelow() { health = Fixed::FromRaw(6553); }
  bool Decide(Frame& f, EntityHandle agent) const override;
};

// Every decision class of the game, for the content loader: X(Class).
#define SIM_AGENT_DECISION_CLASSES(X)                                                                                \
  X(TargetExist)                                                                                                     \
  X(ConstructorExist) X(InRangeAttackDecision) X(IsAttackByGroup) X(IsTroopOrderAttack) X(IsOrderAttack)             \
      X(IsAttacking) X(IsCanAttack) X(IsHaveTargetPosition) X(IsCastingSkill) X(IsCanMove) X(IsDeploy)               \
          X(IsHavePosition) X(IsMoving) X(IsOrderPostion) X(IsSetPosition) X(IsStartMoving) X(IsRepeat) X(LastPhase) \
              X(HealthBelow)

}  // namespace Sim
