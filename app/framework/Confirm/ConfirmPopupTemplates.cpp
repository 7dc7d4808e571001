/*
 * Builds the object trees of the purchase popup and the three shortage popups, and registers them
 * by address. Each builder adds the popup component to the root, then creates the children and
 * stores pointers to the parts the popup later fills or moves. RegisterConfirmPopups registers the
 * builders and adds the rows that tie popup types to those addresses.
 */
#include "app/framework/Confirm/ConfirmPopup.h"
#include "app/framework/Confirm/ConfirmPopups.h"
#include "app/framework/Confirm/OutOfResourcePopup.h"
#include "app/framework/Popup/PopupLayout.h"
#include "app/framework/Popup/PopupRows.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Assets.h"

using namespace Engine;
using namespace PopupLayout;

namespace {

// Bars are filled by index, so this order must match the order of the stat values FillStats reads,
// and the count must match ConfirmPopup::Stat.
constexpr const char* kStatNames[] = {"Health", "Damage", "Attack speed", "Move speed", "Range"};

// One stat: its name, a bar filled by the popup and the stars it reaches.
ConfirmStatBar StatRow(GameObject& parent, const char* name, float y) {
  GameObject& row = CreateUi(parent, name, UiBox::At({0.5f, 0.5f}, {440, 44}, {0, y}));
  Label(row, "Name", name, {{0, 0.5f}, {0, 0.5f}, {165, 40}, {0, 0}, {0, 0.5f}}, 21, kInk, true).alignment =
      TextAnchor::MiddleLeft;
  GameObject& frame = CreateUi(row, "Bar", {{0, 0.5f}, {0, 0.5f}, {160, 26}, {172, 0}, {0, 0.5f}});
  AddImage(frame, LayoutSprite("art/ui/progress-frame.png")).type = Image::Type::Sliced;
  GameObject& fillObject = CreateUi(frame, "Fill", UiBox::Fill());
  // Makes the fill 8 units smaller than the frame both ways, so the frame's border stays visible
  // around it.
  fillObject.GetComponent<RectTransform>()->sizeDelta = {-8, -8};
  ConfirmStatBar bar;
  bar.fill = &AddImage(fillObject, LayoutSprite("art/ui/progress-fill-gold.png"));
  // FillStats drives the bar through fillAmount, which takes effect on a Filled image.
  bar.fill->type = Image::Type::Filled;
  for (std::size_t s = 0; s < bar.stars.size(); ++s) {
    // Stars sit 21 units apart, at x = 350, 371, 392, 413 and 434, to the right of the bar.
    GameObject& star = CreateUi(row, "Star", UiBox::At({0, 0.5f}, {22, 22}, {350 + 21.f * static_cast<float>(s), 0}));
    bar.stars[s] = &AddImage(star, LayoutSprite("art/icons/star.png"));
    bar.stars[s]->preserveAspect = true;
  }
  return bar;
}

void BuildConfirm(GameObject& root) {
  auto& popup = Root<ConfirmPopup>(root);
  popup.Sounds = &root.AddComponent<AudioSource>();
  GameObject& panel = Panel(root, "New Troop!", {960, 540});
  // The troop on its stage, left: rays behind it and a pedestal under its feet.
  GameObject& model = CreateUi(panel, "Model", UiBox::At({0.5f, 0}, {320, 420}, {-260, 230}));
  // SlideIn moves this one rectangle; the rays, pedestal and troop are its children and travel
  // with it.
  popup.ModelTf = model.GetComponent<RectTransform>();
  popup.Fx = &CreateUi(model, "Fx", UiBox::At({0.5f, 0}, {400, 400}, {0, 270}));
  // Decoration takes no pointer input, so it cannot block the buttons.
  AddImage(*popup.Fx, LayoutSprite("art/ui/popup-rays.png")).raycastTarget = false;
  AddImage(CreateUi(model, "Pedestal", UiBox::At({0.5f, 0}, {240, 90}, {0, 100})),
           LayoutSprite("art/menu/troop-pedestal.png"))
      .raycastTarget = false;
  // The table's positions are the foot's, from the pedestal's top.
  GameObject& stand = CreateUi(model, "Stand", UiBox::At({0.5f, 0}, {0, 0}, {0, 112}));
  // Has no size of its own here, and starts without a sprite: the portrait component gets this
  // image to draw the troop on.
  GameObject& troop = CreateUi(stand, "Troop", UiBox::At({0.5f, 0.5f}, {0, 0}));
  popup.UI = &AddImage(troop, nullptr);
  popup.UI->raycastTarget = false;
  popup.Model = &troop.AddComponent<UnitPortrait>();
  popup.Model->image = popup.UI;
  GameObject& right = CreateUi(panel, "Right", UiBox::At({0.5f, 0.5f}, {460, 380}, {200, 30}));
  // One alpha for the name and all the bars, so SlideIn can fade the whole column at once.
  popup.Right = &right.AddComponent<CanvasGroup>();
  // Left empty here; DoBeforeShowPopup writes the troop's name before the popup appears.
  popup.NameTroopTxt = &Label(right, "Name", "", UiBox::At({0.5f, 0.5f}, {440, 56}, {0, 150}), 40, kGoldInk, true);
  popup.NameTroopTxt->SetOutline(Color(0.2f, 0.1f, 0.02f), 3);
  // Rows go down in steps of 55: y = 80, 25, -30, -85 and -140.
  for (std::size_t i = 0; i < popup.Stat.size(); ++i)
    popup.Stat[i] = StatRow(right, kStatNames[i], 80 - 55 * static_cast<float>(i));
  // The button handlers hold a reference to the popup. That works because the component sits on
  // the root that also owns the buttons.
  AddButton(panel, "Great", "Great!", "art/ui/button-green.png", UiBox::At({0.5f, 0}, {260, 84}, {0, 62}),
            [&popup] { popup.ClosePopup(); });
  AddClose(panel, [&popup] { popup.ClosePopup(); });
}

// A shortage: its title, the resource's picture, what to do, and the way to the shop.
void BuildShortage(GameObject& root, const std::string& title, const char* icon, const std::string& text, int pack) {
  auto& popup = Root<OutOfResourcePopup>(root);
  // Stored on the popup for MoveToShop, and the only thing besides text and picture that differs
  // between the three shortages.
  popup.indexGem = pack;
  GameObject& panel = Panel(root, title, {640, 430});
  AddImage(CreateUi(panel, "Picture", UiBox::At({0.5f, 0.5f}, {150, 150}, {0, 55})), LayoutSprite(icon))
      .preserveAspect = true;
  Label(panel, "Text", text, UiBox::At({0.5f, 0.5f}, {560, 40}, {0, -50}), 26, kInk);
  AddButton(
      panel, "Shop", "To the shop", "art/ui/button-green.png", UiBox::At({0.5f, 0}, {300, 84}, {0, 62}),
      [&popup] { popup.MoveToShop(); }, "art/icons/arrow-right.png");
  AddClose(panel, [&popup] { popup.ClosePopup(); });
}

}  // namespace

