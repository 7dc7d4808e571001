/*
 * Updates one stat bar and formats its figures. Name, stars and numbers change at once, while the
 * fill moves from where it stands to the new share.
 */
#include "app/menus/Troops/ProgressTroopStat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/engine/Tweens.h"

using namespace Engine;

std::string StatFigure(float value) {
  char text[32];
  // Figures that would print as .0 lose the decimal: 12.04 gives 12, while 12.3 stays 12.3.
  if (std::fabs(value - std::round(value)) < 0.05f)
    std::snprintf(text, sizeof text, "%.0f", value);
  else
    std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

void ProgressTroopStat::FillImg(const std::string& StatType, float value, int Star, float CurStat, float Bonus) {
  if (StatTxt) StatTxt->text = StatType;
  if (StatFill) {
    // Ends this bar's running tween, so that two of them never write the same fill.
    Tween::KillTarget(this);
    const float from = StatFill->fillAmount;
    // The image may be destroyed while the tween runs, so each step asks the reference first.
    Ref<Image> fill(StatFill);
    Tween::To([from] { return from; },
              [fill](float v) {
                if (fill.Exists()) fill->fillAmount = v;
              },
              std::clamp(value, 0.f, 1.f), Duration)
        .SetEase(Tween::Ease::OutCubic)
        .SetTarget(this);
  }
  for (std::size_t s = 0; s < Stars.size(); ++s)
    if (Stars[s]) Stars[s]->Object().SetActive(static_cast<int>(s) < Star);
  if (!CurStatTxt || !BonusStatTxt) return;
  CurStatTxt->text = StatFigure(CurStat);
  BonusStatTxt->text = std::string(1, '+').append(StatFigure(Bonus));
  BonusStatTxt->Object().SetActive(Bonus != 0);
}
