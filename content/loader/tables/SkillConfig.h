#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/Fixed.h"

enum class UltiName { ATTACK_POWER_UP, FAST_MOVE, FAST_WORK, THUNDER_STORM, HELL_FRAME, EARTH_QUAKE };
enum class SkillType { SUPPORT = 1, BUFF = 5, ATTACK = 10 };
enum class SkillRarity { COMMON = 0, EPIC = 1, LEGENDARY = 2 };
enum class TypeUsingSkill { PRESS = 0, DRAG = 1 };

// The name as written in content files; false when text names no skill.
bool ParseUltiName(std::string_view text, UltiName& name);
// The name as written in content files ("FAST_MOVE").
std::string_view UltiNameText(UltiName name);
bool ParseSkillType(std::string_view text, SkillType& type);
bool ParseSkillRarity(std::string_view text, SkillRarity& rarity);
bool ParseTypeUsingSkill(std::string_view text, TypeUsingSkill& use);

struct SkillContain {
  std::string Icon;
  std::string Skill;  // address of the simulation skill cast in battle
  std::string IconType;
  UltiName NameSkill = UltiName::ATTACK_POWER_UP;
  SkillType Type = SkillType::SUPPORT;
  SkillRarity Rarity = SkillRarity::COMMON;
  TypeUsingSkill TypeUsing = TypeUsingSkill::PRESS;
  std::string StringType;
  std::string Description;
  std::string DescriptionInGame;
  Sim::Fixed RangeDetect;  // targeting radius in battle
  std::string Duration;
  std::string Name;
  int LevelUnlock = 0;  // campaign level index from which the skill unlocks
  int IndexUIFxSkill = 0;
  bool IsExtraWhenUnlock = false;
};

// One weight row of the skill draw, in percent, parallel to RateRDType / RateRDRarity.
struct RateRandomSkill {
  std::vector<int> RateRandomSkillType;
  std::vector<int> RateRandomSkillRarity;
};

// The player-skill catalogue (content/tables/SkillConfig.json), in the order
// of the profile's skill records, with the draw's weight rows.
struct SkillConfig {
  std::vector<SkillContain> Skills;
  std::vector<std::string> ColorRarity;  // "#rrggbb" by SkillRarity
  std::vector<::RateRandomSkill> RateRandomSkill;
  std::vector<SkillType> RateRDType;
  std::vector<SkillRarity> RateRDRarity;

  // The first entry with that name, or null.
  const SkillContain* GetSkillByName(UltiName name) const;
};
