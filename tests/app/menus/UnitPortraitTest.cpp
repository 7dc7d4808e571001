// The troops as the menus show them, from their tables: on the deck, on the troop screen's
// pedestal and in the upgrade popup, with their clan's crest and attack type's symbol.
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/Troops/ShopTroopManager.h"
#include "app/menus/Troops/TroopCards.h"
#include "app/menus/Troops/TroopInfoContent.h"
#include "app/menus/Troops/UpgradePopup.h"
#include "tests/app/menus/MenuFixture.h"

namespace {

// Five kinds at stars 0, 1, 3, 4 and 5, all in the deck (slots 3 and 4 face the middle, mirrored).
class UnitPortraitTest : public MenuTest {
 public:
  static constexpr uint8_t Stars[] = {0, 1, 3, 4, 5};
  void SetUp() override {
    MenuTest::SetUp();
    campaign.CurLevel = 12;
    for (int k = 0; k < 5; ++k) {
      const uint8_t star = Stars[k];
      profile.Deck[static_cast<std::size_t>(k)] = k;
      profile.TroopStats[static_cast<std::size_t>(k)] = {static_cast<uint8_t>(star * 5), star, true};
    }
  }
  static const TroopNameConfig& Names() { return GameManager::Instance()->TroopNameConfig; }
  ShopTroopManager& OpenTroops() {
    Tap("Troops");
    Until([] { return Top<ShopTroopManager>() != nullptr; });
    for (int i = 0; i < 40; ++i) game->Frame();  // the side panels slide in
    return *Top<ShopTroopManager>();
  }
};

// The foot stands on the table's position (mirrored: its mirror image) and the frame fills the
// table's size along one side without passing the other.
void ExpectStands(const UnitPortrait& unit, MenuVector at, MenuVector size, bool mirrored) {
  ASSERT_TRUE(unit.Object().ActiveSelf());
  const auto& rect = *unit.GetComponent<Engine::RectTransform>();
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, mirrored ? -at.x : at.x);
  EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, at.y);
  EXPECT_EQ(rect.pivot, unit.FootPivot());
  EXPECT_LE(rect.sizeDelta.x, size.x + 0.01f);
  EXPECT_LE(rect.sizeDelta.y, size.y + 0.01f);
  EXPECT_TRUE(std::abs(rect.sizeDelta.x - size.x) < 0.01f || std::abs(rect.sizeDelta.y - size.y) < 0.01f);
  const Engine::Vector2 frame = unit.FrameSize();
  EXPECT_NEAR(rect.sizeDelta.x * frame.y, rect.sizeDelta.y * frame.x, 0.5f) << "proportions kept";
}

TEST_F(UnitPortraitTest, TheDeckStandsEachTroopWhereItsTableSays) {
  StartAtTheMenu();
  for (int i = 0; i < 30; ++i) game->Frame();
  Shot("main-menu.png");
  MainMenuController& menu = *Top<MainMenuController>();
  for (int k = 0; k < 5; ++k) {
    const TroopModelButton& slot = *menu.TroopButtons[static_cast<std::size_t>(k)];
    SCOPED_TRACE(k);
    ExpectStands(*slot.Model, Names().GetPositionMenu(k, Stars[k]), Names().GetSizeMenu(k, Stars[k]), slot.Flip < 0);
  }
}

TEST_F(UnitPortraitTest, TheTroopScreenAndItsUpgradePopupShowTheTablesLooks) {
  StartAtTheMenu();
  ShopTroopManager& screen = OpenTroops();
  Shot("troop-screen.png");
  // Each kind on the pedestal at its own star.
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    Tap("Troop" + std::to_string(k));
    for (int i = 0; i < 10; ++i) game->Frame();
    ExpectStands(*screen.Model, Names().GetPositionShop(k, Stars[k]), Names().GetSizeShop(k, Stars[k]), false);
    Shot("troop-screen-kind" + std::to_string(k) + ".png");
  }
  auto* info = dynamic_cast<TroopInfoContent*>(screen.CurTab->InfoContent);
  ASSERT_NE(info, nullptr);
  Tap("Troop2");  // a star with a next one to come
  const char* pages[] = {"info", "stats", "passive"};
  for (int p = 0; p < 3; ++p) {
    info->ShowPage(p);
    game->Frame();
    Shot(std::string("troop-screen-") + pages[p] + ".png");
  }
  info->ShowPage(0);
  game->Frame();
  // A preview a star up shows that star's model and card icon; another card brings the owned one back.
  Tap("Troop0");
  Tap("NextStar");
  for (int i = 0; i < 10; ++i) game->Frame();
  ExpectStands(*screen.Model, Names().GetPositionShop(0, 1), Names().GetSizeShop(0, 1), false);
  const TroopUtil& recruit = *screen.SelectingTroop;
  EXPECT_EQ(recruit.Icon->sprite, LayoutSprite(*Names().GetIconTroop(0, 1)));
  Tap("Troop2");
  EXPECT_EQ(recruit.Icon->sprite, LayoutSprite(*Names().GetIconTroop(0, 0)));
  // The knight's facts: the melee symbol and the cavalry's crest, each as its table names it; the
  // tallest of the troops then stands in the upgrade popup under its name.
  Tap("Troop3");
  game->Frame();
  EXPECT_EQ(info->Facts.TypeIcon->sprite, LayoutSprite(*Names().GetSpriteAttackType(Sim::AttackType::MELEE)));
  EXPECT_EQ(info->Facts.TypeClass->sprite, LayoutSprite(*Names().GetRaceIcon(Sim::Clan::CALVARY)));
  Tap("Upgrade");
  Until([] { return Top<UpgradePopup>() != nullptr; });
  for (int i = 0; i < 30; ++i) game->Frame();
  Shot("upgrade-popup.png");
  UpgradePopup& popup = *Top<UpgradePopup>();
  const MenuVector at = Names().GetPositionShop(3, 4), size = Names().GetSizeShop(3, 4);
  ExpectStands(*popup.Icon, {at.x * popup.ModelScale, at.y * popup.ModelScale},
               {size.x * popup.ModelScale, size.y * popup.ModelScale}, false);
  EXPECT_EQ(popup.Facts.TypeClass->sprite, info->Facts.TypeClass->sprite);
}

TEST_F(UnitPortraitTest, TheBaseTabShowsTheBasePictureOfItsLevel) {
  profile.LevelBase = 4;
  StartAtTheMenu();
  ShopTroopManager& screen = OpenTroops();
  Tap("Tab2");
  for (int i = 0; i < 20; ++i) game->Frame();
  Shot("base-tab.png");
  ASSERT_TRUE(screen.BaseModel->Object().ActiveSelf());
  EXPECT_EQ(screen.BaseModel->sprite, LayoutSprite(*Names().GetBaseModel(4)));
}

}  // namespace
