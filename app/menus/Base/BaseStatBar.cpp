/*
 * Builds one stat row and later refreshes it through the pointers collected in the returned bar.
 * Those pointers belong to the scene's objects, so the bar can be copied freely but is of use only
 * while its row lives. Show skips whichever parts the row was built without.
 */
#include "app/menus/Base/BaseStatBar.h"

#include <cmath>
#include <cstdio>
#include <algorithm>

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/MenuLook.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

const Color kGainInk(0.45f, 0.95f, 0.4f);

}  // namespace

std::string BaseFigureText(float value) {
  char text[32];
  // Values within 0.05 of a whole number print as that number: 12.96 gives "13", where one decimal
  // would give "13.0". 12.5 keeps its decimal.
  if (std::fabs(value - std::round(value)) < 0.05f)
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  else
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

void BaseStatBar::Show(float fill, float value, float gain) const {
  // Clamped, so a figure above the top level's cannot overfill the bar.
  if (Fill) Fill->fillAmount = std::clamp(fill, 0.f, 1.f);
  if (Value) Value->text = value == 0 ? std::string() : BaseFigureText(value);
  if (Gain) Gain->text = gain == 0 ? std::string() : std::string("+").append(BaseFigureText(gain));
}

// `index` must be 0 to 4, as it picks the name and the icon without a check.
BaseStatBar BuildBaseStatBar(GameObject& parent, int index, Vector2 position, float width, bool figures) {
  const auto i = static_cast<std::size_t>(index);
  GameObject& row =
      CreateUi(parent, std::string("Stat") + kBaseStatNames[i], UiBox::At({0.5f, 0.5f}, {width, 46}, position));
  MenuLook::Picture(row, "Icon", UiBox::At({0, 0.5f}, {40, 40}, {22, 0}), kBaseStatIcons[i]).preserveAspect = true;
  MenuLook::Label(row, "Name", {{0, 0.5f}, {0, 0.5f}, {160, 36}, {50, 0}, {0, 0.5f}}, kBaseStatNames[i], 20,
                  MenuLook::kInk, TextAnchor::MiddleLeft);
  // A popup row of 520 leaves 520 - 215 - 150 = 155 for the bar; a panel row of 400 leaves 400 -
  // 215 - 10 = 175.
  const float barWidth = width - 215 - (figures ? 150.f : 10.f);  // the name before it, the figures after
  GameObject& frame = CreateUi(row, "Bar", {{0, 0.5f}, {0, 0.5f}, {barWidth, 26}, {215, 0}, {0, 0.5f}});
  AddImage(frame, LayoutSprite("art/ui/progress-frame.png")).type = Image::Type::Sliced;
  GameObject& fill = CreateUi(frame, "Fill", UiBox::Fill());
  // Eight less than the frame each way, so the frame's edge stays visible around the fill.
  fill.GetComponent<RectTransform>()->sizeDelta = {-8, -8};
  BaseStatBar bar;
  bar.Fill =
      &AddImage(fill, LayoutSprite(index == 3 ? "art/ui/progress-fill-gold.png" : "art/ui/progress-fill-green.png"));
  // Show drives fillAmount, which has an effect only on a Filled image.
  bar.Fill->type = Image::Type::Filled;
  if (!figures) return bar;
  bar.Value = &MenuLook::Label(row, "Value", {{1, 0.5f}, {1, 0.5f}, {80, 36}, {-68, 0}, {1, 0.5f}}, "", 21,
                               MenuLook::kInk, TextAnchor::MiddleRight);
  bar.Gain = &MenuLook::Label(row, "Gain", {{1, 0.5f}, {1, 0.5f}, {64, 36}, {0, 0}, {1, 0.5f}}, "", 20, kGainInk,
                              TextAnchor::MiddleRight);
  return bar;
}
