/*
 * Turns skill words from the content files into enum values and back, and finds a skill in the
 * loaded list. Each enum has one constant table of text and value pairs, so a new enumerator needs
 * a row here before a file can name it.
 */
#include "content/loader/tables/SkillConfig.h"

#include <array>
#include <utility>

namespace {

// Matches the whole text, case included, so "press" does not find "PRESS". out is written only on
// a match and keeps the caller's value after false.
template <class E, size_t N>
bool ParseName(const std::array<std::pair<std::string_view, E>, N>& names, std::string_view text, E& out) {
  for (const auto& [t, n] : names)
    if (t == text) {
      out = n;
      return true;
    }
  return false;
}

constexpr std::array<std::pair<std::string_view, UltiName>, 6> UltiNames = {{
    {"ATTACK_POWER_UP", UltiName::ATTACK_POWER_UP},
    {"FAST_MOVE", UltiName::FAST_MOVE},
    {"FAST_WORK", UltiName::FAST_WORK},
    {"THUNDER_STORM", UltiName::THUNDER_STORM},
    {"HELL_FRAME", UltiName::HELL_FRAME},
    {"EARTH_QUAKE", UltiName::EARTH_QUAKE},
}};
constexpr std::array<std::pair<std::string_view, SkillType>, 3> TypeNames = {
    {{"SUPPORT", SkillType::SUPPORT}, {"BUFF", SkillType::BUFF}, {"ATTACK", SkillType::ATTACK}}};
constexpr std::array<std::pair<std::string_view, SkillRarity>, 3> RarityNames = {
    {{"COMMON", SkillRarity::COMMON}, {"EPIC", SkillRarity::EPIC}, {"LEGENDARY", SkillRarity::LEGENDARY}}};
constexpr std::array<std::pair<std::string_view, TypeUsingSkill>, 2> UseNames = {
    {{"PRESS", TypeUsingSkill::PRESS}, {"DRAG", TypeUsingSkill::DRAG}}};

}  // namespace

bool ParseUltiName(std::string_view text, UltiName& name) { return ParseName(UltiNames, text, name); }
// Searches the parsing table by value; a value without a row gives an empty view.
std::string_view UltiNameText(UltiName name) {
  for (const auto& [t, n] : UltiNames)
    if (n == name) return t;
  return {};
}
bool ParseSkillType(std::string_view text, SkillType& type) { return ParseName(TypeNames, text, type); }
bool ParseSkillRarity(std::string_view text, SkillRarity& rarity) { return ParseName(RarityNames, text, rarity); }
bool ParseTypeUsingSkill(std::string_view text, TypeUsingSkill& use) { return ParseName(UseNames, text, use); }

// The pointer leads into Skills, so it must not be kept across changes to that list.
const SkillContain* SkillConfig::GetSkillByName(UltiName name) const {
  for (const SkillContain& s : Skills)
    if (s.NameSkill == name) return &s;
  return nullptr;
}
