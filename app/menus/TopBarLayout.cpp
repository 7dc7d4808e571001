/*
 * Builds the top bar with its stamina, coin and gem counters and stores their rects and texts in
 * the tab manager. Its two arrays share one numbering, 0 for coin, 1 for gem and 2 for stamina, so
 * a counter and its icon must keep the same index.
 */
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuLayouts.h"
#include "app/menus/MenuLook.h"

using namespace Engine;
using namespace MenuLook;

namespace {

// One counter: a dark pill with the resource's icon over its left end and the amount.
RectTransform& Counter(GameObject& bar, const char* name, Vector2 position, float width, const AssetAddress& icon,
                       Text*& amount, RectTransform*& iconRect) {
  GameObject& group = CreateUi(bar, name, UiBox::At({1, 0.5f}, {width, 52}, position));
  Picture(group, "Pill", UiBox::Fill(), "art/ui/panel-inner.png");
  Image& picture = Picture(group, "Icon", UiBox::At({0, 0.5f}, {64, 64}, {6, 2}), icon);
  // The icon's rect and the amount go back through the reference parameters, straight into the
  // manager's fields.
  iconRect = picture.GetComponent<RectTransform>();
  // Narrower than the counter by 60 and moved right by 18, which leaves the left end to the icon.
  amount = &Label(group, "Amount", UiBox::At({0.5f, 0.5f}, {width - 60, 44}, {18, 0}), "0", 28, kInk);
  return *group.GetComponent<RectTransform>();
}

}  // namespace

void BuildTopBar(GameObject& canvas, MainTabManager& tabs) {
  GameObject& bar = CreateUi(canvas, "Top", {{0, 1}, {1, 1}, {0, 88}, {0, -48}, {0.5f, 0.5f}});
  tabs.Top = bar.GetComponent<RectTransform>();
  tabs.ResourceContain[2] =
      &Counter(bar, "Stamina", {-660, 0}, 210, "art/ui/icon_stamina.png", tabs.EnergyTxt, tabs.PosIcon[2]);
  // Stamina also shows a maximum, so its amount is narrowed and set to the right to meet the
  // figure beside it. This has to follow the Counter call, which sets EnergyTxt.
  tabs.EnergyTxt->alignment = TextAnchor::MiddleRight;
  tabs.EnergyTxt->GetComponent<RectTransform>()->sizeDelta = {86, 44};
  tabs.EnergyTxt->GetComponent<RectTransform>()->SetAnchoredPosition({-10, 0});
  tabs.MaxEnergyTxt = &Label(tabs.ResourceContain[2]->Object(), "Max", UiBox::At({0.5f, 0.5f}, {80, 40}, {70, -2}),
                             "/300", 22, Color(0.75f, 0.8f, 0.9f), TextAnchor::MiddleLeft);
  tabs.ResourceContain[0] =
      &Counter(bar, "Coin", {-410, 0}, 220, "art/ui/icon_coin.png", tabs.CoinTxt, tabs.PosIcon[0]);
  tabs.ResourceContain[1] = &Counter(bar, "Gem", {-160, 0}, 200, "art/ui/icon_gem.png", tabs.GemTxt, tabs.PosIcon[1]);
  tabs.NewEnergyTxt =
      &Label(tabs.ResourceContain[2]->Object(), "NewEnergy", UiBox::At({0.5f, 0}, {260, 28}, {6, -14}), "", 18, kInk);
  tabs.NewEnergyGO = &tabs.NewEnergyTxt->Object();
  tabs.NewEnergyGO->SetActive(false);
}
