/*
 * Builds the widget trees of the base upgrade popup and of the base tab's panel, and hands their
 * live parts to the two components as plain pointers. The popup is built from a registered
 * template, which its row in the menu's popup table names by the same address; the panel is built
 * at once under the parent it is given. The builders leave figure texts empty and top-level blocks
 * hidden, since the components' own refresh fills and switches them. Both screens share the strip
 * helper here and the stat bars built elsewhere.
 */
#include "app/framework/Popup/PopupLayout.h"
#include "app/framework/Popup/PopupRows.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/Base/BaseScreens.h"
#include "app/menus/Base/BaseWallInfoContent.h"
#include "app/menus/Base/UpgradeBasePopup.h"
#include "app/menus/MenuLook.h"
#include "platform/engine/Assets.h"

using namespace Engine;

namespace {


// Wraps a method as a click handler through a Ref, which is checked at the time of the click. A
// click that comes after the target is gone therefore does nothing instead of calling into a dead
// object.
template <class T>
std::function<void()> Call(T& target, void (T::*action)()) {
  Ref<T> self(&target);
  return [self, action] {
    if (self.Exists()) (self.Get()->*action)();
  };
}

// A dark inset strip behind a row of figures.
GameObject& Strip(GameObject& parent, const char* name, const UiBox& box) {
  GameObject& strip = CreateUi(parent, name, box);
  AddImage(strip, LayoutSprite("art/ui/panel-inner.png")).type = Image::Type::Sliced;
  return strip;
}

// The keep on its ground shadow, with the rays of a step behind it.
Image& Keep(GameObject& parent, Vector2 size, Vector2 position, GameObject** rays) {
  // Pass a null `rays` for a keep without the effect. Otherwise the rays' object is handed back
  // through it, switched off; for a 340 wide keep it is 340 * 1.35 = 459 wide. It is created
  // before the model so that it lies behind it.
  GameObject& stage = CreateUi(parent, "Keep", UiBox::At({0.5f, 0.5f}, size, position));
  if (rays) {
    *rays = &CreateUi(stage, "UpgradeFx", UiBox::At({0.5f, 0.5f}, size * 1.35f));
    AddImage(**rays, LayoutSprite("art/ui/popup-rays.png")).raycastTarget = false;
    (*rays)->SetActive(false);
  }
  Image& keep = AddImage(CreateUi(stage, "Model", UiBox::Fill()), nullptr);
  keep.preserveAspect = true;
  // The picture takes no pointer events, so it cannot swallow a tap.
  keep.raycastTarget = false;
  return keep;
}

// "now → next" on a strip, or the top figure with its badge in the same place.
struct StepRow {
  Text* Now = nullptr;
  Text* Next = nullptr;
  Text* Max = nullptr;
  GameObject* NextObj = nullptr;
  GameObject* MaxObj = nullptr;
};

// Makes both states of a row at once: "Now" with the "Next" block, and the "Max" block over the
// same strip. The caller must copy the returned pointers into its component, because switching
// between the states is left to the component's refresh. `icon` may be null for a row without a
// picture.
StepRow Step(GameObject& parent, const char* name, const char* icon, float y) {
  GameObject& strip = Strip(parent, name, UiBox::At({0.5f, 1}, {500, 58}, {0, y}));
  StepRow row;
  if (icon) MenuLook::Picture(strip, "Icon", UiBox::At({0, 0.5f}, {44, 44}, {34, 0}), icon).preserveAspect = true;
  row.Now = &MenuLook::Label(strip, "Now", UiBox::At({0.5f, 0.5f}, {170, 44}, {-120, 0}), "", 28, MenuLook::kInk);
  GameObject& next = CreateUi(strip, "Next", UiBox::Fill());
  MenuLook::Picture(next, "Arrow", UiBox::At({0.5f, 0.5f}, {40, 34}, {10, 0}), "art/icons/arrow-right.png");
  row.Next = &MenuLook::Label(next, "Value", UiBox::At({0.5f, 0.5f}, {170, 44}, {140, 0}), "", 30, MenuLook::kGold);
  GameObject& max = CreateUi(strip, "Max", UiBox::Fill());
  MenuLook::Label(max, "Badge", UiBox::At({0.5f, 0.5f}, {120, 40}, {140, 0}), "MAX", 28, MenuLook::kGold);
  row.Max = &MenuLook::Label(max, "Value", UiBox::At({0.5f, 0.5f}, {220, 44}, {-60, 0}), "", 30, MenuLook::kGold);
  // Hidden from the start, so a new row reads as a step until the popup finds the base at the top.
  max.SetActive(false);
  row.NextObj = &next;
  row.MaxObj = &max;
  return row;
}

void BuildUpgradeBasePopup(GameObject& root) {
  auto& popup = PopupLayout::Root<UpgradeBasePopup>(root);
  GameObject& panel = PopupLayout::Panel(root, "Upgrade Base", {1040, 560}, {0, -40});
  popup.btnCloseBG = &PopupLayout::AddClose(panel, Call<UpgradeBasePopup>(popup, &UpgradeBasePopup::ClosePopup));

  popup.Model = &Keep(panel, {340, 340}, {-290, 10}, &popup.UpgradeFx);

  GameObject& right = CreateUi(panel, "Right", UiBox::At({0.5f, 0.5f}, {540, 430}, {200, 10}));
  const StepRow level = Step(right, "Level", nullptr, -20);
  popup.CurLevelTxt = level.Now;
  popup.NextLevelTxt = level.Next;
  popup.MaxLevelTxt = level.Max;
  popup.NextlevelObj = level.NextObj;
  popup.MaxLevelObj = level.MaxObj;
  // The second strip sits 66 below the first (-20 to -86); with strips 58 high that leaves a gap
  // of 8.
  const StepRow power = Step(right, "Power", "art/icons/stats/power.png", -86);
  popup.CurPowerTxt = power.Now;
  popup.NextPowerTxt = power.Next;
  popup.MaxPowerTxt = power.Max;
  popup.NextPowerObj = power.NextObj;
  popup.MaxPowerObj = power.MaxObj;
  // The bars run down in the order of kBaseStatNames, 48 apart: y is 60, 12, -36, -84, -132. The
  // last argument asks for the figures, which this popup fills with value and gain.
  for (int i = 0; i < 5; ++i)
    popup.Stats[static_cast<std::size_t>(i)] =
        BuildBaseStatBar(right, i, {0, 60 - 48 * static_cast<float>(i)}, 520, true);

  // The button's own caption stays empty because two lines stand on it: the word at +16 and the
  // price at -20.
  Button& upgrade = PopupLayout::AddButton(panel, "Upgrade", "", "art/ui/button-green.png",
                                           UiBox::At({0.5f, 0}, {300, 96}, {200, 64}),
                                           Call<UpgradeBasePopup>(popup, &UpgradeBasePopup::DoUpgrade));
  MenuLook::Label(upgrade.Object(), "Label", UiBox::At({0.5f, 0.5f}, {280, 40}, {0, 16}), "Upgrade", 30);
  popup.UpgradeCoinTxt = &PopupLayout::Amount(upgrade.Object(), "Price", "art/ui/icon_coin.png",
                                              UiBox::At({0.5f, 0.5f}, {260, 36}, {0, -20}), 26);
  popup.UpgradeBtn = &upgrade;
  // Same anchor and position as the button, so InitUI must show one of the two and hide the other.
  GameObject& badge = CreateUi(panel, "MaxLevelBtn", UiBox::At({0.5f, 0}, {320, 96}, {200, 64}));
  AddImage(badge, LayoutSprite("art/ui/ribbon.png")).type = Image::Type::Sliced;
  MenuLook::Label(badge, "Text", UiBox::At({0.5f, 0.5f}, {280, 50}, {0, 8}), "Top level reached", 26);
  badge.SetActive(false);
  popup.MaxLevelBtn = &badge;
}

}  // namespace

