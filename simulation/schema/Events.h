#pragma once
// The seven events the simulation hands the front end, with their fixed ids. Each is
// raised through GameEvents during a tick and delivered by the runner after it.
#include <string_view>

#include "simulation/schema/Enums.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/Types.h"

namespace Sim {

class Frame;

inline constexpr int32_t EVENT_TYPE_COUNT = 7;
// The platform's event options word of each kind, and the parent id (no event has one).
inline constexpr int32_t EventOptionsDefault = 6;
inline constexpr int32_t EventOptionsFinalOnly = 7;
inline constexpr int32_t EventNoParent = -1;

#define SIM_EVENT_(Name, EventId, Options) \
  static constexpr int32_t Id = EventId;   \
  static constexpr int32_t OptionsWord = Options;

#define SIM_FIELDS_EventOnTroopTakeEffect(F) F(FrontFxType, FxType, 0) F(EntityHandle, taker, 1)
struct EventOnTroopTakeEffect {
  SIM_RECORD(EventOnTroopTakeEffect, 37, SIM_FIELDS_EventOnTroopTakeEffect)
  SIM_EVENT_(EventOnTroopTakeEffect, 0, EventOptionsDefault)
};

#define SIM_FIELDS_EventOnTroopTakeOffEffect(F) F(FrontFxType, FxType, 0) F(EntityHandle, taker, 1)
struct EventOnTroopTakeOffEffect {
  SIM_RECORD(EventOnTroopTakeOffEffect, 41, SIM_FIELDS_EventOnTroopTakeOffEffect)
  SIM_EVENT_(EventOnTroopTakeOffEffect, 1, EventOptionsDefault)
};

#define SIM_FIELDS_EventOnTroopTakeHit(F) F(EntityHandle, e, 0)
struct EventOnTroopTakeHit {
  SIM_RECORD(EventOnTroopTakeHit, 43, SIM_FIELDS_EventOnTroopTakeHit)
  SIM_EVENT_(EventOnTroopTakeHit, 2, EventOptionsDefault)
};

#define SIM_FIELDS_EventOnDoPassiveSkill(F) F(EntityHandle, troop, 0) F(PassiveType, PassiveType, 1)
struct EventOnDoPassiveSkill {
  SIM_RECORD(EventOnDoPassiveSkill, 47, SIM_FIELDS_EventOnDoPassiveSkill)
  SIM_EVENT_(EventOnDoPassiveSkill, 3, EventOptionsDefault)
};

// Only raised for frames that are not predicted.
#define SIM_FIELDS_EventGameStateChange(F) F(GameState, GameState, 0) F(GameResuilt, Resuilt, 1)
struct EventGameStateChange {
  SIM_RECORD(EventGameStateChange, 53, SIM_FIELDS_EventGameStateChange)
  SIM_EVENT_(EventGameStateChange, 4, EventOptionsFinalOnly)
};

// Total: the trigger's gold after the multiplier, before the gold limit.
#define SIM_FIELDS_EventOnTriggerGold(F) F(i16, Total, 0) F(ColorGoldTrigger, Color, 1)
struct EventOnTriggerGold {
  SIM_RECORD(EventOnTriggerGold, 59, SIM_FIELDS_EventOnTriggerGold)
  SIM_EVENT_(EventOnTriggerGold, 5, EventOptionsDefault)
};

#define SIM_FIELDS_EventOnNewEnemy(F) F(i16, Enemy, 0) F(EntityHandle, e, 1)
struct EventOnNewEnemy {
  SIM_RECORD(EventOnNewEnemy, 61, SIM_FIELDS_EventOnNewEnemy)
  SIM_EVENT_(EventOnNewEnemy, 6, EventOptionsDefault)
};

// The event kind's name for an id 0..6; throws std::out_of_range naming "eventID" otherwise.
std::string_view EventTypeName(int32_t eventID);

// Raising events: fills the record and queues it on the frame for the front end.
struct GameEvents {
  static void OnTroopTakeEffect(Frame& f, FrontFxType fxType, EntityHandle taker);
  static void OnTroopTakeOffEffect(Frame& f, FrontFxType fxType, EntityHandle taker);
  static void OnTroopTakeHit(Frame& f, EntityHandle e);
  static void OnDoPassiveSkill(Frame& f, EntityHandle troop, PassiveType passiveType);
  // Queues nothing, and answers false, for a predicted frame.
  static bool GameStateChange(Frame& f, GameState gameState, GameResuilt resuilt);
  static void OnTriggerGold(Frame& f, i16 total, ColorGoldTrigger color);
  static void OnNewEnemy(Frame& f, i16 enemy, EntityHandle e);
};

}  // namespace Sim
