/*
 * Builds the tick's system list, where the position in the vector is the order of execution; the
 * caller owns the systems. Queries are registered at 1, answered by physics at 2 and read by
 * systems further down. Moving an entry changes both what data it finds and when it receives
 * signals.
 */
#include "simulation/rules/SystemSetup.h"

#include "platform/sim/Physics3D.h"
#include "simulation/combat/ai/HFSMHelper.h"
#include "simulation/combat/attack/AttackSystem.h"
#include "simulation/combat/effects/AttrSystem.h"
#include "simulation/combat/skills/SkillSystem.h"
#include "simulation/flowfield/FlowFieldSteeringSystem.h"
#include "simulation/flowfield/FlowFieldSystem.h"
#include "simulation/flowfield/OverlapFlowFieldsSystemQuery.h"
#include "simulation/rules/systems/CommandSystem.h"
#include "simulation/rules/systems/GameSystem.h"
#include "simulation/rules/systems/TroopSystem.h"

namespace Sim {

std::vector<std::unique_ptr<SystemBase>> SystemSetup::CreateSystems(const RuntimeConfig&, const SimulationConfig*) {
  std::vector<std::unique_ptr<SystemBase>> systems;
  systems.push_back(std::make_unique<CullingSystem3D>());               // 0
  // Must stay ahead of PhysicsSystem3D: queries added after it would have no answers when steering
  // at 11 looks for them in the same tick.
  systems.push_back(std::make_unique<OverlapFlowFieldsSystemQuery>());  // 1
  systems.push_back(std::make_unique<PhysicsSystem3D>());               // 2
  systems.push_back(std::make_unique<EntityPrototypeSystem>());         // 3
  systems.push_back(std::make_unique<GameSystem>());                    // 4
  systems.push_back(std::make_unique<TroopSystem>());                   // 5
  systems.push_back(std::make_unique<CommandSystem>());                 // 6
  // StopBattlefield disables this system, AttackSystem and FlowFieldSteeringSystem by type, so
  // their index doesn't matter to it.
  systems.push_back(std::make_unique<HFSMSystem>());                    // 7
  systems.push_back(std::make_unique<SkillSystem>());                   // 8
  systems.push_back(std::make_unique<AttackSystem>());                  // 9
  systems.push_back(std::make_unique<FlowFieldSystem>());               // 10
  systems.push_back(std::make_unique<FlowFieldSteeringSystem>());       // 11
  systems.push_back(std::make_unique<AttrSystem>());                    // 12
  return systems;
}

}  // namespace Sim