// Registers builders only; nothing is created until a template is asked for by its address.
void RegisterConfirmPopups() {
  Assets::RegisterTemplate(kConfirmPopupAddress, BuildConfirm);
  // The packs the shop lists first: gems, then coins, then stamina.
  Assets::RegisterTemplate(kOutOfGemPopupAddress, [](GameObject& root) {
    BuildShortage(root, "Not Enough Gems", "art/ui/icon_gem.png", "Get more gems in the shop.", 0);
  });
  Assets::RegisterTemplate(kOutOfCoinPopupAddress, [](GameObject& root) {
    BuildShortage(root, "Not Enough Coins", "art/ui/icon_coin.png", "Get more coins in the shop.", 1);
  });
  Assets::RegisterTemplate(kOutOfStaminaPopupAddress, [](GameObject& root) {
    BuildShortage(root, "Out of Energy", "art/ui/icon_stamina.png", "Energy refills by itself, or get more now.", 2);
  });
  AddPopupRows(PopupScene::Menu, ConfirmPopupRows());
}

// A row finds its popup by address alone, so each address here must also be registered above.
std::vector<PUConfig> ConfirmPopupRows() {
  return {{PUType::CONFIRM, kConfirmPopupAddress, 4},
          {PUType::OUT_OF_GEM, kOutOfGemPopupAddress, 17},
          {PUType::OUT_OF_COIN, kOutOfCoinPopupAddress, 22},
          {PUType::OUT_OF_STAMINA, kOutOfStaminaPopupAddress, 18}};
}
