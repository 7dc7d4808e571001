/*
 * Builds the upgrade popup's object tree and stores the parts that UpgradePopup later fills in its
 * fields. Texts start empty and alternatives share the same place: the step and top-level blocks,
 * the two currency rows, and the upgrade, purchase and badge parts. InitUI must therefore run
 * before the popup is seen, to fill the texts and show one of each set. Clicks go back to the
 * popup through a Ref that is checked at each call.
 */
#include "app/framework/Popup/PopupLayout.h"
#include "app/menus/MenuLook.h"
#include "app/menus/Troops/TroopStatBarLayout.h"
#include "app/menus/Troops/UpgradePopup.h"

using namespace Engine;

namespace {

// "now -> next" with the top-level block in the same place.
void Step(GameObject& parent, const char* name, float y, Text*& now, Text*& next, GameObject*& nextObj,
          GameObject*& maxObj, Text*& max) {
  // The name serves twice, as the visible caption and as the prefix of the object names, so it has
  // to differ between the blocks of one parent.
  MenuLook::Label(parent, std::string(name) + "Label", UiBox::At({0.5f, 0.5f}, {120, 32}, {-150, y}), name, 22,
                  MenuLook::kInk, TextAnchor::MiddleLeft);
  GameObject& step = CreateUi(parent, std::string(name) + "Step", UiBox::At({0.5f, 0.5f}, {220, 36}, {40, y}));
  now = &MenuLook::Label(step, "Now", UiBox::At({0.5f, 0.5f}, {80, 34}, {-70, 0}), "", 28, MenuLook::kInk);
  MenuLook::Picture(step, "Arrow", UiBox::At({0.5f, 0.5f}, {30, 30}), "art/icons/arrow-right.png").raycastTarget =
      false;
  next = &MenuLook::Label(step, "Next", UiBox::At({0.5f, 0.5f}, {80, 34}, {70, 0}), "", 28, Color(0.45f, 0.95f, 0.45f));
  // Hands out the whole block, so hiding it takes the current value, the arrow and the next value
  // away together.
  nextObj = &step;
  // Has the same size and place as the step block, so just one of the two may be active at a time.
  GameObject& top = CreateUi(parent, std::string(name) + "Top", UiBox::At({0.5f, 0.5f}, {220, 36}, {40, y}));
  max = &MenuLook::Label(top, "Value", UiBox::At({0.5f, 0.5f}, {200, 34}), "", 28, MenuLook::kGold);
  maxObj = &top;
}

// A price tag whose returned text is the part InitUI fills. The icon's 32 units centred at 16 take
// up 0 to 32, and the amount's 84 centred at 78 run from 36 to 120, the tag's full width.
Text& Price(GameObject& parent, const char* name, const char* icon, Vector2 at) {
  GameObject& tag = CreateUi(parent, name, UiBox::At({0.5f, 0.5f}, {120, 36}, at));
  MenuLook::Picture(tag, "Icon", UiBox::At({0, 0.5f}, {32, 32}, {16, 0}), icon).raycastTarget = false;
  return MenuLook::Label(tag, "Amount", UiBox::At({0, 0.5f}, {84, 34}, {78, 0}), "", 24, MenuLook::kInk,
                         TextAnchor::MiddleLeft);
}

}  // namespace

