/*
 * Builds one stat row: the name, value and gain on top, the fill bar and its stars below.
 */
#include "app/menus/Troops/TroopStatBarLayout.h"

#include "app/menus/MenuLook.h"

using namespace Engine;
using namespace MenuLook;

ProgressTroopStat& StatBar(GameObject& parent, Vector2 at, float width) {
  GameObject& row = CreateUi(parent, "StatBar", UiBox::At({0.5f, 0.5f}, {width, 46}, at));
  auto& bar = row.AddComponent<ProgressTroopStat>();
  // Positions count from the row's centre, so this is its left edge: -195 at width 390. The name,
  // 130 wide and centred at left + 65, starts there.
  const float left = -width / 2;
  bar.StatTxt =
      &Label(row, "Name", UiBox::At({0.5f, 0.5f}, {130, 24}, {left + 65, 11}), "", 18, kInk, TextAnchor::MiddleLeft);
  // The 140 is kept for the stars: width 390 gives a bar of 250, from -195 to 55, and a first star
  // centred at 71.
  const float barWidth = width - 140;
  GameObject& frame = CreateUi(row, "Bar", UiBox::At({0.5f, 0.5f}, {barWidth, 20}, {left + barWidth / 2, -12}));
  Picture(frame, "Frame", UiBox::Fill(), "art/ui/progress-frame.png").raycastTarget = false;
  GameObject& fill = CreateUi(frame, "Fill", UiBox::Fill());
  // On a stretched box a negative size shrinks it, here by 3 on each side, so the frame stays
  // visible.
  fill.GetComponent<RectTransform>()->sizeDelta = {-6, -6};
  bar.StatFill = &Picture(fill, "Fill", UiBox::Fill(), "art/ui/progress-fill-gold.png");
  bar.StatFill->type = Image::Type::Filled;
  bar.StatFill->fillAmount = 0;
  for (std::size_t s = 0; s < bar.Stars.size(); ++s) {
    bar.Stars[s] = &Picture(row, "Star" + std::to_string(s),
                            UiBox::At({0.5f, 0.5f}, {20, 20}, {left + barWidth + 16 + 22 * static_cast<float>(s), -12}),
                            "art/icons/star.png");
    bar.Stars[s]->preserveAspect = true;
  }
  bar.CurStatTxt =
      &Label(row, "Value", UiBox::At({0.5f, 0.5f}, {80, 24}, {left + 190, 11}), "", 18, kGold, TextAnchor::MiddleLeft);
  bar.BonusStatTxt = &Label(row, "Gain", UiBox::At({0.5f, 0.5f}, {80, 24}, {left + 270, 11}), "", 18,
                            Color(0.45f, 0.95f, 0.45f), TextAnchor::MiddleLeft);
  return bar;
}
