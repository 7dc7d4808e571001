/*
 * Builds the layouts of two popups, the mystery prize strip and the skill reveal, and registers
 * them with the menu. BuildMystery and BuildRewardSkill create the objects from back to front,
 * store pointers to them in the popup on the root, and let the buttons call that popup's methods.
 * The prize table is made here as well and handed to the mystery popup as its Configs.
 */
#include <string>

#include "app/framework/Ads/AdFlows.h"
#include "app/framework/Popup/PopupLayout.h"
#include "app/framework/Popup/PopupRows.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/MenuLook.h"
#include "app/menus/Mystery/MysteryPopups.h"
#include "platform/engine/Assets.h"

using namespace Engine;
using Progression::MysteryData;
using Progression::MysteryItemType;
using Progression::MysteryResource;

namespace {

// An odd number, so that one slot stands exactly in the middle. It also equals the six common
// prizes plus one legendary.
constexpr int kSlots = 7;
constexpr float kSpacing = 170;

// The prizes: common ones always on the strip, one of the legendary ones joins them.
std::vector<MysteryData> PrizeRows() {
  const auto row = [](const char* icon, SkillRarity kind, MysteryResource resource, int amount,
                      std::vector<SkillType> types = {}, float bonus = 0) {
    MysteryData d;
    d.Icon = icon;
    d.IconSecond = "art/mystery/orb.png";
    d.ItemType = kind;
    d.Resource = resource;
    d.Types = std::move(types);
    d.amount = amount;
    d.rateBonus = bonus;
    // The prize type follows from the bonus: the two coin rows carry a rate and become
    // BONUS_BY_LEVEL, the rest stay NONE.
    d.MysteryType = bonus > 0 ? MysteryItemType::BONUS_BY_LEVEL : MysteryItemType::NONE;
    return d;
  };
  const auto common = SkillRarity::COMMON;
  const auto legendary = SkillRarity::LEGENDARY;
  // The arguments are picture, rarity, resource, amount, skill types and bonus rate. Skill rows
  // name the types they cover; the chest names three.
  return {row("art/ui/icon_coin.png", common, MysteryResource::COIN, 100, {}, 2.5f),
          row("art/ui/icon_gem.png", common, MysteryResource::GEM, 5),
          row("art/ui/icon_stamina.png", common, MysteryResource::STAMINA, 10),
          row("art/skills/fast-move.png", common, MysteryResource::SKILL, 1, {SkillType::BUFF}),
          row("art/skills/fast-work.png", common, MysteryResource::SKILL, 1, {SkillType::SUPPORT}),
          row("art/ui/icon_coin.png", common, MysteryResource::COIN, 300, {}, 5),
          row("art/skills/thunder-storm.png", legendary, MysteryResource::SKILL, 2, {SkillType::ATTACK}),
          row("art/mystery/chest.png", legendary, MysteryResource::SKILL, 3,
              {SkillType::SUPPORT, SkillType::BUFF, SkillType::ATTACK}),
          row("art/ui/icon_gem.png", legendary, MysteryResource::GEM, 30)};
}

MysteryItem& Slot(GameObject& strip, int i) {
  // Slots are spread round the centre: slot 0 stands at -510, slot 3 at 0, slot 6 at 510. In the
  // 880 wide window the middle five are whole, and the outer two show a sliver of 5 units.
  GameObject& object =
      CreateUi(strip, "Item" + std::to_string(i + 1),
               UiBox::At({0.5f, 0.5f}, {150, 150}, {kSpacing * static_cast<float>(i - kSlots / 2), 0}));
  auto& item = object.AddComponent<MysteryItem>();
  item.Cach = object.GetComponent<RectTransform>();
  AddImage(object, LayoutSprite("art/mystery/slot.png")).raycastTarget = false;
  // Made before the icon and the amount, so the legendary frame lies behind them.
  item.Selected = &CreateUi(object, "Legendary", UiBox::Fill());
  AddImage(*item.Selected, LayoutSprite("art/mystery/legendary-frame.png")).raycastTarget = false;
  item.Icon = &MenuLook::Picture(object, "Icon", {{0.18f, 0.26f}, {0.82f, 0.9f}, {0, 0}, {0, 0}, {0.5f, 0.5f}},
                                 "art/ui/icon_coin.png");
  // Prize pictures differ in shape; this keeps them from being stretched to the box.
  item.Icon->preserveAspect = true;
  item.AmountTxt = &MenuLook::Label(object, "Amount", {{0, 0}, {1, 0.3f}, {0, 0}, {0, 4}, {0.5f, 0.5f}}, "", 26);
  return item;
}

void BuildMystery(GameObject& root) {
  // The handlers below hold the popup by reference. Their buttons are children of the same root,
  // so they belong to the same popup object.
  auto& popup = PopupLayout::Root<MysteryPopup>(root);
  popup.Configs = PrizeRows();
  GameObject& panel = PopupLayout::Panel(root, "Mystery Prize", {1000, 520});
  popup.FxClaim = &CreateUi(panel, "FxClaim", UiBox::At({0.5f, 0.5f}, {420, 420}, {0, 40}));
  AddImage(*popup.FxClaim, LayoutSprite("art/ui/popup-rays.png")).raycastTarget = false;
  GameObject& window = CreateUi(panel, "Content", UiBox::At({0.5f, 0.5f}, {880, 210}, {0, 40}));
  AddImage(window, LayoutSprite("art/ui/panel-inner.png")).type = Image::Type::Sliced;
  // Cuts off the slots that reach past the window's edge.
  window.AddComponent<RectMask>();
  GameObject& strip = CreateUi(window, "Strip", UiBox::Fill());
  for (int i = 0; i < kSlots; ++i) popup.Items.push_back(&Slot(strip, i));
  // Needs the filled list: with seven slots this is Items[3], the one at x 0.
  popup.MiddleItem = popup.Items[kSlots / 2];
  // The popup gets the same spacing the slots were placed with; the two must stay equal for the
  // strip to move in whole slots.
  popup.DistanceBetweenItem = kSpacing;
  // A child of the window and not of the strip, so it marks the middle whatever the strip does,
  // and it is drawn over the slots.
  MenuLook::Picture(window, "SelectObj", UiBox::At({0.5f, 0.5f}, {190, 200}), "art/mystery/select-window.png");
  // The free spin, the ad spin and the claim button share one place; which of them shows is up to
  // the popup.
  popup.ButtonFree = &MenuLook::Button(panel, "SpinFree", UiBox::At({0.5f, 0}, {280, 90}, {0, 80}),
                                       "art/ui/button-green.png", "SPIN FREE", [&popup] { popup.SpinFree(); })
                          .Object();
  // The button gets no label of its own, because the text has to move right to make room for the
  // video picture. The spin is passed on as the ad's callback and does not run on the press
  // itself.
  EffectClickButton& ads =
      MenuLook::Button(panel, "SpinAds", UiBox::At({0.5f, 0}, {280, 90}, {0, 80}), "art/ui/button-blue.png", "",
                       [&popup] { ShowRewardedAd(AdScreen::Mystery, [&popup] { popup.SpinWatchAds(); }); });
  MenuLook::Picture(ads.Object(), "Video", UiBox::At({0, 0.5f}, {54, 54}, {48, 0}), "art/mystery/video.png")
      .preserveAspect = true;
  MenuLook::Label(ads.Object(), "Label", UiBox::At({0.5f, 0.5f}, {190, 60}, {26, 0}), "SPIN", 30);
  popup.ButtonWatchAds = &ads;
  popup.TimeCountTxt = &MenuLook::Label(panel, "Rest", UiBox::At({0.5f, 0}, {200, 40}, {0, 150}), "", 26);
  popup.TimeCountTxt->Object().SetActive(false);
  EffectClickButton& claim = MenuLook::Button(panel, "Claim", UiBox::At({0.5f, 0}, {280, 90}, {0, 80}),
                                              "art/ui/button-gold.png", "CLAIM", [&popup] { popup.Claim(); });
  // The group lets the popup fade the claim button and switch its presses as one.
  popup.ButtonClaim = &claim.Object().AddComponent<CanvasGroup>();
  popup.BtnClose = &PopupLayout::AddClose(panel, [&popup] { popup.ClosePopup(); }).Object();
}

ItemSkillReward& RewardCard(GameObject& content, int i) {
  GameObject& object = CreateUi(content, "Reward" + std::to_string(i + 1), UiBox::At({0.5f, 0.5f}, {220, 290}));
  auto& card = object.AddComponent<ItemSkillReward>();
  AddImage(object, LayoutSprite("art/ui/frame-card.png")).type = Image::Type::Sliced;
  // The picture given here is replaced by the skill's own when OnInit runs.
  card.IconSkill =
      &MenuLook::Picture(object, "Icon", UiBox::At({0.5f, 0.5f}, {160, 160}, {0, 30}), "art/ui/frame-card.png");
  card.IconSkill->preserveAspect = true;
  card.NameTxt = &MenuLook::Label(object, "Name", UiBox::At({0.5f, 0}, {210, 40}, {0, 70}), "", 26, MenuLook::kGold);
  card.AmountTxt = &MenuLook::Label(object, "Amount", UiBox::At({0.5f, 0}, {210, 40}, {0, 32}), "", 28);
  // Cards start hidden; OnInit switches a card on when its turn comes.
  object.SetActive(false);
  return card;
}

void BuildRewardSkill(GameObject& root) {
  auto& popup = PopupLayout::Root<ClaimRewardSkillPopup>(root);
  AddImage(CreateUi(root, "Shade", UiBox::Fill()), nullptr, Color(0.03f, 0.02f, 0.06f, 0.82f));
  popup.Title =
      &MenuLook::Label(root, "Title", UiBox::At({0.5f, 1}, {600, 70}, {0, -110}), "NEW SKILL", 52, MenuLook::kGold);
  GameObject& orbArea = CreateUi(root, "OpenOrb", UiBox::Fill());
  popup.IconContent = &orbArea.AddComponent<CanvasGroup>();
  // A clear image over the whole screen, so a tap anywhere opens the orb and not just one on its
  // picture. The cards' layer below does the same.
  AddImage(orbArea, nullptr, Color(0, 0, 0, 0));
  auto& open = orbArea.AddComponent<EffectClickButton>();
  // Without this the press effect would apply to the whole layer.
  open.EffectType = ButtonEffectType::NONE;
  open.onClick.push_back([&popup] { popup.OnclickToNext(); });
  MenuLook::Picture(orbArea, "Glow", UiBox::At({0.5f, 0.5f}, {520, 520}), "art/ui/popup-rays.png");
  popup.Icon = &MenuLook::Picture(orbArea, "OrbIcon", UiBox::At({0.5f, 0.5f}, {260, 260}), "art/mystery/orb.png");
  MenuLook::Label(orbArea, "Hint", UiBox::At({0.5f, 0}, {500, 40}, {0, 120}), "Tap to open", 28);
  // This layer lies over the orb's, so it must not catch presses before the orb is opened; Reveal
  // switches them off and OnclickToNext on again.
  GameObject& cards = CreateUi(root, "NextCard", UiBox::Fill());
  popup.Content = &cards.AddComponent<CanvasGroup>();
  popup.Content->alpha = 0;
  AddImage(cards, nullptr, Color(0, 0, 0, 0));
  auto& next = cards.AddComponent<EffectClickButton>();
  next.EffectType = ButtonEffectType::NONE;
  next.onClick.push_back([&popup] { popup.OnClickToOpenNextItem(); });
  MenuLook::Picture(cards, "Rays", UiBox::At({0.5f, 0.5f}, {620, 620}, {0, 20}), "art/ui/popup-rays.png");
  // The number of cards made here is the limit Reveal cuts its skill list to.
  for (int i = 0; i < kMostSkillsRevealed; ++i) popup.Cards.push_back(&RewardCard(cards, i));
  // Made last, so it lies over the cards' layer, which would otherwise take its presses.
  EffectClickButton& confirm = MenuLook::Button(root, "Confirm", UiBox::At({0.5f, 0}, {280, 90}, {0, 90}),
                                                "art/ui/button-green.png", "GREAT!", [&popup] { popup.ClosePopup(); });
  popup.BtnConfirm = &confirm.Object().AddComponent<CanvasGroup>();
}

}  // namespace

void RegisterMysteryPopups() {
  Assets::RegisterTemplate(kMysteryPopupAddress, BuildMystery);
  Assets::RegisterTemplate(kRewardSkillPopupAddress, BuildRewardSkill);
  // Each row repeats the address its builder was registered under; the two must match for the
  // popup to open.
  AddPopupRows(PopupScene::Menu,
               {{PUType::REWARD_SKILL, kRewardSkillPopupAddress, 15}, {PUType::MYSTERY, kMysteryPopupAddress, 16}});
}
