/*
 * Carries one battle from set-up to the change of scene. The first frame builds the battle and
 * then starts its runner; each later frame turns elapsed time into fixed ticks, draws the newest
 * simulation frame and updates the camera. State changes coming in set GameState and GameResuilt
 * and call the registered handlers. content_ stays null when no battle could be made, and ended_
 * stops the ticks while the views keep updating. Leaving tears down the views first, and
 * destruction then shuts down the runner.
 */
#include "app/battle/GameFrontController.h"

#include <cstdio>

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/battle/BattleGround.h"
#include "app/battle/Bridge/EventHandle.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/PlayerSkills/UltiGUIController.h"
#include "app/battle/PlayerSkills/UtilButton.h"
#include "app/battle/Toasts/BattleNotices.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/TroopManager.h"
#include "app/battle/Views/ViewPreload.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/MatchReports.h"
#include "app/framework/Observer.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "battle_setup/LevelMatch.h"
#include "battle_setup/script/ScriptWriter.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/headless/BattleRecord.h"
#include "platform/engine/headless/Events.h"
#include "platform/tasks/Scheduler.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RecordPrinter.h"
#include "simulation/tutorial/TutorialOutcome.h"

namespace {

constexpr double kTickSeconds = 1.0 / Sim::SimulationConfig::TicksPerSecond;
// A slow frame catches up by at most this many ticks; the rest of the delay is dropped.
constexpr int kMaxTicksPerFrame = 4;

void Raise(const GameFrontController::Action& action) {
  for (const auto& handler : action) handler();
}

// The player-skill buttons' skills and how often each was cast.
MatchSkills SkillsTaken() {
  MatchSkills skills;
  if (!UltiGUIController::InstanceExists()) return skills;
  for (const UtilButton* button : UltiGUIController::Instance()->UltiButtons) {
    if (!button) continue;
    // Both lists grow together, so uses[i] belongs to indices[i]; null buttons are left out of
    // both.
    skills.indices.push_back(button->index);
    skills.uses.push_back(button->TimeUse);
  }
  return skills;
}

int CurrentLevel() { return GameManager::InstanceExists() ? GameManager::Instance()->CurLevel : 0; }

// The profile's deck as troop configs at the stars the player has them, empty slots left out.
std::vector<PreloadTroop> DeckTroops(const BattleContent& content) {
  std::vector<PreloadTroop> deck;
  if (!CoreGameDataManager::InstanceExists()) return deck;
  const CoreGameData& profile = CoreGameDataManager::Instance()->DataModel();
  const std::vector<std::string>& configs = content.Tables.TroopIngameConfig.TroopConfigs;
  for (int32_t kind : profile.Deck) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= configs.size()) continue;
    const std::size_t k = static_cast<std::size_t>(kind);
    // A kind beyond the end of TroopStats still counts, with 0 stars.
    deck.push_back({configs[k], k < profile.TroopStats.size() ? profile.TroopStats[k].Star : 0});
  }
  return deck;
}

BattleSetup::Battle AuthoredBattle(const BattleContent& content, const std::string& address) {
  const auto* match = content.Content.Find<Content::MatchSetup>(address);
  if (!match) throw std::runtime_error("no match has the address \"" + address + "\"");
  return BattleSetup::MakeBattle(content.Content, *match);
}

int ProfileBaseLevel() {
  return CoreGameDataManager::InstanceExists() ? CoreGameDataManager::Instance()->DataModel().LevelBase : 0;
}

}  // namespace

void GameFrontController::OnFirstFrame() {
  Observer::RegisterSignalsWithoutParam(EventID::BACKHOME, [this] { BackHome(); });
  Observer::RegisterSignalsWithoutParam(EventID::NEXT_LEVEL, [this] { NextLevel(); });
  // InitTask does all its set-up before its first co_await, and the check below relies on that
  // work having run by the time this returns.
  LoadingScene::AddTask(InitTask());
  if (!content_) return;  // the set-up failed and said why
  const MapModeEntity& row = content_->Tables.MapModeDriven.MapModes[static_cast<std::size_t>(level_)];
  if (CoreGameDataManager::InstanceExists()) {
    CoreGameDataManager& profile = *CoreGameDataManager::Instance();
    if (!profile.DataModel().IsFirstOpen) profile.ChangeStamina(-row.Stamina);
    profile.SetMatchNumber();
  }
  if (IngameAudioManager::InstanceExists() && row.Map >= 0 &&
      static_cast<std::size_t>(row.Map) < content_->Tables.MapConfig.Maps.size())
    IngameAudioManager::Instance()->PlayMusicBackGroundByType(
        MusicBGTypeOf(content_->Tables.MapConfig.Maps[static_cast<std::size_t>(row.Map)].MusicBG));
  if (MatchReports::Start) MatchReports::Start(level_, row.Stamina, SkillsTaken());
  TimeToWriteAnalytic = Engine::Time::Elapsed();
  LoadingScene::AddTask(StartRunner());
}

