// The nodes of the agents' state machines.
#include "content/loader/AssetClasses.h"
#include "simulation/combat/ai/Actions.h"
#include "simulation/combat/ai/Decisions.h"

namespace Content {

void AddAgentConfigClasses(AssetClassTable& table) {
#define SIM_ADD_CONFIG_CLASS_(Class) AddConfigClass<Sim::Class>(table);
  SIM_AGENT_DECISION_CLASSES(SIM_ADD_CONFIG_CLASS_)
  SIM_AGENT_ACTION_CLASSES(SIM_ADD_CONFIG_CLASS_)
#undef SIM_ADD_CONFIG_CLASS_
}

}  // namespace Content
