#pragma once
// The words of a battle script, "tick: verb key=value ...": each command's verb, its argument keys
// and the words of its named values. The one table the reader (tools/battle) and the writer (the
// front end's --commands) both spell scripts by.
//
//   state PLAY                                   the loading screen has hidden
//   pay 100                                      the price of a build or a purchase
//   build site=0 troop=NAME pos=x,y,z [deploy=0] [flag=x,y,z]
//   buy site=0 [star=0] [level=0]                a troop purchase for the construction on a site
//   flag site=0 pos=x,y,z                        the construction's rally flag
//   order attack|back|defend|upgrade             an army order, or the gold-mine upgrade
//   demolish site=0
//   cast skill=NAME pos=x,y,z                    a player skill
//   pause on|off
//   rally site=0 default=x,y,z | spawn=x,y,z    the screen wrote a rally position into the
//                                                frame (no command): made before the next tick
//   tutorial START_ATTACK                        the tutorial's script has reached a step (a name
//                                                of Sim::TutorialStep, or its number)
//   power 0.5                                    the tutorial's enemies grow weaker or stronger
//   spawn template=NAME health=NAME troop=NAME pos=x,y,z   an ally the tutorial sends in
//   base 2                                       at tick 0: the player's base level (no command)
#include <array>
#include <optional>
#include <string_view>

#include "simulation/schema/Enums.h"

namespace BattleScript::Words {

// Verbs.
inline constexpr std::string_view State = "state";
inline constexpr std::string_view Pay = "pay";
inline constexpr std::string_view Build = "build";
inline constexpr std::string_view Buy = "buy";
inline constexpr std::string_view Flag = "flag";
inline constexpr std::string_view Order = "order";
inline constexpr std::string_view Demolish = "demolish";
inline constexpr std::string_view Cast = "cast";
inline constexpr std::string_view Pause = "pause";
inline constexpr std::string_view Rally = "rally";
inline constexpr std::string_view Tutorial = "tutorial";
inline constexpr std::string_view Power = "power";
inline constexpr std::string_view Spawn = "spawn";
// Sets up the player record before the battle starts instead of sending a command.
inline constexpr std::string_view Base = "base";

// Argument keys.
inline constexpr std::string_view Site = "site";
inline constexpr std::string_view Troop = "troop";
inline constexpr std::string_view Pos = "pos";
inline constexpr std::string_view Deploy = "deploy";
inline constexpr std::string_view FlagPos = "flag";
inline constexpr std::string_view Star = "star";
inline constexpr std::string_view Level = "level";
inline constexpr std::string_view Skill = "skill";
inline constexpr std::string_view DefaultSpawnPos = "default";
inline constexpr std::string_view SpawnPos = "spawn";
inline constexpr std::string_view Template = "template";
inline constexpr std::string_view Health = "health";

template <class Value>
struct Named {
  std::string_view Word;
  Value Is;
};

inline constexpr std::array<Named<Sim::GameState>, 1> States = {{{"PLAY", Sim::GameState::PLAY}}};
inline constexpr std::array<Named<Sim::SuperCommandType>, 4> Orders = {
    {{"attack", Sim::SuperCommandType::Attack},
     {"back", Sim::SuperCommandType::BackToConstruct},
     {"defend", Sim::SuperCommandType::Defend},
     {"upgrade", Sim::SuperCommandType::UpgradeGoldMine}}};
inline constexpr std::array<Named<bool>, 2> PauseStates = {{{"on", true}, {"off", false}}};

// The value a word names in a table, or none.
template <class Value, size_t N>
std::optional<Value> ValueOf(const std::array<Named<Value>, N>& table, std::string_view word) {
  for (const Named<Value>& entry : table)
    if (entry.Word == word) return entry.Is;
  return std::nullopt;
}

// The word of a value in a table, or none.
template <class Value, size_t N>
std::optional<std::string_view> WordOf(const std::array<Named<Value>, N>& table, Value value) {
  for (const Named<Value>& entry : table)
    if (entry.Is == value) return entry.Word;
  return std::nullopt;
}

}  // namespace BattleScript::Words
