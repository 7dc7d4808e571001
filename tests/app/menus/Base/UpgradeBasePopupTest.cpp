// The base's upgrade as the player meets it: the popup's figures, a step that charges and records
// at once with its two-second lock, the top level, a shortage that charges nothing, and the
// troop screen's base tab shown again when the popup closes.
#include "app/framework/Confirm/OutOfResourcePopup.h"
#include "app/menus/Base/BaseScreens.h"
#include "app/menus/Base/BaseWallInfoContent.h"
#include "app/menus/Base/UpgradeBasePopup.h"
#include "app/menus/Troops/ShopTroopManager.h"
#include "tests/app/menus/MenuFixture.h"

namespace {

// A missing label reads as "(none)", so a comparison fails with a readable message instead of a
// crash. In the same spirit, Shows counts a null object as hidden.
std::string Shown(const Engine::Text* text) { return text ? text->text : "(none)"; }
bool Shows(const Engine::GameObject* object) { return object && object->ActiveSelf(); }

class BaseScreenTest : public MenuTest {
 public:
  // The troop screen on its base tab.
  BaseWallInfoContent& OpenTab() {
    Tap("Troops");
    // Popups open over several frames, so the screen must be on top before its tabs can be tapped.
    Until([] { return Top<ShopTroopManager>() != nullptr; });
    Tap("Tab2");
    auto* panel = dynamic_cast<BaseWallInfoContent*>(Top<ShopTroopManager>()->CurTab->InfoContent);
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
  UpgradeBasePopup& OpenPopup() {
    OpenTab();
    Tap("Upgrade");
    Until([] { return Top<UpgradeBasePopup>() != nullptr; });
    return *Top<UpgradeBasePopup>();
  }
  // Levels are stored from 0 but shown from 1: Price(0) is the step from "Level 1" to "Level 2",
  // and Price(8) the one to "Level 10". An index outside the table throws from at().
  int32_t Price(int level) const { return GameTables().CoreGameConfig.CostUpgradeBase.at(static_cast<size_t>(level)); }
};

TEST_F(BaseScreenTest, AStepChargesAndRaisesTheBaseThenLocksForTwoSeconds) {
  // The surplus of 200 makes the charge visible: exactly that much must be left after one step.
  profile.Coin = Price(0) + 200;
  StartAtTheMenu();
  UpgradeBasePopup& popup = OpenPopup();
  EXPECT_EQ(Shown(popup.CurLevelTxt), "Level 1");
  EXPECT_EQ(Shown(popup.NextLevelTxt), "Level 2");
  EXPECT_EQ(Shown(popup.UpgradeCoinTxt), std::to_string(Price(0)));
  EXPECT_EQ(popup.UpgradeCoinTxt->color, Engine::Color::White());
  popup.UpgradeBtn->Click();
  game->Frame();
  // One frame after the click the coins and the level are already settled; only the effect and the
  // lock are still running.
  EXPECT_EQ(Profile().Coin, 200);
  EXPECT_EQ(Profile().LevelBase, 1);
  EXPECT_EQ(Shown(popup.CurLevelTxt), "Level 2");
  EXPECT_EQ(Shown(popup.NextLevelTxt), "Level 3");
  EXPECT_TRUE(Shows(popup.UpgradeFx));
  EXPECT_FALSE(popup.UpgradeBtn->interactable);
  EXPECT_FALSE(popup.btnCloseBG->interactable);
  Shot("base-upgrade-step.png");
  // Pressing again while locked does nothing.
  popup.DoUpgrade();
  // DoUpgrade was called directly, past the disabled button, so this tests the method itself.
  EXPECT_EQ(Profile().LevelBase, 1);
  // ActiveFx marks the lock. The effect and both buttons are checked with no further frame, so
  // they must be restored by the time it turns false.
  Until([&popup] { return !popup.ActiveFx; }, 200);
  EXPECT_FALSE(Shows(popup.UpgradeFx));
  EXPECT_TRUE(popup.UpgradeBtn->interactable);
  EXPECT_TRUE(popup.btnCloseBG->interactable);
}

TEST_F(BaseScreenTest, AShortageLeadsToTheOutOfCoinPopupAndChargesNothing) {
  // One coin short is the tightest refusal. Its counterpart is the top-level test, where exactly
  // the price is enough and leaves 0.
  profile.Coin = Price(0) - 1;
  StartAtTheMenu();
  UpgradeBasePopup& popup = OpenPopup();
  EXPECT_TRUE(popup.IsNotEnoughCoin);
  EXPECT_NE(popup.UpgradeCoinTxt->color, Engine::Color::White());
  Shot("base-upgrade-short.png");
  popup.UpgradeBtn->Click();
  Until([] { return Top<OutOfResourcePopup>() != nullptr; });
  EXPECT_EQ(Top<UpgradeBasePopup>(), nullptr);
  EXPECT_EQ(Profile().Coin, Price(0) - 1);
  EXPECT_EQ(Profile().LevelBase, 0);
}

TEST_F(BaseScreenTest, TheStepToTheTopShowsTheTopBlocks) {
  // Stored level 8 is shown as level 9, one step below the top; the click makes it 9, shown as
  // "Level 10".
  profile.LevelBase = 8;
  profile.Coin = Price(8);
  StartAtTheMenu();
  UpgradeBasePopup& popup = OpenPopup();
  EXPECT_FALSE(Shows(popup.MaxLevelObj));
  popup.UpgradeBtn->Click();
  game->Frame();
  EXPECT_EQ(Profile().LevelBase, 9);
  EXPECT_EQ(Profile().Coin, 0);
  EXPECT_EQ(Shown(popup.MaxLevelTxt), "Level 10");
  for (const Engine::GameObject* top : {popup.MaxLevelObj, popup.MaxPowerObj, popup.MaxLevelBtn})
    EXPECT_TRUE(Shows(top));
  for (const Engine::GameObject* next : {popup.NextlevelObj, popup.NextPowerObj}) EXPECT_FALSE(Shows(next));
  EXPECT_FALSE(popup.UpgradeBtn->Object().ActiveSelf());
  // With no next level there is nothing to gain, so the gain texts must be empty.
  for (const BaseStatBar& bar : popup.Stats) EXPECT_EQ(Shown(bar.Gain), "");
  EXPECT_FLOAT_EQ(popup.Stats[0].Fill->fillAmount, 1.f);
  Until([&popup] { return !popup.ActiveFx; }, 200);
  Shot("base-upgrade-top.png");
  // Closing has to wait for the lock above to end; the frames that follow give the popup time to
  // leave and the troop screen time to return to the top.
  popup.ClosePopup();
  for (int i = 0; i < 40; ++i) game->Frame();
  const auto* panel = dynamic_cast<BaseWallInfoContent*>(Top<ShopTroopManager>()->CurTab->InfoContent);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shows(panel->Max));
  EXPECT_FALSE(Shows(panel->UpgradeBtn));
  Shot("base-tab-top.png");
}

TEST_F(BaseScreenTest, ThePanelShowsTheBaseAndRefreshesWhenItsPopupCloses) {
  // Exactly one step's price: the upgrade empties the purse, so the next price must lose its white
  // colour.
  profile.Coin = Price(0);
  StartAtTheMenu();
  BaseWallInfoContent& panel = OpenTab();
  for (int i = 0; i < 40; ++i) game->Frame();  // the side panels slide in
  Shot("base-tab.png");
  EXPECT_EQ(Shown(panel.LevelTxt), "Level 1");
  EXPECT_EQ(Shown(panel.CoinTxt), std::to_string(Price(0)));
  EXPECT_TRUE(Shows(panel.UpgradeBtn));
  EXPECT_FALSE(Shows(panel.Max));
  EXPECT_FLOAT_EQ(panel.Stats[2].Fill->fillAmount, 1.f);
  EXPECT_FLOAT_EQ(panel.Stats[3].Fill->fillAmount, 0.f);  // the gold slot stays empty on the panel
  EXPECT_FLOAT_EQ(panel.Stats[4].Fill->fillAmount, 1.f);
  Tap("Upgrade");
  Until([] { return Top<UpgradeBasePopup>() != nullptr; });
  UpgradeBasePopup& popup = *Top<UpgradeBasePopup>();
  popup.UpgradeBtn->Click();
  Until([&popup] { return !popup.ActiveFx; }, 200);
  popup.ClosePopup();
  game->Frame();
  // The panel reference was taken before the popup opened. The tab must therefore live on beneath
  // the popup and be refreshed in place, not rebuilt.
  EXPECT_EQ(Shown(panel.LevelTxt), "Level 2");
  EXPECT_EQ(Shown(panel.CoinTxt), std::to_string(Price(1)));
  EXPECT_NE(panel.CoinTxt->color, Engine::Color::White());  // no coins left for the next
}

}  // namespace
