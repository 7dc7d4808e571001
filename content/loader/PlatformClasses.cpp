// Asset classes of the platform layers: simulation settings and state-machine graphs.
#include "content/loader/AssetClasses.h"
#include "platform/hfsm/HFSMGraph.h"
#include "platform/hfsm/HFSMNodes.h"
#include "platform/sim/SimulationConfig.h"

namespace Content {

namespace {

// Builds a field descriptor, deducing Owner and T from the member pointer so the calls below need
// not spell either type. The name is typed separately from the pointer and the compiler does not
// check that the two agree.
template <class Owner, class T>
constexpr Sim::Field<Owner, T> F(std::string_view name, T Owner::*member) {
  return {name, member, -1};
}

}  // namespace

// The field lists are written out by hand, so a member added to one of these classes is not
// registered until it is listed here too.
void AddPlatformClasses(AssetClassTable& table) {
  AddClassWithFields<Sim::SimulationConfig>(table, "SimulationConfig",
                                            std::tuple{F("EntityCapacity", &Sim::SimulationConfig::EntityCapacity)});
  AddClassWithFields<Sim::HFSMRoot>(
      table, "HFSMRoot",
      std::tuple{F("InitialState", &Sim::HFSMRoot::InitialState), F("StatesLinks", &Sim::HFSMRoot::StatesLinks)});
  AddClassWithFields<Sim::HFSMState>(
      table, "HFSMState",
      std::tuple{F("Parent", &Sim::HFSMState::Parent), F("ChildrenLinks", &Sim::HFSMState::ChildrenLinks),
                 F("OnEnterLinks", &Sim::HFSMState::OnEnterLinks), F("OnUpdateLinks", &Sim::HFSMState::OnUpdateLinks),
                 F("OnExitLinks", &Sim::HFSMState::OnExitLinks), F("Transitions", &Sim::HFSMState::Transitions)});
  AddClassWithFields<Sim::AndDecision>(table, "AndDecision", std::tuple{F("Decisions", &Sim::AndDecision::Decisions)});
  AddClassWithFields<Sim::OrDecision>(table, "OrDecision", std::tuple{F("Decisions", &Sim::OrDecision::Decisions)});
  AddClassWithFields<Sim::NotDecision>(table, "NotDecision", std::tuple{F("Decision", &Sim::NotDecision::Decision)});
  // The empty tuple registers this class with no fields.
  AddClassWithFields<Sim::TrueDecision>(table, "TrueDecision", std::tuple{});
}

}  // namespace Content
