/*
 * Translates between the tutorial's enum values and their names. Each table is expanded from the
 * same X list as its enum, so a new entry in the header appears here without further work. Lookups
 * scan the table from the front.
 */
#include "app/tutorial/TutorialStep.h"

#include <utility>

namespace {

// Type is resolved where the macro is expanded, so each table needs its own namespace with its own
// alias.
#define TUTORIAL_ENUM_ENTRY_(name, value) {#name, Type::name},

// The match is exact, including case; a missing name gives nullopt, so callers can tell it from
// NONE.
template <class Type, std::size_t N>
std::optional<Type> Named(const std::pair<std::string_view, Type> (&table)[N], std::string_view name) {
  for (const auto& [entry, value] : table)
    if (entry == name) return value;
  return std::nullopt;
}

namespace StepTable {
using Type = TUTORIAL_STEP_TYPE;
constexpr std::pair<std::string_view, Type> Entries[] = {TUTORIAL_STEP_TYPES(TUTORIAL_ENUM_ENTRY_)};
}  // namespace StepTable
namespace ObjectTable {
using Type = TutorialObjectType;
constexpr std::pair<std::string_view, Type> Entries[] = {TUTORIAL_OBJECT_TYPES(TUTORIAL_ENUM_ENTRY_)};
}  // namespace ObjectTable
namespace MissionTable {
using Type = TUTORIAL_MISSION_TYPE;
constexpr std::pair<std::string_view, Type> Entries[] = {TUTORIAL_MISSION_TYPES(TUTORIAL_ENUM_ENTRY_)};
}  // namespace MissionTable

#undef TUTORIAL_ENUM_ENTRY_

}  // namespace

std::string_view NameOf(TUTORIAL_STEP_TYPE value) {
  for (const auto& [name, entry] : StepTable::Entries)
    if (entry == value) return name;
  // A number outside the list gives an empty name.
  return {};
}

std::optional<TUTORIAL_STEP_TYPE> StepTypeNamed(std::string_view name) { return Named(StepTable::Entries, name); }
std::optional<TutorialObjectType> ObjectTypeNamed(std::string_view name) { return Named(ObjectTable::Entries, name); }
std::optional<TUTORIAL_MISSION_TYPE> MissionTypeNamed(std::string_view name) {
  return Named(MissionTable::Entries, name);
}
