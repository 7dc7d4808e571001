#pragma once
// The actions the agents' state-machine graphs run on entering, updating and leaving states.
#include "platform/hfsm/HFSMNodes.h"

namespace Sim {

#define SIM_AGENT_ACTION(Name)                                 \
  class Name : public HFSMAction {                             \
   public:                                                     \
    void Update(Frame& f, EntityHandle agent) const override;  \
  };

SIM_AGENT_ACTION(FindTarget)
SIM_AGENT_ACTION(EnemyFindTarget)
SIM_AGENT_ACTION(OrderAttack)
SIM_AGENT_ACTION(SetTargetNavMeshAction)
SIM_AGENT_ACTION(AttackAction)
SIM_AGENT_ACTION(SetPositionNavMeshAction)
SIM_AGENT_ACTION(ResetMoveState)
SIM_AGENT_ACTION(ChangeToDefaultTarget)

#undef SIM_AGENT_ACTION

}  // namespace Sim
