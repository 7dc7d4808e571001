/*
 * Turns the panel's typed fields into changes of the running game. A key press toggles the panel,
 * Save has the text checked into a plan, and only an accepted plan reaches Apply, which splits the
 * work by the current scene: profile changes in the menu, the camera elsewhere, then time scale
 * and jumps in either. All jumps end in PlayLevel, which writes the chosen level to GameManager
 * before it signals or loads a scene.
 */
#include "app/devtools/Admin/Admin.h"

#include <algorithm>

#include "app/devtools/Admin/AdminTables.h"
#include "app/devtools/Admin/ImGuiLayer.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/EventID.h"
#include "app/framework/GameManager.h"
#include "app/framework/GameSpeed.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/Observer.h"
#include "app/framework/Popup/PausingPopups.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

// Without a loading scene the answer is NONE, which counts as neither menu nor battle.
ESceneType CurrentScene() {
  return LoadingScene::InstanceExists() ? LoadingScene::Instance()->CurentScene : ESceneType::NONE;
}

AdminLimits Limits() {
  AdminLimits limits;
  // The row count is the highest level that may be typed. With 40 rows, "40" becomes index 39, so
  // PlayLevel can index the rows without a check of its own.
  limits.levels = static_cast<int>(AdminTables().MapModeDriven.MapModes.size());
  limits.maxTroopLevel = AdminTables().CoreGameConfig.MaxLevelTroop;
  return limits;
}

}  // namespace

void Admin::OnCreate() {
  Singleton::OnCreate();
  // The handlers capture this, so their subscriptions are kept for OnDestroy to end before the
  // object goes.
  subscriptions_ = {Input::OnKey([this](const std::string& key) {
                      if (key == kKey) OpenAdminTool();
                    }),
                    Input::OnBack([this] {
                      // Back is answered with true only when it closed an open panel; otherwise
                      // the answer is false.
                      if (!open_) return false;
                      OpenAdminTool();
                      return true;
                    })};
}

void Admin::OnDestroy() {
  for (InputSubscription s : subscriptions_) Input::Unsubscribe(s);
  Singleton::OnDestroy();
}

void Admin::ResetField() {
  fields = AdminFields{};
  // One empty text per troop kind: the panel binds a field to each index, and PlanAdmin takes that
  // index as the kind.
  fields.troops.assign(static_cast<std::size_t>(AdminTables().CoreGameConfig.AmountTroop), "");
}

void Admin::OpenAdminTool() {
  // This is a toggle. Opening starts from blank fields and no refusals; closing returns before
  // either is touched.
  open_ = !open_;
  if (!open_) return;
  ResetField();
  refusals.clear();
}

void Admin::Save() {
  const AdminPlan plan = PlanAdmin(fields, Limits());
  refusals = plan.errors;
  if (!plan.Accepted()) {
    for (const std::string& line : refusals) Log::Warning("developer panel: " + line);
    return;
  }
  Apply(plan);
  // The toggle closes the panel here; without the test, a Save made while it is closed would open
  // it.
  if (open_) OpenAdminTool();
}

void Admin::Apply(const AdminPlan& plan) {
  // The profile is edited in the menu only, and a field of view is used only outside it, where a
  // main camera exists.
  if (CurrentScene() == ESceneType::SCENE_MENU) {
    ApplyProfile(plan);
  } else if (plan.fieldOfView && Camera::Main()) {
    Camera::Main()->fieldOfView = *plan.fieldOfView;
  }
  if (plan.timeScale) {
    // The chosen scale is stored even during a pause, while the engine's own scale is left alone
    // until the pause ends.
    GameSpeed::TimeScale = *plan.timeScale;
    if (!PausingPopups::Paused()) Time::SetTimeScale(*plan.timeScale);  // a pause gives it back later
  }
  if (plan.level) PlayLevel(*plan.level);
  if (plan.map) GetMap(*plan.map);
}

void Admin::ApplyProfile(const AdminPlan& plan) {
  if (!CoreGameDataManager::InstanceExists() || !GameManager::InstanceExists()) return;
  CoreGameDataManager& profile = *CoreGameDataManager::Instance();
  GameManager& game = *GameManager::Instance();
  game.SetUpStartResource();
  for (const auto& [kind, level] : plan.troopLevels) {
    profile.SetLevel(kind, level);
    profile.PurchaseTroop(kind);
  }
  if (plan.gold) profile.ChangeCoin(*plan.gold, TypeChangeCoin::Add, SourceCoin::None);
  if (plan.gem) profile.ChangeGem(*plan.gem);
  if (plan.stamina) profile.ChangeStamina(*plan.stamina);
  // One signal follows all the changes, so listeners read the final amounts.
  if (plan.gold || plan.gem || plan.stamina) Observer::CallSignalsWithoutParam(EventID::_0_UPDATERESOURCES);
  // What was added flies into the menu's counters like a reward; what was taken just shows.
  const auto added = [](std::optional<int32_t> amount) { return std::max(0, amount.value_or(0)); };
  game.SetupRewardResource(added(plan.gold), added(plan.gem), added(plan.stamina));
}

void Admin::GetMap(int map) {
  const auto& rows = AdminTables().MapModeDriven.MapModes;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    // The 0-based number packs map and variant together: a typed 5 arrives as 4, which is Map 1,
    // IndexMap 1. Row 0 is left out of the search and the first match wins.
    if (rows[i].Map == map / 3 && rows[i].IndexMap == map % 3) return PlayLevel(static_cast<int>(i));
  }
  refusals.push_back("Map " + std::to_string(map + 1) + ": no level is played on it");
}

void Admin::PlayLevel(int level) {
  if (!GameManager::InstanceExists()) return;
  GameManager& game = *GameManager::Instance();
  // Level and mode are set before the signal or the scene load, so whatever reacts to those finds
  // the new values.
  game.CurLevel = level;
  game.MapMode = static_cast<::MapMode>(AdminTables().MapModeDriven.MapModes[static_cast<std::size_t>(level)].Mode);
  if (CurrentScene() == ESceneType::SCENE_GAME) {
    Observer::CallSignalsWithoutParam(EventID::NEXT_LEVEL);
    return;
  }
  game.SetUpStartResource();
  Observer::ClearObserverMenu();
  if (LoadingScene::InstanceExists()) LoadingScene::Instance()->LoadSence(ESceneType::SCENE_GAME);
}

void Admin::PassTutorial() {
  // Set directly instead of toggled, so the panel ends up closed whatever its state was.
  open_ = false;
  if (CoreGameDataManager::InstanceExists()) CoreGameDataManager::Instance()->ChangeFirstOpen();
  Observer::ClearObserverMenu();
  if (LoadingScene::InstanceExists()) LoadingScene::Instance()->LoadSence(ESceneType::SCENE_MENU);
}

void CreateAdminPanel() {
  GameObject& root = World::Current().CreateObject("Admin");
  World::Current().KeepAcrossScenes(root);
  auto& layer = root.AddComponent<ImGuiLayer>();
  auto& admin = root.AddComponent<Admin>();
  // The layer keeps a reference to the panel; both sit on the same object, which is kept across
  // scenes, so they share one lifetime.
  layer.build = [&admin] { return admin.DrawPanel(); };
}
