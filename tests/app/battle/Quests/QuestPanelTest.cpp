// The objectives panel: its lines from the top, their heights, the button and the won battle.
#include "app/battle/Quests/IngameQuestItem.h"
#include "app/battle/Quests/IngameQuestmanager.h"
#include "tests/app/battle/Toasts/NoticesFixture.h"

namespace {

using QuestPanelTest = NoticesTest;

TEST_F(QuestPanelTest, LinesStackFromTheTopAndAWrappedGoalTakesTwoLines) {
  IngameQuestmanager& quests = *IngameQuestmanager::Instance();
  quests.QuestDataConfig = {{MapMode::Conquer,
                             {{ImgameQuestType::DEFEND_YOUR_BASE, "Hold", true, Engine::Color::White()},
                              {ImgameQuestType::DESTROY_ENEMY_BASE_IN_TIME, "Destroy the enemy base in time", true,
                               Engine::Color::White()}}}};
  quests.OnInitQuest(MapMode::Conquer);
  ASSERT_EQ(quests.items.size(), 2u);
  const int font = static_cast<int>(quests.items[0]->txt->fontSize);
  EXPECT_EQ(quests.items[0]->Height, font + 5);
  // The longer goal wraps, so it adds a second font height but the same 5 of padding.
  EXPECT_EQ(quests.items[1]->Height, 2 * font + 5);
  // y = -5; each line centred on its half height, then 10 more below it.
  const int first = -5 - quests.items[0]->Height / 2;
  // With a font of 20 the heights are 25 and 45. Integer halves give first = -5 - 12 = -17 and
  // second = -17 - 12 - 10 - 22 = -61.
  const int second = first - quests.items[0]->Height / 2 - 10 - quests.items[1]->Height / 2;
  EXPECT_EQ(quests.items[0]->Rect->AnchoredPosition().y, first);
  EXPECT_EQ(quests.items[1]->Rect->AnchoredPosition().y, second);
  // The panel ends 10 below its last line; with the same font that is 61 + 22 + 10 = 93.
  EXPECT_EQ(quests.Rect->sizeDelta.y, -(second - quests.items[1]->Height / 2 - 10));
  EXPECT_FALSE(quests.items[0]->TickIcon->ActiveSelf());
  quests.OnBattleWon();
  EXPECT_TRUE(quests.items[1]->TickIcon->ActiveSelf());
}

TEST_F(QuestPanelTest, AModeWithoutARowBuildsNoLines) {
  IngameQuestmanager& quests = *IngameQuestmanager::Instance();
  quests.QuestDataConfig = {{MapMode::BattleGround, {{ImgameQuestType::DEFEND_YOUR_BASE, "Hold"}}}};
  // Emptied first, so the check below proves that this call adds nothing, whatever the panel held
  // before.
  quests.items.clear();
  quests.OnInitQuest(MapMode::Defense);
  EXPECT_TRUE(quests.items.empty());
}

TEST_F(QuestPanelTest, TheButtonHidesAndShowsThePanel) {
  IngameQuestmanager& quests = *IngameQuestmanager::Instance();
  quests.OnClickQuest();
  Frames(1);
  EXPECT_FALSE(quests.Object().ActiveSelf());
  // The second click arrives while the panel is inactive, so the handler must work on a hidden
  // object too.
  quests.OnClickQuest();
  Frames(1);
  EXPECT_TRUE(quests.Object().ActiveSelf());
}

}  // namespace
