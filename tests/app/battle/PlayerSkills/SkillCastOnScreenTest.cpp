// The player-skill controls as the player uses them: a drag skill dragged onto the field and a
// press skill tapped, through an input script on level 1, with the shots, dumps and events the
// headless game writes.
#include <filesystem>

#include "BattleOnScreen.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/PlayerSkills/UltiGUIController.h"
#include "app/battle/PlayerSkills/UtilDrag.h"
#include "app/battle/Quests/IngameQuestItem.h"
#include "app/battle/Quests/IngameQuestmanager.h"
#include "app/battle/Toasts/ToastNoti.h"
#include "platform/engine/World.h"
#include "platform/engine/headless/ScriptedRun.h"

namespace {

constexpr int kThunderstorm = 3, kWarDrums = 0;

class SkillCastOnScreen : public BattleOnScreenTest {};

// The mouse moved to a screen point (pixels, y up).
Engine::Touch At(Engine::Vector2 position) {
  Engine::Touch t;
  t.position = position;
  t.phase = Engine::TouchPhase::Moved;
  return t;
}

TEST_F(SkillCastOnScreen, ADragAndATapCastAndSpendOneChargeEach) {
  TakeSkills({{kThunderstorm, 2}, {kWarDrums, 1}});
  const std::filesystem::path out = std::filesystem::path(FORTLINE_BINARY_DIR) / "battle-ui";
  std::filesystem::create_directories(out);
  Engine::RunOptions options;
  options.game = game->Options();
  options.frames = 700;
  options.input = Write("cast.txt",
                        "# the storm dragged from its button onto the road before the wall, the drums tapped\n"
                        "420 drag 1052 650 700 170 40\n"
                        "600 tap 1168 650\n");
  options.events = (out / "cast-events.jsonl").string();
  for (const auto& [frame, name] : {std::pair{440, "aiming"}, {470, "storm-cast"}, {610, "drums-cast"}})
    options.shots.push_back({frame, (out / (std::string(name) + ".png")).string()});
  options.dumps.push_back({470, (out / "storm-cast.json").string()});
  Engine::ScriptedRun run(*game, options);
  game->SetDirector(&run);
  game->Run();
  EXPECT_EQ(run.Finish(), 0);

  EXPECT_EQ(Charges(kThunderstorm), 1);
  EXPECT_EQ(Charges(kWarDrums), 0);
  int casts = 0;
  bool stormAimed = false;
  for (const std::string& line : Lines(options.events)) {
    if (line.find("\"command\"") == std::string::npos || line.find("cast") == std::string::npos) continue;
    ++casts;
    // The storm lands on the field, not at the origin a press skill is cast at.
    if (line.find("ThunderStorm") != std::string::npos) stormAimed = line.find("pos=0,0,0") == std::string::npos;
  }
  EXPECT_EQ(casts, 2);
  EXPECT_TRUE(stormAimed);
  std::string dump;
  for (const std::string& line : Lines((out / "storm-cast.json").string())) dump += line;
  EXPECT_NE(dump.find("Thunderstorm"), std::string::npos) << "the storm's banner";
  EXPECT_NE(dump.find("\"6\""), std::string::npos) << "its cool-down seconds";
}

TEST_F(SkillCastOnScreen, ACastTheControlDropsSpendsNothing) {
  TakeSkills({{kWarDrums, 2}});
  UntilPlaying();
  ASSERT_TRUE(UltiGUIController::InstanceExists());
  UtilButton* button = UltiGUIController::Instance()->UltiButtons.at(0);
  ASSERT_NE(button, nullptr);
  // The battle's runner has stopped (the scene is going): the player control drops the cast.
  GameFrontController::Instance()->Runner()->Shutdown();
  EXPECT_FALSE(button->UsingSkill());
  game->RunFrames(5);
  EXPECT_EQ(Charges(kWarDrums), 2);
  EXPECT_EQ(button->Amount, 2);
  EXPECT_FALSE(button->WasUsed);
  EXPECT_EQ(ToastNoti::Instance()->BGToast->alpha, 0) << "no banner for a cast that did not leave";
}

TEST_F(SkillCastOnScreen, AnAimMovedTooLittleCastsNothingAndGivesTheCameraBack) {
  TakeSkills({{kThunderstorm, 1}});
  UntilPlaying();
  auto* drag = dynamic_cast<UtilDrag*>(UltiGUIController::Instance()->UltiButtons.at(0));
  ASSERT_NE(drag, nullptr);
  std::vector<bool> cameraDrag;
  UltiGUIController::Instance()->SetCameraDrag = [&](bool on) { cameraDrag.push_back(on); };
  drag->OnPressDown({640, 400});
  drag->OnDrag(At({644, 402}));
  drag->OnButtonRelease();
  game->RunFrames(5);
  EXPECT_EQ(Charges(kThunderstorm), 1);
  EXPECT_FALSE(drag->WasUsed);
  EXPECT_EQ(cameraDrag, (std::vector<bool>{false, true}));
  // Aimed far enough, the same release casts.
  drag->OnPressDown({640, 400});
  drag->OnDrag(At({640, 200}));
  drag->OnButtonRelease();
  EXPECT_TRUE(drag->WasUsed);
  EXPECT_EQ(Charges(kThunderstorm), 0);
  // The last charge: once its cool-down is over the button is grey and stays used.
  game->RunFrames(6 * 60 + 10);
  EXPECT_TRUE(drag->Icon->grey);
  EXPECT_TRUE(drag->WasUsed);
  EXPECT_FALSE(drag->txtCoolDown->Object().ActiveSelf());
  drag->OnPressDown({640, 400});
  EXPECT_FALSE(drag->IsActive) << "a spent button shows no aim";
}

TEST_F(SkillCastOnScreen, ASkillWithoutChargesGetsNoButton) {
  TakeSkills({{kWarDrums, 0}, {kThunderstorm, 1}});
  UntilPlaying();
  const auto& buttons = UltiGUIController::Instance()->UltiButtons;
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0], nullptr);
  EXPECT_NE(buttons[1], nullptr);
}

}  // namespace

namespace {

// The objectives are shown from the battle's start and ticked when it is won.
TEST_F(SkillCastOnScreen, AWonBattleTicksItsGoals) {
  UntilPlaying();
  ASSERT_TRUE(IngameQuestmanager::InstanceExists());
  const auto& items = IngameQuestmanager::Instance()->items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->txt->text, "Defend your base");
  EXPECT_FALSE(items[0]->TickIcon->ActiveSelf());
  // As the simulation reports the enemy base's fall.
  GameFrontController::Instance()->OnGameChangeState(Sim::GameState::GAME_OVER, Sim::GameResuilt::VICTORY);
  game->Frame();
  for (const IngameQuestItem* item : items) EXPECT_TRUE(item->TickIcon->ActiveSelf()) << item->txt->text;
  const std::filesystem::path out = std::filesystem::path(FORTLINE_BINARY_DIR) / "battle-ui";
  std::filesystem::create_directories(out);
  game->DrawNow();
  EXPECT_TRUE(game->SaveScreenshot((out / "quests-done.png").string()));
}

}  // namespace
