#pragma once
// The decisions the agents' state-machine graphs are built from. Each tests the agent it is
// asked about; the nodes work in any graph and any evaluation order.
#include "platform/hfsm/HFSMNodes.h"
#include "platform/sim/Fixed.h"

namespace Sim {

#define SIM_AGENT_DECISION(Name)                                \
  class Name : public HFSMDecision {                            \
   public:                                                      \
    bool Decide(Frame& f, EntityHandle agent) const override;   \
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
class HealthBelow : public HFSMDecision {
 public:
  Fixed health = Fixed::FromRaw(6553);
  bool Decide(Frame& f, EntityHandle agent) const override;
};

}  // namespace Sim
