#pragma once
// The actions the agents' state-machine graphs run on entering, updating and leaving states.
#include "platform/hfsm/HFSMNodes.h"
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

#define SIM_AGENT_ACTION(Name)                                \
  class Name : public HFSMAction {                            \
   public:                                                    \
    SIM_CONFIG(Name, HFSMAction, SIM_NO_FIELDS)               \
    void Update(Frame& f, EntityHandle agent) const override; \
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

// Every action class of the game, for the content loader: X(Class).
#define SIM_AGENT_ACTION_CLASSES(X)                                                                       \
  X(FindTarget)                                                                                           \
  X(EnemyFindTarget) X(OrderAttack) X(SetTargetNavMeshAction) X(AttackAction) X(SetPositionNavMeshAction) \
      X(ResetMoveState) X(ChangeToDefaultTarget)

}  // namespace Sim
