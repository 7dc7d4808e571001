/*
 * Answers composite decisions by asking their parts through HFSM::Decide, which may lead into
 * further composites, so a decision must not contain itself.
 */
#include "platform/hfsm/HFSM.h"
#include "platform/hfsm/HFSMNodes.h"

namespace Sim {

bool AndDecision::Decide(Frame& f, EntityHandle agent) const {
  for (AssetRef<HFSMDecision> id : Decisions)
    if (!HFSM::Decide(f, agent, id)) return false;
  // An empty list answers true.
  return true;
}

bool OrDecision::Decide(Frame& f, EntityHandle agent) const {
  for (AssetRef<HFSMDecision> id : Decisions)
    if (HFSM::Decide(f, agent, id)) return true;
  // An empty list answers false.
  return false;
}

bool NotDecision::Decide(Frame& f, EntityHandle agent) const { return !HFSM::Decide(f, agent, Decision); }

bool TrueDecision::Decide(Frame&, EntityHandle) const { return true; }

}  // namespace Sim
