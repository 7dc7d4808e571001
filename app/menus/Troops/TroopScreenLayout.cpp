/*
 * Builds the troop screen as a tree of UI objects and points the fields of the components that
 * drive it at the parts. RegisterTroopScreens ties BuildShopTroop to its popup address.
 * BuildShopTroop makes the ShopTroopManager first, because the stage, the arrows and the back
 * button store parts in it or bind clicks to it. It then makes the left box for lists, the right
 * box for info panels and the middle stage, and fills three tab slots, each with a list, an info
 * panel and a toggle. Click and swipe handlers hold a Ref to their owner and check it when they
 * run.
 */
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/Popup/PopupRows.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/framework/ScrollView/DuskveilScrollRect.h"
#include "app/menus/Base/BaseScreens.h"
#include "app/menus/Base/BaseWallInfoContent.h"
#include "app/menus/MenuLayouts.h"
#include "app/menus/MenuLook.h"
#include "app/menus/Skills/SkillTab.h"
#include "app/menus/Troops/PageSwipe.h"
#include "app/menus/Troops/ShopTroopManager.h"
#include "app/menus/Troops/TroopCards.h"
#include "app/menus/Troops/TroopInfoContent.h"
#include "app/menus/Troops/TroopScreens.h"
#include "app/menus/Troops/TroopStatBarLayout.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ui/Canvas.h"

using namespace Engine;
using namespace MenuLook;

