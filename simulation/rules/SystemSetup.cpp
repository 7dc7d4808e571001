#include "simulation/rules/SystemSetup.h"

#include "platform/sim/Physics3D.h"
#include "simulation/combat/ai/HFSMHelper.h"
#include "simulation/combat/attack/AttackSystem.h"
#include "simulation/combat/effects/AttrSystem.h"
#include "simulation/combat/skills/SkillSystem.h"
#include "simulation/rules/flowfield/FlowFieldSteeringSystem.h"
#include "simulation/rules/flowfield/FlowFieldSystem.h"
#include "simulation/rules/flowfield/OverlapFlowFieldsSystemQuery.h"
#include "simulation/rules/systems/CommandSystem.h"
#include "simulation/rules/systems/GameSystem.h"
#include "simulation/rules/systems/TroopSystem.h"

namespace Sim {

std::vector<std::unique_ptr<SystemBase>> SystemSetup::CreateSystems(const RuntimeConfig&, const SimulationConfig*) {
  std::vector<std::unique_ptr<SystemBase>> systems;
  systems.push_back(std::make_unique<CullingSystem3D>());
  systems.push_back(std::make_unique<OverlapFlowFieldsSystemQuery>());
  systems.push_back(std::make_unique<PhysicsSystem3D>());
  systems.push_back(std::make_unique<EntityPrototypeSystem>());
  systems.push_back(std::make_unique<GameSystem>());
  systems.push_back(std::make_unique<TroopSystem>());
  systems.push_back(std::make_unique<CommandSystem>());
  systems.push_back(std::make_unique<HFSMSystem>());
  systems.push_back(std::make_unique<SkillSystem>());
  systems.push_back(std::make_unique<AttackSystem>());
  systems.push_back(std::make_unique<FlowFieldSystem>());
  systems.push_back(std::make_unique<FlowFieldSteeringSystem>());
  systems.push_back(std::make_unique<AttrSystem>());
  return systems;
}

}  // namespace Sim
