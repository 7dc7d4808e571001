/*
 * Builds the construction menu in a bare world, with no game running, and checks which deck kinds
 * get an entry and how the plate fits them. A lookup by asset id yields each kind's config, and
 * the config's clan picks the row of construction stats. A kind that fails either step is dropped,
 * and the others close up in deck order.
 */
#include "app/battle/Sites/ConstructorBuildGUI.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/engine/World.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {

// The menu offers one entry per deck kind whose config and stats row exist, left to right on a
// plate fitted to them; the rest stay hidden.
TEST(ConstructorBuildGUI, TheMenuLaysOutOneEntryPerKindItCanBuild) {
  Engine::World world;
  Engine::GameObject& canvas = world.CreateObject("Canvas");
  Engine::CreateCanvas(canvas, {1280, 720}, 0.5f, 0);
  ConstructorBuildGUI& menu = ConstructorBuildGUI::Create(canvas);
  std::map<std::uint64_t, Sim::TroopStatsDataConfig> configs;
  configs[1].clan = Sim::Clan::INFANTRY;
  configs[2].clan = Sim::Clan::RANGER;
  configs[4].clan = Sim::Clan::SIEGE;  // no stats row for siege below
  std::vector<Sim::ConstructStat> stats(2);
  stats[0].CostBuild = 80;
  stats[1].CostBuild = 100;
  // Id 3 has no config and siege has no row, so Archer, fourth in the deck, becomes entry 1 with
  // ranger's price of 100.
  const std::vector<DeckTroop> deck = {
      {{1}, "Recruit", ""}, {{3}, "Nobody", ""}, {{4}, "Catapult", ""}, {{2}, "Archer", ""}};
  menu.Init(stats, deck, [&configs](Sim::AssetId id) -> const Sim::TroopStatsDataConfig* {
    // An unknown id gives null; find is used because operator[] would insert a default config for
    // it.
    auto it = configs.find(id.Value);
    return it == configs.end() ? nullptr : &it->second;
  });
  ASSERT_EQ(menu.Length, 2);
  EXPECT_EQ(menu.ListConstructorItem[0]->title->text, "Recruit");
  EXPECT_EQ(menu.ListConstructorItem[1]->title->text, "Archer");
  EXPECT_EQ(menu.ListConstructorItem[1]->priceValue, 100);
  for (int i = 2; i < ConstructorBuildGUI::MaxEntries; ++i)
    EXPECT_FALSE(menu.ListConstructorItem[static_cast<std::size_t>(i)]->Object().ActiveSelf());
  const float left = menu.ListConstructorItem[0]->GetComponent<Engine::RectTransform>()->AnchoredPosition().x;
  const float right = menu.ListConstructorItem[1]->GetComponent<Engine::RectTransform>()->AnchoredPosition().x;
  EXPECT_GT(right - left, ConstructorGUIItem::Size.x);
  // The plate must reach past the last entry's right edge, but by less than half an entry's width.
  EXPECT_GT(menu.cacheTransform->sizeDelta.x, right + ConstructorGUIItem::Size.x / 2);
  EXPECT_LT(menu.cacheTransform->sizeDelta.x, right + ConstructorGUIItem::Size.x);
}

}  // namespace