Tasks::Task<> GameFrontController::InitTask() {
  try {
    const BattleContent& content = BattleContent::Get();
    level_ = CurrentLevel();
    battle_ = MatchAddress.empty()
                  ? BattleSetup::MakeLevelBattle(content.Content, content.Tables, level_, ProfileBaseLevel())
                  : AuthoredBattle(content, MatchAddress);
    // Set only once the battle exists: OnFirstFrame and EventMatchEnd give up while it is null.
    content_ = &content;
    if (CameraMoveHandle) PlaceBattleGround(Object().GetWorld(), content.Tables, level_, *CameraMoveHandle);
    if (Views) {
      Views->addressOf = [&content](Sim::AssetId id) { return content.ViewAddressOf(id); };
      // The first spawn of each kind must not stall the battle.
      for (const std::string& address : BattleViewAddresses(content, *battle_.Config, level_, DeckTroops(content)))
        Views->Preload(address);
    }
    if (GameManager::InstanceExists())
      GameManager::Instance()->MapMode = static_cast<::MapMode>(battle_.Player->MapMode);
    // Levels count from 0 inside and from 1 in logs and records.
    Engine::BattleRecord::Start(level_ + 1, BattleScript::WriteBaseLine(battle_.Player->LevelBase));
  } catch (const std::exception& e) {
    Engine::Log::Error("The battle of level " + std::to_string(CurrentLevel() + 1) + " cannot be set up: " + e.what());
    co_return;
  }
  co_await Tasks::EndOfFrame();
}

Tasks::Task<> GameFrontController::StartRunner() {
  Sim::SimulationRunner& runner = *battle_.Runner;
  // Subscribed before the start, so that nothing the runner raises while starting is missed.
  if (EventHandle::InstanceExists()) EventHandle::Instance()->Subscribe(runner);
  battle_.Start();
  if (CameraMoveHandle)
    CameraMoveHandle->RequestPlay = [this] {
      // Only noted here; SendPlayWhenReady passes it on once the simulation is ready, so an early
      // press is not lost.
      playRequested_ = true;
      ShowLevelBanner();
    };
  co_return;
}

void GameFrontController::OnUpdate() {
  if (PopupIngameManager::InstanceExists()) PopupIngameManager::Instance()->DoUpdate();
  Sim::SimulationRunner* runner = Runner();
  if (!runner || !runner->IsRunning()) return;
  // Ticks come first, so that the views and the notices work from the newest frame of this update.
  Step();
  if (Views) Views->Sync(runner->Latest());
  // The HUD's per-frame update in PLAY and the popups' belong here once the battle has them.
  if (GameState == Sim::GameState::PLAY) UpdateBattleNotices(runner->Latest());
  if (CameraMoveHandle) CameraMoveHandle->DoUpdate();
}

void GameFrontController::OnLateUpdate() {
  if (CameraMoveHandle && Runner() && Runner()->IsRunning()) CameraMoveHandle->DoLateUpdate();
  LateUpdateBattleNotices();
}

void GameFrontController::Step() {
  if (ended_) return;
  sinceTick_ += Engine::Time::DeltaTime();
  // Within a thousandth of a tick counts as a whole one: a steady 60 frames a second ticks once each.
  for (int ticks = 0; sinceTick_ >= kTickSeconds * 0.999 && ticks < kMaxTicksPerFrame && !ended_; ++ticks) {
    // May go slightly below 0, as a tick can run at 99.9% of its time; the debt carries over, so
    // the average rate stays exact.
    sinceTick_ -= kTickSeconds;
    // Tried before each tick rather than once per frame, because GameState may change between two
    // ticks of the same frame.
    SendPlayWhenReady();
    battle_.Runner->Tick();
    // The first battle is won in the frame its boss falls; its finale plays on the views alone.
    if (Sim::TutorialWon(battle_.Runner->Latest())) {
      // Ends the loop and all later ticks. This path itself sends no match-end report and raises
      // no OnGameOver.
      ended_ = true;
      GameResuilt = Sim::GameResuilt::VICTORY;
      ReportBattle("battle end");
      Engine::BattleRecord::End("VICTORY", battle_.Runner->Latest().CalculateChecksum());
    }
  }
  // Up to one tick of leftover is kept; more means the limit was hit or the battle ended. At 60
  // ticks a second a frame of 0.1 seconds is worth 6 ticks: 4 run, and the 2 left over are
  // dropped.
  if (sinceTick_ > kTickSeconds) sinceTick_ = 0;
}

void GameFrontController::SendPlayWhenReady() {
  if (playSent_ || !playRequested_ || GameState != Sim::GameState::READY_FOR_PLAY) return;
  // Stays false when the player control is missing or turns the change down, so the next tick
  // tries again.
  playSent_ = MyPlayerControl::InstanceExists() && MyPlayerControl::Instance()->OnChangeStateGame(Sim::GameState::PLAY);
}

