/*
 * Lays out one goal line and sizes it to its text. The registered template builds the objects and
 * fills the item's pointers; Init then sets text and colour and computes Height, which the panel
 * uses for stacking, and Complete shows the tick.
 */
#include "app/battle/Quests/IngameQuestItem.h"

#include <algorithm>
#include <cmath>

#include "app/battle/Toasts/NoticeStyle.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Assets.h"
#include "platform/engine/TextRender.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

// How many lines the text takes when it wraps at the line's width.
int LineCount(const Text& text) {
  TextStyle style;
  style.pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize)));
  style.bold = text.bold;
  // The height of a single line, measured before a wrap width is set, is the unit for the division
  // below.
  const float one = MeasureText("Ag", style).y;
  style.wrapWidth = static_cast<int>(IngameQuestItem::kTextWidth);
  const float all = MeasureText(text.text, style).y;
  // A wrapped text 2.1 times as high as one line rounds to 2; the result is at least 1, also for
  // empty text.
  return one > 0 ? std::max(1, static_cast<int>(std::lround(all / one))) : 1;
}

}  // namespace

void IngameQuestItem::Init(const InGameQuestData& data, bool) {
  if (data.IsMoreOptions && TickIcon) TickIcon->SetActive(false);
  if (!txt) return;
  txt->color = data.ColorText;
  txt->text = data.QuestDetail;
  // At font size 19, one line gives 24 and two give 43.
  Height = static_cast<int>(std::lround(txt->fontSize)) * LineCount(*txt) + 5;
  if (Rect) Rect->sizeDelta = {Rect->sizeDelta.x, static_cast<float>(Height)};
}

void IngameQuestItem::Complete() {
  if (TickIcon) TickIcon->SetActive(true);
  if (txt) txt->color = Color(0.6f, 1.0f, 0.55f);
}

void RegisterQuestLineTemplate() {
  Assets::RegisterTemplate(IngameQuestItem::kAddress, [](GameObject& root) {
    auto& rect = root.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 1};
    rect.sizeDelta = {IngameQuestItem::kTextWidth + 40, 30};
    auto& item = root.AddComponent<IngameQuestItem>();
    item.Rect = &rect;
    GameObject& bullet = CreateUi(root, "Bullet", UiBox::At({0, 1}, {20, 20}, {14, -12}));
    AddImage(bullet, LayoutSprite("art/icons/star-empty.png")).raycastTarget = false;
    GameObject& tick = CreateUi(root, "Tick", UiBox::At({0, 1}, {24, 24}, {14, -12}));
    AddImage(tick, LayoutSprite("art/ui/checkmark.png")).raycastTarget = false;
    item.TickIcon = &tick;
    // The text is 40 narrower than the root, so it is kTextWidth wide, the width LineCount
    // measures with.
    item.txt = &NoticeStyle::OutlinedText(root, "Text", {{0, 0}, {1, 1}, {-40, 0}, {18, 0}, {0.5f, 0.5f}}, "",
                                          IngameQuestItem::kFontSize);
    item.txt->wrap = true;
    item.txt->alignment = TextAnchor::UpperLeft;
  });
}
