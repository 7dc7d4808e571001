/*
 * Stops and restarts the battle by switching one fixed list of systems in the frame. Pausing and
 * resuming test the game state first, while LiftPause goes straight to the list. All three share
 * that list, so a system added to it is both stopped and started again.
 */
#include "simulation/rules/common/BattlePause.h"

#include "platform/sim/Physics3D.h"
#include "simulation/combat/ai/HFSMHelper.h"
#include "simulation/combat/attack/AttackSystem.h"
#include "simulation/combat/effects/AttrSystem.h"
#include "simulation/combat/skills/SkillSystem.h"
#include "simulation/flowfield/FlowFieldSteeringSystem.h"
#include "simulation/flowfield/FlowFieldSystem.h"
#include "simulation/flowfield/OverlapFlowFieldsSystemQuery.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/systems/GameSystem.h"

namespace Sim {
namespace {

// The fold expands to one enable or disable call per listed system, in the order they are listed.
template <class... Systems>
void Switch(Frame& f, bool on) {
  ((on ? f.SystemEnable<Systems>() : f.SystemDisable<Systems>()), ...);
}

void SwitchPausedSystems(Frame& f, bool on) {
  Switch<GameSystem, OverlapFlowFieldsSystemQuery, PhysicsSystem3D, HFSMSystem, SkillSystem, AttackSystem,
         FlowFieldSystem, FlowFieldSteeringSystem, AttrSystem>(f, on);
}

}  // namespace

void PauseBattle(Frame& f) {
  if (Game(f).GameState == GameState::PLAY) SwitchPausedSystems(f, false);
}

void ResumeBattle(Frame& f) {
  // A resume that arrives after GAME_OVER would otherwise switch the fighters back on.
  if (Game(f).GameState != GameState::GAME_OVER) SwitchPausedSystems(f, true);
}

void LiftPause(Frame& f) { SwitchPausedSystems(f, true); }

}  // namespace Sim
