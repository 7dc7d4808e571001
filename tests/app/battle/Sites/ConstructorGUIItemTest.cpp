#include "app/battle/Sites/ConstructorGUIItem.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {

// An entry for a deck kind of class 0 whose construction costs 80.
struct Entry {
  Engine::World world;
  ConstructorGUIItem* item = nullptr;
  int gold = 0;
  int builds = 0, refusals = 0;

  Entry() {
    Engine::GameObject& canvas = world.CreateObject("Canvas");
    Engine::CreateCanvas(canvas, {1280, 720}, 0.5f, 0);
    item = &ConstructorGUIItem::Create(canvas, 0);
    Sim::ConstructStat stat;
    stat.CostBuild = 80;
    Sim::TroopStatsDataConfig troops;
    troops.clan = Sim::Clan::INFANTRY;
    EXPECT_TRUE(item->Init({stat}, {{}, "Recruit", "art/troops/sword-1-icon.png"}, troops));
    item->CurGold = [this] { return gold; };
    item->OnBuild = [this](const DeckTroop&, const Sim::ConstructStat& s) { builds += s.CostBuild == 80; };
    item->OnNotEnoughGold = [this] { ++refusals; };
  }
};

// The price shows red while the gold falls short; the entry stays pressable, and a press then
// only says the gold is short.
TEST(ConstructorGUIItem, AnEntryTooDearStaysPressableAndOnlyRefuses) {
  Entry entry;
  EXPECT_EQ(entry.item->price->text, "80");
  EXPECT_EQ(entry.item->title->text, "Recruit");
  entry.item->DoUpdate(79);
  EXPECT_EQ(entry.item->price->color, ConstructorGUIItem::TooDear);
  EXPECT_TRUE(entry.item->myButton->IsInteractable());
  entry.gold = 79;
  entry.item->myButton->Click();
  EXPECT_EQ(entry.refusals, 1);
  EXPECT_EQ(entry.builds, 0);
  entry.item->DoUpdate(80);
  EXPECT_EQ(entry.item->price->color, ConstructorGUIItem::Affordable);
  entry.gold = 80;
  entry.item->myButton->Click();
  EXPECT_EQ(entry.builds, 1);
  EXPECT_EQ(entry.refusals, 1);
}

// A kind whose class has no construction stats row has no entry.
TEST(ConstructorGUIItem, AKindWithoutAStatsRowIsLeftOut) {
  Entry entry;
  Sim::TroopStatsDataConfig siege;
  siege.clan = Sim::Clan::SIEGE;
  EXPECT_FALSE(entry.item->Init({Sim::ConstructStat{}}, {{}, "Catapult", "art/troops/catapult-1-icon.png"}, siege));
  EXPECT_FALSE(entry.item->Object().ActiveSelf());
}

}  // namespace
