/*
 * Thin glue over HFSM: a root reference that does not resolve skips Init silently, and each update
 * steps every entity carrying an HFSMAgent.
 */
#include "simulation/combat/ai/HFSMHelper.h"

#include "platform/hfsm/HFSM.h"
#include "platform/sim/Frame.h"

namespace Sim {

void HFSMHelper::SetupHFSM(Frame& f, EntityHandle e, AssetRef<HFSMRoot> hfsmRoot) {
  if (const HFSMRoot* root = f.FindAsset(hfsmRoot)) HFSM::Init(f, e, *root);
}

void HFSMSystem::Update(Frame& f) {
  for (auto [agent, machine] : f.Filter<HFSMAgent>()) HFSM::Update(f, agent);
}

}  // namespace Sim
