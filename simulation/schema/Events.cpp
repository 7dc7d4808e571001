/*
 * Builds each event record from its arguments and queues it on the given frame through RaiseEvent,
 * and maps event ids to their schema names. The functions keep no state of their own; only the
 * game state change looks at the frame first.
 */
#include "simulation/schema/Events.h"

#include <array>
#include <stdexcept>
#include <string>

#include "platform/sim/Frame.h"

namespace Sim {

std::string_view EventTypeName(int32_t eventID) {
  // Position is the event id, so the order must match the ids in the header: index 4 is
  // EventGameStateChange. Too few names would still compile and leave empty ones at the end.
  static constexpr std::array<std::string_view, EVENT_TYPE_COUNT> names{
      EventOnTroopTakeEffect::SchemaName, EventOnTroopTakeOffEffect::SchemaName, EventOnTroopTakeHit::SchemaName,
      EventOnDoPassiveSkill::SchemaName,  EventGameStateChange::SchemaName,      EventOnTriggerGold::SchemaName,
      EventOnNewEnemy::SchemaName};
  // Checked before the cast, since a negative id would turn into a huge index.
  if (eventID < 0 || eventID >= EVENT_TYPE_COUNT)
    throw std::out_of_range("eventID: no event kind has id " + std::to_string(eventID));
  return names[static_cast<size_t>(eventID)];
}

void GameEvents::OnTroopTakeEffect(Frame& f, FrontFxType fxType, EntityHandle taker) {
  f.RaiseEvent(EventOnTroopTakeEffect{fxType, taker});
}

void GameEvents::OnTroopTakeOffEffect(Frame& f, FrontFxType fxType, EntityHandle taker) {
  f.RaiseEvent(EventOnTroopTakeOffEffect{fxType, taker});
}

void GameEvents::OnTroopTakeHit(Frame& f, EntityHandle e) { f.RaiseEvent(EventOnTroopTakeHit{e}); }

void GameEvents::OnDoPassiveSkill(Frame& f, EntityHandle troop, PassiveType passiveType) {
  f.RaiseEvent(EventOnDoPassiveSkill{troop, passiveType});
}

bool GameEvents::GameStateChange(Frame& f, GameState gameState, GameResuilt resuilt) {
  if (f.IsPredicted()) return false;
  f.RaiseEvent(EventGameStateChange{gameState, resuilt});
  return true;
}

void GameEvents::OnTriggerGold(Frame& f, i16 total, ColorGoldTrigger color) {
  f.RaiseEvent(EventOnTriggerGold{total, color});
}

void GameEvents::OnNewEnemy(Frame& f, i16 enemy, EntityHandle e) { f.RaiseEvent(EventOnNewEnemy{enemy, e}); }

}  // namespace Sim
