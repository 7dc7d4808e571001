/*
 * Makes a card of the build menu, fills it for a troop kind and answers its press. Create lays out
 * the empty, hidden card; Init then sets its texts, icons and price and shows it, or reports that
 * the kind cannot be offered. DoUpdate only colours the card by the gold it is given, while a
 * press asks CurGold itself and ends in either OnBuild or OnNotEnoughGold.
 */
#include "app/battle/Sites/ConstructorGUIItem.h"

#include <string>

#include "app/battle/Sites/ClassIcons.h"
#include "app/framework/FrontUtils.h"
#include "app/framework/GuideMarks.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

ConstructorGUIItem& ConstructorGUIItem::Create(GameObject& parent, int index) {
  GameObject& card = CreateUi(parent, "Entry" + std::to_string(index), UiBox::At({0, 0.5f}, Size));
  auto& frame = AddImage(card, LayoutSprite("art/ui/frame-card.png"));
  frame.type = Image::Type::Sliced;
  auto& item = card.AddComponent<ConstructorGUIItem>();
  item.myButton = &card.AddComponent<Button>();
  item.myButton->targetGraphic = &frame;
  item.myButton->onClick.push_back([&item] { item.OnButtonRelease(); });

  GameObject& name = CreateUi(card, "Name", UiBox::At({0.5f, 1}, {Size.x - 16, 26}, {0, -22}));
  item.title = &AddText(name, "", 19, Color(1, 0.93f, 0.72f));
  item.title->bold = true;
  item.title->SetOutline(Color(0.1f, 0.06f, 0.03f, 1), 2);
  GameObject& icon = CreateUi(card, "Icon", UiBox::At({0.5f, 1}, {84, 84}, {0, -80}));
  item.troopIcon = &AddImage(icon, nullptr);
  item.troopIcon->preserveAspect = true;
  // The pictures on the card take no raycasts, so a press on them reaches the frame, which is the
  // button's target.
  item.troopIcon->raycastTarget = false;
  GameObject& clan = CreateUi(card, "Class", UiBox::At({0, 1}, {36, 36}, {24, -52}));
  item.classIcon = &AddImage(clan, nullptr);
  item.classIcon->raycastTarget = false;

  GameObject& plate = CreateUi(card, "PricePlate", UiBox::At({0.5f, 0}, {104, 38}, {0, 28}));
  auto& back = AddImage(plate, LayoutSprite("art/ui/panel-inner.png"));
  back.type = Image::Type::Sliced;
  back.raycastTarget = false;
  GameObject& gold = CreateUi(plate, "Gold", UiBox::At({0, 0.5f}, {30, 30}, {20, 0}));
  AddImage(gold, LayoutSprite("art/icons/gold.png")).raycastTarget = false;
  GameObject& text = CreateUi(plate, "Price", UiBox::At({0.5f, 0.5f}, {64, 34}, {14, 0}));
  item.price = &AddText(text, "", 25, Affordable);
  item.price->bold = true;
  item.price->SetOutline(Color(0.1f, 0.06f, 0.03f, 1), 2);
  card.SetActive(false);
  return item;
}

bool ConstructorGUIItem::Init(const std::vector<Sim::ConstructStat>& stats, const DeckTroop& troop,
                              const Sim::TroopStatsDataConfig& config) {
  TroopCf = troop;
  Clan = config.clan;
  // Init can run again on the same card, and the flag keeps the guide mark from being registered
  // twice.
  if (Clan == Sim::Clan::RANGER && !archerMarked_) {
    GuideMarks::Button(Object(), HighLightMarkType::ARCHER_CONSTRUCT_GUI, *myButton);
    archerMarked_ = true;
  }
  // The class value is the index of its stats row, so the rows must stand in the enum's order; a
  // class of value 3 needs at least four rows, else the card is hidden and refused.
  const auto row = static_cast<std::size_t>(Clan);
  if (row >= stats.size()) {
    Object().SetActive(false);
    return false;
  }
  stat = stats[row];
  priceValue = stat.CostBuild;
  price->text = FrontUtils::IntToString(priceValue);
  title->text = troop.Name;
  troopIcon->sprite = troop.Icon.empty() ? nullptr : LayoutSprite(troop.Icon);
  classIcon->sprite = LayoutSprite(ClassIcons::Of(Clan));
  Object().SetActive(true);
  return true;
}

void ConstructorGUIItem::DoUpdate(int gold) {
  // Gold equal to the price is enough: at a price of 50, 50 keeps the normal colour and 49 turns
  // it red and the icon grey.
  const bool dear = gold < priceValue;
  price->color = dear ? TooDear : Affordable;
  troopIcon->grey = dear;
}

void ConstructorGUIItem::OnButtonRelease() {
  if (!CurGold) return;
  // The gold is read anew at the press, because the colours show the amount of the last DoUpdate
  // and it may have changed since.
  if (CurGold() < priceValue) {
    if (OnNotEnoughGold) OnNotEnoughGold();
    return;
  }
  if (OnBuild) OnBuild(TroopCf, stat);
}