void GameFrontController::OnGameChangeState(Sim::GameState state, Sim::GameResuilt result) {
  // Stored before the switch, since the reports read the members and the handlers get no
  // arguments.
  GameState = state;
  GameResuilt = result;
  switch (state) {
    case Sim::GameState::READY_FOR_PLAY:
      Raise(OnReadyToPlay);
      break;
    case Sim::GameState::PLAY:
      Raise(OnGamePlay);
      break;
    case Sim::GameState::START_GAME:
      Raise(OnGameStart);
      break;
    case Sim::GameState::GAME_OVER:
      // The HUD's camera blocker and its result sequence hook OnGameOver.
      ended_ = true;
      // The reports and the record are finished before the OnGameOver handlers run, so a handler
      // that leaves the battle cannot cut them short.
      EventMatchEnd();
      ReportBattle("battle end");
      Engine::BattleRecord::End(Sim::PrintEnum(result), battle_.Runner->Latest().CalculateChecksum());
      Raise(OnGameOver);
      break;
    default:
      break;
  }
}

void GameFrontController::ReportBattle(const char* what) {
  const Sim::Frame& last = battle_.Runner->Latest();
  char checksum[17];
  // Padded to 16 digits, so 255 prints as 00000000000000ff; the array holds one more for the
  // terminator.
  std::snprintf(checksum, sizeof checksum, "%016llx", static_cast<unsigned long long>(last.CalculateChecksum()));
  Engine::Log::Info(std::string(what) + ": level " + std::to_string(level_ + 1) + ", tick " +
                    std::to_string(last.Number) + ", " + Sim::PrintEnum(GameResuilt) + ", checksum " + checksum);
}

void GameFrontController::LeaveBattle() {
  // The views go before the rest of the scene, quietly, while the managers they touch still stand.
  if (Engine::EntityViews* views = Views.Get()) views->TearDown();
  Observer::ClearObserverMenu();
}

void GameFrontController::EventMatchEnd() {
  // Without a hook there is nobody to tell, and without content_ there is no level row to read.
  if (!MatchReports::End || !content_) return;
  const MapModeEntity& row = content_->Tables.MapModeDriven.MapModes[static_cast<std::size_t>(level_)];
  MatchEndReport report{level_,
                        row.Stamina,
                        static_cast<float>(Engine::Time::Elapsed() - TimeToWriteAnalytic),
                        Sim::PrintEnum(GameResuilt),
                        0,
                        Golddigamount,
                        SkillsTaken()};
  // The reward was filled in as 0 and stays so for a result that is neither victory nor defeat.
  if (GameResuilt == Sim::GameResuilt::VICTORY) report.CoinReward = row.Win;
  if (GameResuilt == Sim::GameResuilt::DEFEAT) report.CoinReward = row.Lose;
  MatchReports::End(report);
}

void GameFrontController::ReportViewsLeft() const {
  const std::size_t troops = TroopManager::InstanceExists() ? TroopManager::Instance()->DicTroop.size() : 0;
  const std::size_t constructions =
      ConstructionViews::DicAllyConstructor.size() + ConstructionViews::DicEnemyConstructor.size();
  // Recorded even when nothing is left, so a count of 0 shows up too.
  Engine::Events::Record(
      "views_left",
      {{"troops", troops}, {"constructions", constructions}, {"frame", Engine::EntityViews::Cur_F != nullptr}});
  // A frame still set in Cur_F is an error of its own, so the message can name 0 views.
  if (troops + constructions > 0 || Engine::EntityViews::Cur_F)
    Engine::Log::Error("the battle scene left " + std::to_string(troops + constructions) + " views behind");
}

void GameFrontController::BackHome() {
  LeaveBattle();
  if (LoadingScene::InstanceExists()) LoadingScene::Instance()->LoadSence(ESceneType::SCENE_MENU);
}

void GameFrontController::NextLevel() {
  LeaveBattle();
  // Loads the battle scene again; InitTask then reads the level from GameManager, which this
  // method does not advance.
  if (LoadingScene::InstanceExists()) LoadingScene::Instance()->LoadSence(ESceneType::SCENE_GAME);
}

void GameFrontController::OnDestroy() {
  // There is no runner when no battle could be made, and then only the view count is reported.
  if (battle_.Runner && battle_.Runner->IsRunning()) {
    if (!ended_) ReportBattle("battle left");
    // Unsubscribed before the shutdown, so nothing raised by it reaches the event handling.
    if (EventHandle::InstanceExists()) EventHandle::Instance()->Unsubscribe();
    battle_.Runner->Shutdown();
  }
  ReportViewsLeft();
  Singleton<GameFrontController>::OnDestroy();
}