void BuildUpgradePopup(GameObject& root) {
  auto& popup = PopupLayout::Root<UpgradePopup>(root);
  popup.Sounds = &root.AddComponent<AudioSource>();
  // The button callbacks hold this reference instead of a bare pointer, so a click that arrives
  // after the popup is gone does nothing.
  Ref<UpgradePopup> self(&popup);
  GameObject& panel = PopupLayout::Panel(root, "Upgrade 升级", {960, 560});

  // The troop on its pedestal, left.
  GameObject& stage = CreateUi(panel, "Stage", UiBox::At({0.5f, 0.5f}, {300, 350}, {-300, 30}));
  MenuLook::Picture(stage, "Frame", UiBox::Fill(), "art/ui/frame-card.png").raycastTarget = false;
  // At 420 units square the rays reach past the 300 by 350 stage. DoBeforeShowPopup hides them,
  // and DoUpgrade shows them for a plain coin step.
  popup.UpgradeFx =
      &MenuLook::Picture(stage, "Fx", UiBox::At({0.5f, 0.5f}, {420, 420}), "art/ui/popup-rays.png").Object();
  popup.UpgradeFx->GetComponent<Image>()->raycastTarget = false;
  MenuLook::Picture(stage, "Pedestal", UiBox::At({0.5f, 0}, {260, 98}, {0, 57}), "art/menu/troop-pedestal.png")
      .raycastTarget = false;
  // The troop screen's look, scaled to this pedestal.
  GameObject& stand = CreateUi(stage, "Stand", UiBox::At({0.5f, 0}, {0, 0}, {0, 57}));
  GameObject& model = CreateUi(stand, "Model", UiBox::At({0.5f, 0.5f}, {0, 0}));
  Image& image = AddImage(model, nullptr);
  image.raycastTarget = false;
  // Sits on the same object as the image because Stand resizes its own object's rectangle. The
  // image has to be linked here, or the portrait would load its frames and draw none.
  popup.Icon = &model.AddComponent<UnitPortrait>();
  popup.Icon->image = &image;
  popup.NameTroopTxt =
      &MenuLook::Label(stage, "Name", UiBox::At({0.5f, 1}, {280, 40}, {0, -30}), "", 30, MenuLook::kGold);

  // Level, power and base data, right.
  GameObject& facts = CreateUi(panel, "Facts", UiBox::At({0.5f, 0.5f}, {560, 460}, {150, 0}));
  GameObject* maxLevel = nullptr;
  Text* maxLevelTxt = nullptr;
  Step(facts, "Level", 180, popup.CurLevelTxt, popup.NextLevelTxt, popup.NextlevelObj, maxLevel, maxLevelTxt);
  popup.MaxLevelObj = maxLevel;
  popup.MaxLevelTxt = maxLevelTxt;
  Step(facts, "Power", 136, popup.CurPowerTxt, popup.NextPowerTxt, popup.NextPowerObj, popup.MaxPowerObj,
       popup.MaxPowerTxt);
  // One row for each base fact, with the popup fields to set. Population and Cost have no icon
  // field, so their pictures stay as built, while the Type and Class images are handed to Facts.
  const struct {
    const char* name;
    Text** text;
    Image** icon;
    float x;
  } data[] = {{"Type", &popup.Facts.TypeTxt, &popup.Facts.TypeIcon, -200},
              {"Class", &popup.Facts.ClassTxt, &popup.Facts.TypeClass, -60},
              {"Population", &popup.Facts.PopulationTxt, nullptr, 80},
              {"Cost", &popup.Facts.CostTxt, nullptr, 200}};
  for (const auto& d : data) {
    // A row with an icon field starts with the melee picture. Of the other two, Cost is recognised
    // by its text field and gets gold, which leaves the population picture for the last.
    Image& icon = MenuLook::Picture(facts, std::string(d.name) + "Icon", UiBox::At({0.5f, 0.5f}, {36, 36}, {d.x, 90}),
                                    d.icon                           ? "art/icons/attack/melee.png"
                                    : d.text == &popup.Facts.CostTxt ? "art/icons/gold.png"
                                                                     : "art/icons/population.png");
    icon.preserveAspect = true;
    if (d.icon) *d.icon = &icon;
    *d.text = &MenuLook::Label(facts, d.name, UiBox::At({0.5f, 0.5f}, {130, 26}, {d.x, 60}), "", 18, MenuLook::kInk);
  }
  // Bars go down in steps of 52 from y 12, so the five stand at 12, -40, -92, -144 and -196. Their
  // order has to match the stat names InitUI pairs them with by index.
  for (std::size_t i = 0; i < popup.Stats.size(); ++i)
    popup.Stats[i] = &StatBar(facts, {0, 12 - 52 * static_cast<float>(i)}, 540);

  // The one button that fits, along the bottom.
  popup.UpgradeBtn = &MenuLook::Button(panel, "Upgrade", UiBox::At({0.5f, 0}, {300, 92}, {-300, 58}),
                                       "art/ui/button-green.png", "", [self] {
                                         if (self.Exists()) self->DoUpgrade();
                                       });
  GameObject& upgrade = popup.UpgradeBtn->Object();
  MenuLook::Label(upgrade, "Label", UiBox::At({0.5f, 0.5f}, {280, 40}, {0, 16}), "Level Up 升级", 30, MenuLook::kInk);
  // The row for a step that costs coins and gems. It lies at the same height as the coin-only row
  // below, and InitUI shows one of them for an owned troop that can still rise.
  GameObject& both = CreateUi(upgrade, "Currency_2", UiBox::At({0.5f, 0.5f}, {280, 36}, {0, -20}));
  popup.UpgradeCoinTxt = &Price(both, "Coin", "art/ui/icon_coin.png", {-64, 0});
  popup.UpgradeGemTxt = &Price(both, "Gem", "art/ui/icon_gem.png", {72, 0});
  popup.Currency_2 = &both;
  GameObject& coinOnly = CreateUi(upgrade, "Currency", UiBox::At({0.5f, 0.5f}, {160, 36}, {0, -20}));
  popup.UpgradeCoinOnlyTxt = &Price(coinOnly, "Coin", "art/ui/icon_coin.png", {0, 0});
  popup.Currency = &coinOnly;
  // Takes the same box as the upgrade button; InitUI activates at most one of them.
  popup.PurchaseBtn = &MenuLook::Button(panel, "Purchase", UiBox::At({0.5f, 0}, {300, 92}, {-300, 58}),
                                        "art/ui/button-gold.png", "", [self] {
                                          if (self.Exists()) self->ShowPopupConfirm();
                                        });
  MenuLook::Label(popup.PurchaseBtn->Object(), "Label", UiBox::At({0.5f, 0.5f}, {280, 40}, {0, 16}), "Buy 购买", 30,
                  MenuLook::kInk);
  MenuLook::MarkForTutorial(*popup.UpgradeBtn, HighLightMarkType::UPGRADE_CONFIRM);
  MenuLook::MarkForTutorial(*popup.PurchaseBtn, HighLightMarkType::PURCHASE_POPUP);
  popup.PurchaseCoinTxt = &Price(popup.PurchaseBtn->Object(), "Coin", "art/ui/icon_coin.png", {0, -20});
  // Stands at the buttons' centre and replaces them once the troop has reached its top level.
  GameObject& badge = CreateUi(panel, "MaxLevel", UiBox::At({0.5f, 0}, {300, 80}, {-300, 58}));
  MenuLook::Picture(badge, "Ribbon", UiBox::Fill(), "art/ui/ribbon.png");
  MenuLook::Label(badge, "Text", UiBox::At({0.5f, 0.5f}, {260, 40}, {0, 4}), "Top Level 满级", 28, MenuLook::kInk);
  popup.MaxLevelBtn = &badge;
  // Kept in the popup so that DoUpgrade can lock closing while the effect runs.
  popup.btnCloseBG = &PopupLayout::AddClose(panel, [self] {
    if (self.Exists()) self->ClosePopup();
  });
}
