// The top resource bar: the stamina countdown by the clock and the rewards flying in.
#include "app/framework/FrontUtils.h"
#include "tests/app/menus/MenuFixture.h"

TEST_F(MenuTest, TheCountdownRunsOnTheClockAndPaysEachPeriodOnce) {
  profile.Stamina = 50;
  profile.TimeRestoreStamina = static_cast<float>(Now + 200);  // the file's grain: 128 s
  const int64_t refill = static_cast<int64_t>(profile.TimeRestoreStamina);
  StartAtTheMenu();
  MainTabManager& tabs = *MainTabManager::Instance();
  EXPECT_TRUE(tabs.NewEnergyGO->ActiveSelf());
  EXPECT_EQ(tabs.NewEnergyTxt->text,
            "New Energy in: <color=#F3C900>" + FrontUtils::SetTimeTxt(static_cast<float>(refill - now)) + "</color>");
  EXPECT_EQ(tabs.EnergyTxt->text, "50");
  Shot("main-menu-countdown.png");
  now = refill;
  game->Frame();
  EXPECT_EQ(Profile().Stamina, 60);
  EXPECT_EQ(tabs.EnergyTxt->text, "60");
  EXPECT_EQ(tabs.NewEnergyTxt->text, "New Energy in: <color=#F3C900>30:00</color>");
  for (int i = 0; i < 120; ++i) game->Frame();  // two seconds of frames, the clock standing
  EXPECT_EQ(Profile().Stamina, 60);
  // Four hours away from the screen: up to the threshold, and the line goes.
  now += 4 * 3600;
  game->Frame();
  EXPECT_EQ(Profile().Stamina, 100);
  EXPECT_FALSE(tabs.NewEnergyGO->ActiveSelf());
}

TEST_F(MenuTest, PendingRewardsFlyIntoTheCountersOnce) {
  profile.Coin = 350;
  profile.Gem = 5;
  StartAtTheMenu();  // the bar has slid in: the flight has begun
  MainTabManager& tabs = *MainTabManager::Instance();
  GameManager& gm = *GameManager::Instance();
  // Granted by a battle: the counters start from what the player held.
  gm.fxResource[0] = {100, 250, Resource::COIN};
  gm.fxResource[1] = {5, 0, Resource::GEM};
  tabs.InitResourceStart();
  EXPECT_EQ(tabs.CoinTxt->text, "250");
  EXPECT_EQ(tabs.GemTxt->text, "0");
  tabs.DoFxClaimDefault();
  for (int i = 0; i < 66; ++i) game->Frame();
  Shot("reward-flight.png");
  Until([&] { return gm.fxResource[0].ResourceReward == 0 && gm.fxResource[1].ResourceReward == 0; });
  EXPECT_EQ(tabs.CoinTxt->text, "350");
  EXPECT_EQ(tabs.GemTxt->text, "5");
  EXPECT_TRUE(Played("audio/ui/coin.wav"));
  EXPECT_TRUE(Played("audio/ui/gem.wav"));
  EXPECT_EQ(gm.fxResource[0].ResourceWhenStartGame, 0);
}