namespace {

// The step from one clan row to the next. The row itself is 10 shorter, which leaves the gap
// between neighbours.
constexpr float kRowHeight = 112;

// Turns a method into a click handler. The check happens at each call and not when the handler is
// made, so a click that comes after the target is gone does nothing.
template <class F>
std::function<void()> Call(Ref<F> target, void (F::*method)()) {
  return [target, method] {
    if (target.Exists()) (target.Get()->*method)();
  };
}

// Lays five stars out around at.x, the third one on it: a step of 44 gives offsets of -88, -44, 0,
// 44 and 88. They are anchored to the parent's centre, so a caller that wants another anchor has
// to move them afterwards, as InfoPanel does.
std::array<Image*, 5> StarRow(GameObject& parent, Vector2 at, float size, float step) {
  std::array<Image*, 5> stars{};
  for (std::size_t s = 0; s < stars.size(); ++s) {
    const float x = at.x + (static_cast<float>(s) - 2) * step;
    stars[s] = &Picture(parent, "Star" + std::to_string(s), UiBox::At({0.5f, 0.5f}, {size, size}, {x, at.y}),
                        "art/icons/star.png");
    stars[s]->preserveAspect = true;
  }
  return stars;
}

// Makes one clan's row. Both components sit on the button's own object: TroopContain holds the
// clan's emblem and name, TroopUtil the troop card. Texts start empty and the pictures hold a
// starting image.
TroopContain& ClanRow(GameObject& content, int index) {
  // Rows hang from the content's top with 8 to spare: index 0 is centred at -64 and index 4 at
  // -512.
  const float y = -kRowHeight / 2 - 8 - static_cast<float>(index) * kRowHeight;
  // No handler is given here, because it needs the card, and the card can only be added once the
  // button's object exists. It is pushed at the end instead.
  EffectClickButton& button =
      MenuLook::Button(content, "Troop" + std::to_string(index), UiBox::At({0.5f, 1}, {360, kRowHeight - 10}, {0, y}),
                       "art/ui/frame-card.png", "", nullptr);
  GameObject& row = button.Object();
  auto& clan = row.AddComponent<TroopContain>();
  auto& card = row.AddComponent<TroopUtil>();
  clan.Card = &card;
  card.Button = &button;
  card.Frame = button.GetComponent<Image>();
  clan.IconRace = &Picture(row, "Clan", UiBox::At({0, 0.5f}, {40, 40}, {34, 18}), "art/icons/clans/infantry.png");
  clan.IconRace->preserveAspect = true;
  clan.RaceTxt = &Label(row, "ClanName", UiBox::At({0, 0.5f}, {90, 22}, {34, -24}), "", 13, kInk);
  Image& slot = Picture(row, "IconFrame", UiBox::At({0, 0.5f}, {84, 84}, {114, 0}), "art/ui/frame-slot.png");
  slot.raycastTarget = false;
  card.Icon = &Picture(row, "Icon", UiBox::At({0, 0.5f}, {72, 72}, {114, 0}), "art/troops/sword-1-icon.png");
  card.Icon->preserveAspect = true;
  card.NameTxt = &Label(row, "Name", UiBox::At({0, 0.5f}, {190, 32}, {260, 20}), "", 24, kGold, TextAnchor::MiddleLeft);
  card.LevelTxt =
      &Label(row, "Level", UiBox::At({0, 0.5f}, {190, 26}, {260, -6}), "", 19, kInk, TextAnchor::MiddleLeft);
  // The first star, 22 wide and centred at 176, starts at 165 from the row's left edge. That lines
  // it up with the name and the level, whose boxes are 190 wide and centred at 260.
  for (std::size_t s = 0; s < card.Stars.size(); ++s) {
    card.Stars[s] =
        &Picture(row, "Star" + std::to_string(s),
                 UiBox::At({0, 0.5f}, {22, 22}, {176 + 24 * static_cast<float>(s), -32}), "art/icons/star.png");
    card.Stars[s]->preserveAspect = true;
  }
  // The shade and the padlock share one object the size of the icon's frame, so LockIcon shows or
  // hides both at once.
  GameObject& lock = CreateUi(row, "Lock", UiBox::At({0, 0.5f}, {84, 84}, {114, 0}));
  AddImage(lock, nullptr, Color(0.02f, 0.03f, 0.06f, 0.55f)).raycastTarget = false;
  Picture(lock, "Icon", UiBox::At({0.5f, 0.5f}, {44, 44}), "art/icons/lock.png");
  card.LockIcon = &lock;
  Ref<TroopUtil> self(&card);
  button.onClick.push_back([self] {
    if (self.Exists()) self->OnSelected();
  });
  return clan;
}

TabTroopContent& TroopList(GameObject& left) {
  GameObject& view = CreateUi(left, "TroopList", UiBox::At({0.5f, 0.5f}, {376, 500}, {0, -6}));
  // Nearly clear, but it gives the whole view a surface, so a drag that starts in a gap between
  // rows has something to hit.
  AddImage(view, nullptr, Color(0, 0, 0, 0.01f));
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<EmberholdScrollRect>();
  scroll.horizontal = false;
  // Five rows and 8 at each end make 576 against a view of 500, so 76 is left to scroll. The row
  // count here and in the loop below must change together.
  const float height = 5 * kRowHeight + 16;
  // Anchored and pivoted at the top, so the first row lines up with the view's top and the extra
  // height runs out below.
  GameObject& content = CreateUi(view, "Content", {{0.5f, 1}, {0.5f, 1}, {376, height}, {0, 0}, {0.5f, 1}});
  scroll.content = content.GetComponent<RectTransform>();
  auto& list = view.AddComponent<TabTroopContent>();
  list.ScrollBar = &scroll;
  for (int k = 0; k < 5; ++k) list.Rows[static_cast<std::size_t>(k)] = &ClanRow(content, k);
  view.SetActive(false);  // each tab shows its own parts when it opens
  return list;
}

// The base tab's list side: the base's level over its picture's name.
class TabBaseWallContent : public TabContentBase {
 public:
  Text* LevelTxt = nullptr;
  void OnInit() override;
};

TabBaseWallContent& BaseList(GameObject& left) {
  GameObject& box = CreateUi(left, "BaseWall", UiBox::Fill());
  auto& tab = box.AddComponent<TabBaseWallContent>();
  Label(box, "Title", UiBox::At({0.5f, 1}, {360, 44}, {0, -60}), "Your Base 基地", 30, kGold);
  tab.LevelTxt = &Label(box, "Level", UiBox::At({0.5f, 1}, {360, 40}, {0, -110}), "", 28, kInk);
  Label(box, "About", UiBox::At({0.5f, 0.5f}, {320, 160}, {0, -40}),
        "The keep and its walls hold the line. Stronger walls buy your troops time.", 22, kInk)
      .wrap = true;
  // It fills the same left box as the troop list, so the two must not be shown together.
  box.SetActive(false);
  return tab;
}

// Stored levels count from 0, so a LevelBase of 0 is shown as 1. Without a data manager the label
// stays empty, and without a controller the last step is skipped.
void TabBaseWallContent::OnInit() {
  TabContentBase::OnInit();
  if (LevelTxt && CoreGameDataManager::InstanceExists())
    LevelTxt->text = "级别 " + std::to_string(CoreGameDataManager::Instance()->DataModel().LevelBase + 1);
  if (_controller) _controller->UIBaseWall();
}

// Makes one tab's button, hung from the top left corner. The index has to be the tab's slot in
// TabContains. Callers space x by 166, which leaves 6 between buttons 160 wide.
ToggleTroop& TabButton(GameObject& parent, int index, const char* label, float x) {
  EffectClickButton& button = MenuLook::Button(parent, std::string("Tab") + std::to_string(index),
                                               UiBox::At({0, 1}, {160, 64}, {x, -128}), "art/ui/tab.png", "", nullptr);
  auto& toggle = button.Object().AddComponent<ToggleTroop>();
  toggle.index = index;
  toggle.BG = button.GetComponent<Image>();
  toggle.Label = &Label(button.Object(), "Label", UiBox::Fill(), label, 22, kInk);
  Ref<ToggleTroop> self(&toggle);
  button.onClick.push_back([self] {
    if (self.Exists()) self->OnClick();
  });
  return toggle;
}

// Builds the stage, which can show a troop, the base or a skill. The pedestal, stars and arrows
// are children of MiddleTroop and vanish with it. StarFx, the troop's model and the base picture
// hang from the middle itself, so hiding MiddleTroop leaves them as they are and each has to be
// switched separately.
void Middle(GameObject& root, ShopTroopManager& screen) {
  GameObject& middle = CreateUi(root, "Middle", UiBox::At({0.5f, 0}, {380, 520}, {-20, 300}));
  screen.MiddleContain = middle.GetComponent<RectTransform>();
  GameObject& troop = CreateUi(middle, "MiddleTroop", UiBox::Fill());
  screen.MiddleTroop = &troop;
  Picture(troop, "Pedestal", UiBox::At({0.5f, 0}, {320, 120}, {0, 134}), "art/menu/troop-pedestal.png").raycastTarget =
      false;
  screen.StarFx = &Picture(middle, "StarFx", UiBox::At({0.5f, 0.5f}, {380, 420}, {0, 40}), "art/menu/star-aura.png");
  screen.StarFx->raycastTarget = false;
  // The troop stands from the pedestal's middle, where its table places it.
  GameObject& stand = CreateUi(middle, "Stand", UiBox::At({0.5f, 0}, {0, 0}, {0, 134}));
  GameObject& model = CreateUi(stand, "Model", UiBox::At({0.5f, 0.5f}, {0, 0}));
  Image& image = AddImage(model, nullptr);
  image.raycastTarget = false;
  screen.Model = &model.AddComponent<UnitPortrait>();
  screen.Model->image = &image;
  screen.BaseModel = &Picture(middle, "Base", UiBox::At({0.5f, 0.5f}, {360, 360}, {0, 40}), "art/buildings/base.png");
  screen.BaseModel->preserveAspect = true;
  // The base picture and the skill start hidden, so a newly built stage has only the troop's parts
  // active.
  screen.BaseModel->Object().SetActive(false);
  GameObject& skill = CreateUi(middle, "MiddleSkill", UiBox::At({0.5f, 0.5f}, {300, 300}, {0, 40}));
  Picture(skill, "Rays", UiBox::At({0.5f, 0.5f}, {440, 440}), "art/ui/popup-rays.png").raycastTarget = false;
  screen.SkillModel = &Picture(skill, "Skill", UiBox::At({0.5f, 0.5f}, {250, 250}), "art/ui/frame-card.png");
  screen.SkillModel->preserveAspect = true;
  screen.MiddleSkill = &skill;
  skill.SetActive(false);
  // With these sizes the stars reach 105 to either side and the arrows begin at 128, so larger
  // stars or a wider step soon run into the arrows.
  screen.Stars = StarRow(troop, {0, -200}, 34, 44);
  Ref<ShopTroopManager> self(&screen);
  const char* arrows[] = {"art/icons/arrow-left.png", "art/icons/arrow-right.png"};
  // Index 0 is the left arrow and 1 the right one, in Switch and ImgSwitch alike, so an arrow and
  // its image share an index.
  for (std::size_t i = 0; i < 2; ++i) {
    EffectClickButton& arrow = MenuLook::Button(
        troop, i ? "NextStar" : "PreviousStar", UiBox::At({0.5f, 0.5f}, {64, 64}, {i ? 160.f : -160.f, -200}),
        arrows[i], "", Call(self, i ? &ShopTroopManager::SwitchToRight : &ShopTroopManager::SwitchToLeft));
    screen.Switch[i] = &arrow;
    screen.ImgSwitch[i] = arrow.GetComponent<Image>();
  }
}

// A price: the currency's icon and the amount.
Text& PriceTag(GameObject& parent, const char* name, const char* icon, Vector2 at) {
  // The icon covers 0 to 32 from the tag's left edge and the amount 36 to 120, the tag's full
  // width. Only the amount's text is returned, so hiding a price means hiding the object around
  // the tag.
  GameObject& tag = CreateUi(parent, name, UiBox::At({0.5f, 0.5f}, {120, 36}, at));
  Picture(tag, "Icon", UiBox::At({0, 0.5f}, {32, 32}, {16, 0}), icon).raycastTarget = false;
  return Label(tag, "Amount", UiBox::At({0, 0.5f}, {84, 34}, {78, 0}), "", 24, kInk, TextAnchor::MiddleLeft);
}

// Builds the panel from top to bottom at fixed heights. In the right box, 610 high, the pages end
// 475 below the top and the action buttons begin at 494, so a taller page area would soon cover
// them.
TroopInfoContent& InfoPanel(GameObject& right, ShopTroopManager& screen) {
  GameObject& box = CreateUi(right, "TroopInfo", UiBox::Fill());
  auto& info = box.AddComponent<TroopInfoContent>();
  info.NameTroop = &Label(box, "Name", UiBox::At({0.5f, 1}, {400, 48}, {0, -46}), "", 36, kGold);
  // StarRow measures from the centre, but these stars belong near the top. Size and step are
  // therefore passed as 0, and the loop sets the real ones: 28 wide, with x from -64 to 64.
  info.Stars = StarRow(box, {0, -86}, 0, 0);
  for (std::size_t s = 0; s < info.Stars.size(); ++s) {
    auto* rect = info.Stars[s]->Object().GetComponent<RectTransform>();
    // The anchors move before the position is set, because the position is measured from them.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->sizeDelta = {28, 28};
    rect->SetAnchoredPosition({(static_cast<float>(s) - 2) * 32, -86});
  }
  Label(box, "LevelLabel", UiBox::At({0.5f, 1}, {120, 30}, {-150, -124}), "Level", 20, kInk, TextAnchor::MiddleRight);
  info.LevelTxt =
      &Label(box, "Level", UiBox::At({0.5f, 1}, {70, 30}, {-45, -124}), "", 26, kGold, TextAnchor::MiddleLeft);
  Label(box, "PowerLabel", UiBox::At({0.5f, 1}, {120, 30}, {40, -124}), "Power", 20, kInk, TextAnchor::MiddleRight);
  info.PowerTxt =
      &Label(box, "Power", UiBox::At({0.5f, 1}, {90, 30}, {155, -124}), "", 26, kGold, TextAnchor::MiddleLeft);

  // The pages, swiped sideways (finger or mouse) or picked by their names.
  GameObject& view = CreateUi(box, "Pages", UiBox::At({0.5f, 1}, {410, 290}, {0, -330}));
  AddImage(view, LayoutSprite("art/ui/panel-inner.png")).type = Image::Type::Sliced;
  // Clips the pages to the view, so one that is moved sideways does not show beyond the frame.
  view.AddComponent<RectMask>();
  GameObject& content = CreateUi(view, "Content", UiBox::Fill());
  Ref<TroopInfoContent> self(&info);
  view.AddComponent<PageSwipe>().onSwipe = [self](float distance) {
    if (self.Exists()) self->OnSwipe(distance);
  };
  const char* names[] = {"Info", "Stats", "Passive"};
  // The three pages fill the same box and start on top of each other. Each also gets a name button
  // above the view, at x -130, 0 and 130.
  for (int p = 0; p < 3; ++p) {
    GameObject& page = CreateUi(content, std::string("Page") + names[p], UiBox::Fill());
    info.TabContains[static_cast<std::size_t>(p)].Tab = &page;
    // A click on the name of the current page is ignored.
    EffectClickButton& pick = MenuLook::Button(
        box, std::string("Pick") + names[p], UiBox::At({0.5f, 1}, {120, 36}, {(static_cast<float>(p) - 1) * 130, -166}),
        "art/ui/white.png", "", [self, p] {
          if (self.Exists() && self->CurIndex != p) self->Switch(p - self->CurIndex > 0 ? 1 : -1);
        });
    // The clear image keeps the button's full area while only the dot and the name are seen.
    pick.GetComponent<Image>()->color = Color(0, 0, 0, 0);
    Label(pick.Object(), "Name", UiBox::At({0.5f, 0.5f}, {90, 30}, {12, 0}), names[p], 20, kInk);
    info.TabContains[static_cast<std::size_t>(p)].Switch =
        &Picture(pick.Object(), "Dot", UiBox::At({0, 0.5f}, {20, 20}, {14, 0}), "art/menu/page-off.png");
  }
  GameObject& data = *info.TabContains[0].Tab;
  // Ties each label to the fields that receive its value text and icon. A null icon means that the
  // row's picture is fixed and no field keeps it.
  const struct {
    const char* label;
    Text** value;
    Image** icon;
  } facts[] = {{"Attack", &info.Facts.TypeTxt, &info.Facts.TypeIcon},
               {"Class", &info.Facts.ClassTxt, &info.Facts.TypeClass},
               {"Population", &info.Facts.PopulationTxt, nullptr},
               {"Gold cost", &info.Facts.CostTxt, nullptr}};
  for (std::size_t f = 0; f < std::size(facts); ++f) {
    // The four rows come out at 100, 36, -28 and -92.
    const float y = 100 - 64 * static_cast<float>(f);
    Label(data, std::string(facts[f].label), UiBox::At({0.5f, 0.5f}, {170, 34}, {-100, y}), facts[f].label, 22, kInk,
          TextAnchor::MiddleLeft);
    *facts[f].value = &Label(data, std::string(facts[f].label) + "Value", UiBox::At({0.5f, 0.5f}, {150, 34}, {110, y}),
                             "", 22, kGold, TextAnchor::MiddleLeft);
    // Rows with an icon field all start with the melee picture. The others are told apart by
    // position, so reordering the table means changing the 2 as well.
    const char* icon = facts[f].icon ? "art/icons/attack/melee.png"
                       : f == 2      ? "art/icons/population.png"
                                     : "art/icons/gold.png";
    Image& picture =
        Picture(data, std::string(facts[f].label) + "Icon", UiBox::At({0.5f, 0.5f}, {40, 40}, {10, y}), icon);
    picture.preserveAspect = true;
    if (facts[f].icon) *facts[f].icon = &picture;
  }
  GameObject& bars = *info.TabContains[1].Tab;
  // The bars sit at 104, 52, 0, -52 and -104; each is 46 high, which leaves 6 between them.
  for (std::size_t i = 0; i < info.Bars.size(); ++i)
    info.Bars[i] = &StatBar(bars, {0, 104 - 52 * static_cast<float>(i)}, 390);
  GameObject& passive = *info.TabContains[2].Tab;
  info.IconPassive =
      &Picture(passive, "PassiveIcon", UiBox::At({0.5f, 1}, {40, 40}, {-165, -28}), "art/troops/sword-1-passive.png");
  info.IconPassive->preserveAspect = true;
  info.NamePassive = &Label(passive, "PassiveName", UiBox::At({0.5f, 1}, {380, 34}, {0, -28}), "", 26, kGold);
  info.Description = &Label(passive, "PassiveText", UiBox::At({0.5f, 1}, {380, 70}, {0, -96}), "", 18, kInk);
  info.Description->wrap = true;
  // All that concerns the next star is in one box, so NextPassive can hide it whole. It reaches
  // 137 up from the page's bottom, and the current passive's text ends at 159.
  GameObject& next = CreateUi(passive, "NextPassive", UiBox::At({0.5f, 0}, {390, 130}, {0, 72}));
  AddImage(next, nullptr, Color(0, 0, 0, 0.25f));
  Label(next, "Heading", UiBox::At({0.5f, 1}, {380, 28}, {-60, -18}), "Next star", 18, kInk);
  info.UnlockAtLevelNext = &Label(next, "At", UiBox::At({0.5f, 1}, {160, 28}, {120, -18}), "", 18, kGold);
  info.NameNextPassive = &Label(next, "Name", UiBox::At({0.5f, 1}, {380, 30}, {0, -48}), "", 22, kGold);
  info.NextDescription = &Label(next, "Text", UiBox::At({0.5f, 1}, {380, 56}, {0, -90}), "", 16, kInk);
  info.NextDescription->wrap = true;
  info.NextPassive = &next;

  // The action row along the bottom.
  info.Upgrade = &MenuLook::Button(box, "Upgrade", UiBox::At({0.5f, 0}, {300, 92}, {0, 70}), "art/ui/button-green.png",
                                   "", Call(self, &TroopInfoContent::OpenPopupUpgrade));
  Label(info.Upgrade->Object(), "Label", UiBox::At({0.5f, 0.5f}, {280, 40}, {0, 16}), "Upgrade 升级", 30, kInk);
  // Two price layouts share one place on the button: coin with gem, or a centred coin alone. Only
  // one may be active at a time, and each has its own coin text, so the price must go to the one
  // being shown.
  GameObject& both = CreateUi(info.Upgrade->Object(), "Currency_2", UiBox::At({0.5f, 0.5f}, {280, 36}, {0, -20}));
  info.CoinUpgradeTxt = &PriceTag(both, "Coin", "art/ui/icon_coin.png", {-64, 0});
  info.GemUpgradeTxt = &PriceTag(both, "Gem", "art/ui/icon_gem.png", {72, 0});
  info.Currency_2 = &both;
  GameObject& coinOnly = CreateUi(info.Upgrade->Object(), "Currency", UiBox::At({0.5f, 0.5f}, {160, 36}, {0, -20}));
  info.CoinUpgradeOnlyTxt = &PriceTag(coinOnly, "Coin", "art/ui/icon_coin.png", {0, 0});
  info.Currency = &coinOnly;
  // Lies exactly over Upgrade, and Select and the lock notice are centred there too. All four are
  // built active, so three have to be hidden for the fitting one to show. Buying and upgrading
  // call the same method.
  info.Purchase = &MenuLook::Button(box, "Purchase", UiBox::At({0.5f, 0}, {300, 92}, {0, 70}), "art/ui/button-gold.png",
                                    "", Call(self, &TroopInfoContent::OpenPopupUpgrade));
  MarkForTutorial(*info.Upgrade, HighLightMarkType::UPGRADE);
  MarkForTutorial(*info.Purchase, HighLightMarkType::PURCHASE);
  Label(info.Purchase->Object(), "Label", UiBox::At({0.5f, 0.5f}, {280, 40}, {0, 16}), "Recruit 招募", 30, kInk);
  info.CoinPurchaseTxt = &PriceTag(info.Purchase->Object(), "Coin", "art/ui/icon_coin.png", {0, -20});
  EffectClickButton& select =
      MenuLook::Button(box, "Select", UiBox::At({0.5f, 0}, {300, 92}, {0, 70}), "art/ui/button-blue.png", "Deploy 上阵",
                       Call(self, &TroopInfoContent::OpenSelectTroop), 30);
  info.Select = &select.Object();
  MarkForTutorial(select, HighLightMarkType::BUTTON_COMFIM);
  // Takes the buttons' place but has no click handler; it only tells the level.
  GameObject& lock = CreateUi(box, "UnlockAtLevel", UiBox::At({0.5f, 0}, {320, 80}, {0, 70}));
  Picture(lock, "Back", UiBox::Fill(), "art/ui/panel-inner.png");
  Picture(lock, "Icon", UiBox::At({0, 0.5f}, {48, 48}, {44, 0}), "art/icons/lock.png");
  Label(lock, "Text", UiBox::At({0.5f, 0.5f}, {160, 30}, {10, 14}), "Unlocks at", 20, kInk);
  info.UnlockAtLevelTxt = &Label(lock, "Level", UiBox::At({0.5f, 0.5f}, {200, 34}, {10, -16}), "", 26, kGold);
  info.UnlockAtLevel = &lock;
  box.SetActive(false);
  (void)screen;
  return info;
}

void BuildShopTroop(GameObject& root) {
  auto& screen = FullScreenRoot<ShopTroopManager>(root);
  Ref<ShopTroopManager> self(&screen);
  // Anchored to the bottom left corner, it runs from 20 to 420 across. The right box hangs from
  // the other corner with the same margin of 20, so each keeps to its side when the screen's width
  // changes.
  GameObject& left = CreateUi(root, "Left", UiBox::At({0, 0}, {400, 540}, {220, 290}));
  // Added before the lists, so that it lies behind them.
  Picture(left, "Panel", UiBox::Fill(), "art/ui/panel.png");
  screen.Left = left.GetComponent<RectTransform>();
  GameObject& right = CreateUi(root, "Right", UiBox::At({1, 0}, {450, 610}, {-245, 325}));
  Picture(right, "Panel", UiBox::Fill(), "art/ui/panel.png");
  screen.Right = right.GetComponent<RectTransform>();
  Middle(root, screen);

  // The slot number and the index given to TabButton must agree: 0 for troops, 1 for skills, 2 for
  // the base.
  screen.TabContains[0].TabContent = &TroopList(left);
  screen.TabContains[0].InfoContent = &InfoPanel(right, screen);
  screen.TabContains[0].Toggle = &TabButton(root, 0, "Troops 部队", 100);
  // One call builds both halves of the skill tab, so it has to run before slot 1 is filled.
  const SkillTabParts skills = BuildSkillTab(left, right);
  screen.TabContains[1].TabContent = skills.List;
  screen.TabContains[1].InfoContent = skills.Info;
  screen.TabContains[1].Toggle = &TabButton(root, 1, "Skills 技能", 266);
  screen.TabContains[2].TabContent = &BaseList(left);
  screen.TabContains[2].InfoContent = &BuildBaseWallInfo(right);
  screen.TabContains[2].Toggle = &TabButton(root, 2, "Base 基地", 432);

  EffectClickButton& back = MenuLook::Button(root, "Back", UiBox::At({0, 1}, {84, 84}, {60, -52}),
                                             "art/ui/frame-slot.png", "", Call(self, &ShopTroopManager::Close));
  Picture(back.Object(), "Icon", UiBox::At({0.5f, 0.5f}, {56, 56}), "art/icons/arrow-left.png");
  MarkForTutorial(back, HighLightMarkType::BUTTON_CLOSE_SHOP_TROOP, 12);
}

}  // namespace

// Declared outside the unnamed namespace on purpose: inside it, this would name a separate
// function local to this source file.
void BuildUpgradePopup(GameObject& root);

// The address joins the two steps: a template is registered under it and a popup row refers to it,
// so both must use the same constant.
void RegisterTroopScreens() {
  Assets::RegisterTemplate(kShopTroopPopupAddress, BuildShopTroop);
  Assets::RegisterTemplate(kUpgradePopupAddress, BuildUpgradePopup);
  AddPopupRows(PopupScene::Menu,
               {{PUType::SHOP_TROOP, kShopTroopPopupAddress, 14}, {PUType::UPGRADE, kUpgradePopupAddress, 3}});
}
