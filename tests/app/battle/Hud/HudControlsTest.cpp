#include "app/battle/Camera/CameraController.h"
#include "app/battle/Hud/CommandButton.h"
#include "app/battle/Hud/GlobalInfoGUI.h"
#include "app/battle/Hud/GoldMine.h"
#include "app/battle/Hud/HudArt.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Time.h"
#include "tests/app/battle/Hud/BattleHudFixture.h"

namespace {

using Sim::SuperCommandType;

// A payment runs a tick or more after it is sent; until then the gold it takes is held back, so
// a second purchase on the same gold is refused, and the gold mine with it.
TEST_F(BattleHudTest, TwoPurchasesBeforeThePaymentRunsCannotShareTheGold) {
  const int gold = Control().GoldLeft();
  ASSERT_GT(gold, 100);
  const int cost = gold * 2 / 3;
  EXPECT_TRUE(Control().OnUsingMoneyCommand(cost));
  EXPECT_EQ(Control().GoldLeft(), gold - cost) << "held back before it runs";
  EXPECT_FALSE(Control().OnUsingMoneyCommand(cost)) << "the same gold twice";
  EXPECT_FALSE(Control().OnUpgradeGoldMine(gold - cost + 1));
  Frames(3);
  EXPECT_LT(Game().CurrentGold, gold - cost + 30) << "the simulation took the payment once";
  EXPECT_EQ(Control().GoldLeft(), Game().CurrentGold) << "nothing held once it ran";
}

// The gold counter shows what is left to spend and the mine's cap; the gold-mine button shows the
// next level's price, raises the level when tapped and follows it once the simulation has.
TEST_F(BattleHudTest, GoldMineLevelsAndMax) {
  JoyGoldUpGradeGUI& mine = *Hud().JoyGold;
  GlobalInfoGUI& info = *Hud().GlobalUI;
  EXPECT_EQ(info.currentGold->text, std::to_string(Control().GoldLeft()));
  EXPECT_EQ(info.maxGoldTxt->text, std::string("/").append(std::to_string(Game().MaxGold)));
  EXPECT_EQ(mine.levelText->text, "Lv 1");
  EXPECT_EQ(mine.priceText->text, "150");
  for (int f = 0; f < 1200 && Control().GoldLeft() < 150; ++f) Frames(1);
  Tap(mine.myButton->Object());
  Tap(mine.myButton->Object());  // a second tap before the level shows pays nothing more
  Frames(4);
  EXPECT_EQ(Game().LevelGoldMine, 1);
  EXPECT_EQ(mine.levelText->text, "Lv 2");
  EXPECT_EQ(mine.priceText->text, "300");
  EXPECT_EQ(Control().CurCommand, SuperCommandType::UpgradeGoldMine);

  // At the top level the button says so and ignores taps.
  Sim::GlobalGameController(*MyPlayerControl::CurrentFrame()).LevelGoldMine = 4;
  Frames(1);
  EXPECT_TRUE(mine.IsMax);
  EXPECT_EQ(mine.priceText->text, JoyGoldUpGradeGUI::MaxText);
  EXPECT_FALSE(mine.IconMoney->ActiveSelf());
  const int held = Control().GoldLeft();
  Tap(mine.myButton->Object());
  EXPECT_EQ(Control().GoldLeft(), held) << "nothing bought at the top";
}

// An order button gives its order and alone shows its highlight for five seconds of battle time;
// a pause holds the highlight.
TEST_F(BattleHudTest, OrderButtonsHighlightTheOrderJustGiven) {
  const std::vector<CommandButton*>& orders = Hud().Commands;
  ASSERT_EQ(orders.size(), 3u);
  CommandButton& attack = *orders[0];
  CommandButton& hold = *orders[2];
  Tap(attack.myButton->Object());
  EXPECT_EQ(Control().CurCommand, SuperCommandType::Attack);
  EXPECT_TRUE(attack.IsHighlighted());
  EXPECT_EQ(attack.ImageIcon->sprite, LayoutSprite(HudArt::Attack.active));
  Tap(hold.myButton->Object());
  EXPECT_EQ(Control().CurCommand, SuperCommandType::Defend);
  EXPECT_FALSE(attack.IsHighlighted());
  EXPECT_EQ(attack.ImageIcon->sprite, LayoutSprite(HudArt::Attack.normal));
  EXPECT_TRUE(hold.IsHighlighted());
  Engine::Time::SetTimeScale(0);
  Frames(400);
  EXPECT_TRUE(hold.IsHighlighted()) << "a pause holds it";
  Engine::Time::SetTimeScale(1);
  Frames(310);
  EXPECT_FALSE(hold.IsHighlighted());
  EXPECT_EQ(hold.ImageIcon->sprite, LayoutSprite(HudArt::Defend.normal));
}

// A building hit off screen is warned of for at most a second; one hit on screen is not.
TEST_F(BattleHudTest, ABuildingHitOffScreenIsWarnedOfBriefly) {
  Engine::GameObject& warning = *Hud().WarningConstruct;
  Hud().OnConstructWasAttack({0, 0, -40});  // the base, in view
  Frames(2);
  EXPECT_FALSE(warning.ActiveSelf());
  Hud().OnConstructWasAttack({60, 0, -40});  // far off to the side
  Frames(2);
  EXPECT_TRUE(warning.ActiveSelf());
  Frames(60);
  EXPECT_FALSE(warning.ActiveSelf()) << "gone after a second";
}

// The mine's production counts into the gold dug; a change of its colour shows that colour's
// upkeep banner, which goes again once the colour has held for a while (its text with it).
TEST_F(BattleHudTest, GoldProductionCountsAndItsColourShowsTheUpkeep) {
  GlobalInfoGUI& info = *Hud().GlobalUI;
  const int dug = GameFrontController::Instance()->Golddigamount;
  Hud().Mine->ConsumeEvent({12, Sim::ColorGoldTrigger::GREEN});
  EXPECT_EQ(GameFrontController::Instance()->Golddigamount, dug + 12);
  Hud().Mine->ConsumeEvent({9, Sim::ColorGoldTrigger::YELLOW});
  EXPECT_EQ(info.UpKeepTxt->text, info.UpKeeps[1].UpKeepString);
  Hud().Mine->ConsumeEvent({8, Sim::ColorGoldTrigger::RED});
  EXPECT_EQ(info.UpKeepTxt->text, info.UpKeeps[2].UpKeepString);
  const auto shownWidth = [&info] { return info.UpKeepTxt->GetComponent<Engine::RectTransform>()->ScreenRect().width; };
  Frames(30);
  EXPECT_GT(shownWidth(), 0);
  Frames(60 * 10);  // the battle's own production, in one colour: the banner shrinks away
  EXPECT_EQ(shownWidth(), 0);
  const float room = info.UpKeepTxt->GetComponent<Engine::RectTransform>()->sizeDelta.x;
  for (const GlobalInfoGUI::UpKeep& row : info.UpKeeps) {
    info.UpKeepTxt->text = row.UpKeepString;
    EXPECT_LE(info.UpKeepTxt->PreferredSize(1).x, room) << row.UpKeepString << " runs past its banner";
  }
}

// Dragged far up the field, the camera offers the way back to the base; a tap on it flies home.
TEST_F(BattleHudTest, FarUpTheFieldTheBaseButtonBringsTheCameraHome) {
  CameraController& camera = *Hud().camera;
  for (int i = 0; i < 3; ++i) {
    Engine::Input::QueueDown(0, {640, 620});
    Frames(15);
    for (int step = 1; step <= 30; ++step) {
      Engine::Input::QueueMove(0, {640, 620 - 20.0f * static_cast<float>(step)});
      Frames(1);
    }
    Engine::Input::QueueUp(0, {640, 20});
    Frames(20);
  }
  ASSERT_EQ(Hud().HomeNoti->alpha, 1) << "the camera stands " << camera.cacheTransform->Position().z - camera.Home.z
                                      << " up the field";
  Tap(Hud().HomeButton->Object());
  Frames(90);
  EXPECT_NEAR(camera.cacheTransform->Position().z, camera.Home.z, 1);
  EXPECT_EQ(Hud().HomeNoti->alpha, 0);
}

TEST(GamePlayGui, TheTimerShowsMinutesAndSecondsWithoutHours) {
  const std::pair<float, const char*> cases[] = {{0, "00:00"},   {9.99f, "00:09"},   {65.4f, "01:05"},
                                                 {599, "09:59"}, {3599.5f, "59:59"}, {3725, "02:05"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GamePlayGui::SetTimeTxt(seconds), text) << seconds;
}

}  // namespace