void RegisterBaseScreens() {
  Assets::RegisterTemplate(kUpgradeBasePopupAddress, BuildUpgradeBasePopup);
  AddPopupRows(PopupScene::Menu, {{PUType::UPGRADE_BASE, kUpgradeBasePopupAddress, 21}});
}

// The caller still has to set the Controller if the keep in the middle of the screen is to follow
// the level; this builder makes no picture of the base.
BaseWallInfoContent& BuildBaseWallInfo(GameObject& parent) {
  GameObject& box = CreateUi(parent, "BaseWallInfo", UiBox::Fill());
  auto& info = box.AddComponent<BaseWallInfoContent>();
  MenuLook::Label(box, "Title", UiBox::At({0.5f, 1}, {400, 44}, {0, -48}), "Base 基地", 32, MenuLook::kGold);
  info.LevelTxt = &MenuLook::Label(box, "Level", UiBox::At({0.5f, 1}, {400, 40}, {0, -92}), "", 28);
  GameObject& power = Strip(box, "Power", UiBox::At({0.5f, 1}, {380, 56}, {0, -150}));
  MenuLook::Picture(power, "Icon", UiBox::At({0, 0.5f}, {40, 40}, {34, 0}), "art/icons/stats/power.png")
      .preserveAspect = true;
  MenuLook::Label(power, "Name", UiBox::At({0.5f, 0.5f}, {140, 40}, {-40, 0}), "Power", 24);
  info.PowerTxt =
      &MenuLook::Label(power, "Value", UiBox::At({0.5f, 0.5f}, {120, 40}, {100, 0}), "", 30, MenuLook::kGold);
  // Bars without figures: their Value and Gain pointers stay null, which Show allows for. They
  // stand 52 apart, from y = 80 down to -128.
  for (int i = 0; i < 5; ++i)
    info.Stats[static_cast<std::size_t>(i)] =
        BuildBaseStatBar(box, i, {0, 80 - 52 * static_cast<float>(i)}, 400, false);
  EffectClickButton& upgrade =
      MenuLook::Button(box, "Upgrade", UiBox::At({0.5f, 0}, {300, 96}, {0, 80}), "art/ui/button-green.png", "",
                       Call(info, &BaseWallInfoContent::Upgrade));
  MenuLook::Label(upgrade.Object(), "Label", UiBox::At({0.5f, 0.5f}, {280, 40}, {0, 16}), "Upgrade", 30);
  info.CoinTxt = &PopupLayout::Amount(upgrade.Object(), "Price", "art/ui/icon_coin.png",
                                      UiBox::At({0.5f, 0.5f}, {260, 36}, {0, -20}), 26);
  info.UpgradeBtn = &upgrade.Object();
  // Shares the place of the upgrade button; DoOnEnable switches between them by level.
  GameObject& max = CreateUi(box, "Max", UiBox::At({0.5f, 0}, {320, 96}, {0, 80}));
  AddImage(max, LayoutSprite("art/ui/ribbon.png")).type = Image::Type::Sliced;
  MenuLook::Label(max, "Text", UiBox::At({0.5f, 0.5f}, {280, 50}, {0, 8}), "Top level reached", 26);
  max.SetActive(false);
  info.Max = &max;
  // The panel starts hidden and is switched on by DoOnEnable when its tab is shown.
  box.SetActive(false);
  return info;
}
