#pragma once

#include <array>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

// One stat bar of the troop panels: the stat's name, a fill that grows to the value's share of
// its limit, the stars the value reaches, the value and the gain of the next level.
class ProgressTroopStat : public Engine::Component {
 public:
  Engine::Image* StatFill = nullptr;
  Engine::Text* StatTxt = nullptr;
  std::array<Engine::Image*, 5> Stars{};
  Engine::Text* CurStatTxt = nullptr;    // may be absent
  Engine::Text* BonusStatTxt = nullptr;  // may be absent
  float Duration = 0.4f;

  void FillImg(const std::string& StatType, float value, int Star, float CurStat, float Bonus);
};

// The five stats in their order, as the bars name them.
inline constexpr const char* kTroopStatNames[] = {"Health", "Damage", "Attack speed", "Move speed", "Range"};
// A figure as the bars show it: whole numbers plain, others to one decimal.
std::string StatFigure(float value);
