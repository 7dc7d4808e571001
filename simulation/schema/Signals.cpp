/*
 * Turns each raise into one Frame::Signal call, passing a pointer to the interface's handler
 * method and then the arguments in that handler's order. The frame is not among those arguments
 * although every handler takes it first, so Signal has to supply it. This layer stores and checks
 * nothing: handles and amounts go on exactly as the caller gave them.
 */
#include "simulation/schema/Signals.h"

#include "platform/sim/Frame.h"

namespace Sim {

void GameSignals::InceaseCostCell(Frame& f, i16 cellIndex, EntityHandle entity) {
  f.Signal(&ISignalInceaseCostCell::InceaseCostCell, cellIndex, entity);
}

void GameSignals::DeceaseCostCell(Frame& f, i16 cellIndex, EntityHandle entity) {
  f.Signal(&ISignalDeceaseCostCell::DeceaseCostCell, cellIndex, entity);
}

// The two handles have the same type, so swapping taker and dealer would still compile and would
// reverse who was hurt.
void GameSignals::OnDamaged(Frame& f, Fixed damage, EntityHandle taker, EntityHandle dealer) {
  f.Signal(&ISignalOnDamaged::OnDamaged, damage, taker, dealer);
}

void GameSignals::OnDeath(Frame& f, EntityHandle e) { f.Signal(&ISignalOnDeath::OnDeath, e); }

void GameSignals::OnAttackCompCastSkill(Frame& f, EntityHandle troop, const SkillDataConfig& skilldata,
                                        EntityHandle target, Fixed damage, bool32 isPassive, PassiveType type) {
  f.Signal(&ISignalOnAttackCompCastSkill::OnAttackCompCastSkill, troop, skilldata, target, damage, isPassive, type);
}

void GameSignals::OnPlayerCastSkill(Frame& f, const SkillDataConfig& skilldata, FixedVector3 firePos, Fixed damage) {
  f.Signal(&ISignalOnPlayerCastSkill::OnPlayerCastSkill, skilldata, firePos, damage);
}

// Caster first, then the skill's entity; both are plain handles, so the compiler cannot catch a
// swap.
void GameSignals::OnDoneCastSkill(Frame& f, EntityHandle troop, EntityHandle skillEntityRef, bool32 isPassive) {
  f.Signal(&ISignalOnDoneCastSkill::OnDoneCastSkill, troop, skillEntityRef, isPassive);
}

void GameSignals::GameStateChange(Frame& f, GameState gameState) {
  f.Signal(&ISignalGameStateChange::GameStateChange, gameState);
}

}  // namespace Sim
