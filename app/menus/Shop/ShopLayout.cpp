/*
 * Builds the widget trees of the shop popup and its three purchase confirmations.
 * RegisterShopPopup files each builder under an address and links that address to a popup type in
 * the menu scene's rows. A builder first puts the popup component on the root, then creates the
 * widgets and stores pointers to them in the component's fields, so the popup code never searches
 * the tree. Texts that depend on the chosen row start empty. The button callbacks hold a Ref to
 * the popup and call it only while it exists.
 */
#include "app/framework/Popup/PopupLayout.h"
#include "app/framework/Popup/PopupRows.h"
#include "app/menus/MenuAudio.h"
#include "app/menus/MenuLook.h"
#include "app/menus/Shop/ShopConfirmPopups.h"
#include "app/menus/Shop/ShopManager.h"
#include "platform/engine/Assets.h"

using namespace Engine;

namespace {

constexpr const char* kShopAddress = "popups/Shop";
constexpr const char* kConfirmCoinAddress = "popups/ConfirmPurchaseCoin";
constexpr const char* kConfirmSkillAddress = "popups/ConfirmPurchaseSkill";
constexpr const char* kConfirmBundleAddress = "popups/ConfirmPurchaseBundle";
// The order here is the pack order. A tab's index goes to MoveToPack and is matched with the pack
// starts that ShopManager::Build records, so this list, kTabIcons, the Pack enum and the Pack
// calls in Build must change together.
constexpr const char* kTabs[] = {"Gems", "Coins", "Energy", "Skills", "Bundles"};
constexpr const char* kTabIcons[] = {"art/ui/icon_gem.png", "art/ui/icon_coin.png", "art/ui/icon_stamina.png",
                                     "art/skills/thunder-storm.png", "art/icons/star.png"};

Toggle& Tab(GameObject& row, int index, ShopManager& shop) {
  // Tab 2 sits in the middle: index 0 lands at x -400 and index 4 at +400. With a width of 190 and
  // a step of 200, neighbours stay 10 apart.
  GameObject& tab = CreateUi(row, kTabs[index], UiBox::At({0.5f, 0.5f}, {190, 62}, {(index - 2) * 200.f, 0}));
  AddImage(tab, nullptr, Color(0, 0, 0, 0));  // what a tap hits
  auto& toggle = tab.AddComponent<Toggle>();
  toggle.offGraphic = &MenuLook::Picture(tab, "Off", UiBox::Fill(), "art/ui/tab.png");
  toggle.graphic = &MenuLook::Picture(tab, "On", UiBox::Fill(), "art/ui/tab-selected.png");
  MenuLook::Picture(tab, "Icon", UiBox::At({0, 0.5f}, {38, 38}, {34, 2}), kTabIcons[index]).preserveAspect = true;
  MenuLook::Label(tab, "Text", UiBox::At({0.5f, 0.5f}, {120, 44}, {18, 2}), kTabs[index], 24);
  // A Ref instead of the plain reference lets a callback that runs after the shop is destroyed
  // find Exists() false and do nothing.
  Ref<ShopManager> self(&shop);
  // The new on/off value is ignored, so either change plays the sound and scrolls to the pack.
  // Highlight sets toggles without notifying, which keeps scrolling from triggering this.
  toggle.onValueChanged.push_back([self, index](bool) {
    MenuAudio::Play(MenuSound::CHANGE_TAB);
    if (self.Exists()) self->MoveToPack(index);
  });
  return toggle;
}

void BuildShop(GameObject& root) {
  auto& shop = PopupLayout::Root<ShopManager>(root);
  GameObject& panel = PopupLayout::Panel(root, "Shop 商店", {1220, 600}, {0, -50});
  GameObject& tabs = CreateUi(panel, "Tabs", UiBox::At({0.5f, 1}, {1000, 62}, {0, -92}));
  // Scroll value and range start at 0 because they depend on the cells; ShopManager::Build works
  // them out at each opening. The bound of 5 has to match kTabs and kTabIcons.
  for (int i = 0; i < 5; ++i) shop.ToggleContains.push_back({&Tab(tabs, i, shop), 0, 0});
  GameObject& view = CreateUi(panel, "Packs", UiBox::At({0.5f, 0.5f}, {1160, 420}, {0, -62}));
  AddImage(view, nullptr, Color(0, 0, 0, 0));  // drags and the wheel land on the view
  MenuLook::Picture(view, "Back", UiBox::Fill(), "art/ui/panel-inner.png");
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<ScrollRect>();
  scroll.vertical = false;
  scroll.movementType = ScrollRect::MovementType::Elastic;
  // Anchored to the view's left edge and stretched over its height, with the pivot on the left, so
  // the content grows to the right when Build replaces the 1160 width with that of the real cells.
  GameObject& content = CreateUi(view, "Content", {{0, 0}, {0, 1}, {1160, 0}, {0, 0}, {0, 0.5f}});
  scroll.content = content.GetComponent<RectTransform>();
  // Both pointers are needed: Build leaves the shop without cells if either is null.
  shop.ScrollBar = &scroll;
  shop.Content = scroll.content;
  Ref<ShopManager> self(&shop);
  // Only the horizontal part matters, as vertical scrolling is off; the value picks the tab to
  // light.
  scroll.onValueChanged.push_back([self](Vector2 v) {
    if (self.Exists()) self->OnValueChange(v.x);
  });
  PopupLayout::AddClose(panel, [self] {
    if (self.Exists()) self->ClosePopup();
  });
}

// The confirmation's plate: the pack's picture on rays at the left, its name on the right.
struct ConfirmPlace {
  // One IconY serves the rays and the icon, which keeps them on the same centre.
  float IconSize, IconY;
  Vector2 Name;  // where the name sits from the right edge
  float NameWidth;
};

// Works for a popup type that has Icon and NameItem fields. The caller gets the panel back to add
// its own amount, price and buttons; the bundle popup builds its own panel instead.
template <class P>
GameObject& ConfirmPanel(GameObject& root, P& popup, const std::string& title, Vector2 size, ConfirmPlace place) {
  GameObject& panel = PopupLayout::Panel(root, title, size);
  MenuLook::Picture(panel, "Rays", UiBox::At({0, 0.5f}, {320, 320}, {200, place.IconY}), "art/ui/popup-rays.png");
  popup.Icon = &MenuLook::Picture(
      panel, "Icon", UiBox::At({0, 0.5f}, {place.IconSize, place.IconSize}, {200, place.IconY}), "art/ui/icon_gem.png");
  popup.Icon->preserveAspect = true;
  popup.NameItem =
      &MenuLook::Label(panel, "Name", UiBox::At({1, 0.5f}, {place.NameWidth, 50}, place.Name), "", 34, MenuLook::kGold);
  return panel;
}

// Serves two kinds of purchase: rows priced in gems and gem packs priced by the store. Each has
// its own button and price label.
void BuildConfirmCoin(GameObject& root) {
  auto& popup = PopupLayout::Root<ConfirmPuchaseCoinPopup>(root);
  Ref<ConfirmPuchaseCoinPopup> self(&popup);
  GameObject& panel = ConfirmPanel(root, popup, "Confirm Purchase", {760, 460}, {200, 10, {-230, 80}, 400});
  GameObject& amount = CreateUi(panel, "Amount", UiBox::At({1, 0.5f}, {400, 60}, {-230, 10}));
  popup.AmountIcon =
      &MenuLook::Picture(amount, "Icon", UiBox::At({0.5f, 0.5f}, {48, 48}, {-90, 0}), "art/ui/icon_gem.png");
  popup.AmountIcon->preserveAspect = true;
  popup.AmounTxt = &MenuLook::Label(amount, "Text", UiBox::At({0.5f, 0.5f}, {200, 56}, {30, 0}), "", 44);
  // Both buttons get the same box, so they cover each other exactly when both are active. The
  // lambda may capture the panel by reference because it is used only while this builder runs; the
  // click handlers outlive it and so hold their Ref by value.
  const auto buy = [&](const char* name, const char* look, std::function<void()> onClick) -> GameObject& {
    return MenuLook::Button(panel, name, UiBox::At({1, 0}, {280, 90}, {-230, 100}), look, "", std::move(onClick))
        .Object();
  };
  // The pairing is easy to misread: ButtonGem, with the gem icon beside its price, runs BuyCoin,
  // while ButtonIap, with a bare price text, runs BuyGem.
  popup.ButtonGem = &buy("BuyGem", "art/ui/button-green.png", [self] {
    if (self.Exists()) self->BuyCoin();
  });
  MenuLook::Picture(*popup.ButtonGem, "Gem", UiBox::At({0.5f, 0.5f}, {44, 44}, {-50, 2}), "art/ui/icon_gem.png")
      .preserveAspect = true;
  popup.PriceTxt = &MenuLook::Label(*popup.ButtonGem, "Price", UiBox::At({0.5f, 0.5f}, {130, 56}, {26, 2}), "", 36);
  popup.ButtonIap = &buy("BuyStore", "art/ui/button-blue.png", [self] {
    if (self.Exists()) self->BuyGem();
  });
  popup.PriceIapTxt = &MenuLook::Label(*popup.ButtonIap, "Price", UiBox::At({0.5f, 0.5f}, {240, 56}, {0, 2}), "", 36);
  PopupLayout::AddClose(panel, [self] {
    if (self.Exists()) self->ClosePopup();
  });
}

void BuildConfirmSkill(GameObject& root) {
  auto& popup = PopupLayout::Root<ConfirmPuchaseSkillPopup>(root);
  Ref<ConfirmPuchaseSkillPopup> self(&popup);
  GameObject& panel = ConfirmPanel(root, popup, "Skill Pack", {860, 520}, {190, 40, {-270, 120}, 460});
  popup.InfoContains = &MenuLook::Label(panel, "Info", UiBox::At({1, 0.5f}, {460, 40}, {-270, 70}), "", 22);
  MenuLook::Label(panel, "Pool", UiBox::At({1, 0.5f}, {460, 30}, {-270, 28}), "May contain:", 20, MenuLook::kGold);
  // Only an empty area is made here. The popup keeps its RectTransform as the parent for the
  // candidates, since their number depends on the row.
  popup.Candidates =
      CreateUi(panel, "Candidates", UiBox::At({1, 0.5f}, {460, 120}, {-270, -48})).GetComponent<RectTransform>();
  GameObject& buy =
      MenuLook::Button(panel, "Buy", UiBox::At({0.5f, 0}, {280, 90}, {0, 80}), "art/ui/button-green.png", "", [self] {
        if (self.Exists()) self->OnBuy();
      }).Object();
  MenuLook::Picture(buy, "Gem", UiBox::At({0.5f, 0.5f}, {44, 44}, {-50, 2}), "art/ui/icon_gem.png").preserveAspect =
      true;
  popup.PriceTxt = &MenuLook::Label(buy, "Price", UiBox::At({0.5f, 0.5f}, {130, 56}, {26, 2}), "", 36);
  PopupLayout::AddClose(panel, [self] {
    if (self.Exists()) self->ClosePopup();
  });
}

// A bundle holds several rewards, so an empty Items area takes the place of the single icon on
// rays that ConfirmPanel would give.
void BuildConfirmBundle(GameObject& root) {
  auto& popup = PopupLayout::Root<ConfirmPuchaseBundlePopup>(root);
  Ref<ConfirmPuchaseBundlePopup> self(&popup);
  GameObject& panel = PopupLayout::Panel(root, "Bundle", {640, 560});
  popup.NameBundle =
      &MenuLook::Label(panel, "Name", UiBox::At({0.5f, 1}, {500, 50}, {0, -110}), "", 34, MenuLook::kGold);
  popup.Items = CreateUi(panel, "Items", UiBox::At({0.5f, 0.5f}, {440, 250}, {0, 10})).GetComponent<RectTransform>();
  GameObject& buy =
      MenuLook::Button(panel, "Buy", UiBox::At({0.5f, 0}, {280, 90}, {0, 80}), "art/ui/button-gold.png", "", [self] {
        if (self.Exists()) self->OnBuy();
      }).Object();
  popup.PriceTxt = &MenuLook::Label(buy, "Price", UiBox::At({0.5f, 0.5f}, {240, 56}, {0, 2}), "", 36);
  PopupLayout::AddClose(panel, [self] {
    if (self.Exists()) self->ClosePopup();
  });
}

}  // namespace

void RegisterShopPopup() {
  Assets::RegisterTemplate(kShopAddress, BuildShop);
  Assets::RegisterTemplate(kConfirmCoinAddress, BuildConfirmCoin);
  Assets::RegisterTemplate(kConfirmSkillAddress, BuildConfirmSkill);
  Assets::RegisterTemplate(kConfirmBundleAddress, BuildConfirmBundle);
  // The rows reuse the address constants registered above; a popup type whose address has no
  // template would have nothing to build.
  AddPopupRows(PopupScene::Menu, {{PUType::SHOP, kShopAddress, 9},
                                  {PUType::CONFIRM_COIN, kConfirmCoinAddress, 12},
                                  {PUType::CONFIRM_SKILL, kConfirmSkillAddress, 13},
                                  {PUType::CONFIRM_BUNDLE, kConfirmBundleAddress, 11}});
}
