/*
 * Fills in the function hooks of BattleGuide so that guides can query and steer the battle without
 * including its classes. Each hook looks up the singletons it needs at the moment it is called and
 * captures none of them, so it can be installed before they exist. When one is missing, a query
 * gives a neutral answer (0, -1, false, an empty list or no value) and a command does nothing.
 * Shown values come from the HUD widgets, simulation values from the player control's current
 * frame.
 */
#include "app/battle/Hud/BattleGuideHooks.h"

#include "app/battle/Camera/CameraController.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/GameFrontController.h"
#include "app/battle/Hud/GamePlayGui.h"
#include "app/battle/Hud/GlobalInfoGUI.h"
#include "app/battle/Hud/JoyGoldUpGradeGUI.h"
#include "app/battle/Hud/JoyTroopButtonManager.h"
#include "app/battle/Hud/TroopButtonRow.h"
#include "app/battle/PlayerSkills/UltiGUIController.h"
#include "app/battle/PlayerSkills/UtilButton.h"
#include "app/battle/Sites/BuildArena.h"
#include "app/battle/Sites/ConstructionManager.h"
#include "app/battle/Sites/SiteControl.h"
#include "app/framework/BattleGuide.h"
#include "simulation/schema/GameSchema.h"

namespace {

// A widget without a RectTransform yields (0, 0), which a caller can't tell from a real point
// there.
Engine::Vector2 ScreenCentre(const Engine::Component& widget) {
  const auto* rect = widget.Object().GetComponent<Engine::RectTransform>();
  return rect ? rect->ScreenRect().Center() : Engine::Vector2{};
}

// Goes through the HUD's camera controller, so there is no camera until the HUD exists and has
// been given one.
const Engine::Camera* BattleCamera() {
  const GamePlayGui* gui = GamePlayGui::Instance();
  return gui && gui->camera ? gui->camera->GameCamera.Get() : nullptr;
}

// The pointer leads into the current frame's data, so use it at once and don't keep it for a later
// tick.
const Sim::GameController* Game() {
  const Sim::Frame* frame = MyPlayerControl::CurrentFrame();
  return frame ? &Sim::GlobalGameController(*frame) : nullptr;
}

}  // namespace

void ConnectBattleGuide() {
  BattleGuide::IsPlaying = [] {
    // The existence test comes first and short-circuits, so Instance() is dereferenced only when
    // there is a controller.
    return GameFrontController::InstanceExists() && GameFrontController::Instance()->GameState == Sim::GameState::PLAY;
  };
  BattleGuide::ShownGold = [] {
    const GamePlayGui* gui = GamePlayGui::Instance();
    return gui && gui->GlobalUI ? gui->GlobalUI->CurGold : 0;
  };
  // Uses -1 for "no frame yet", which keeps it apart from a real balance of 0; ShownGold has no
  // such distinction and reads the HUD's counter instead.
  BattleGuide::FrameGold = [] {
    const Sim::GameController* game = Game();
    return game ? static_cast<int>(game->CurrentGold) : -1;
  };
  BattleGuide::MineLevel = [] {
    const Sim::GameController* game = Game();
    return game ? static_cast<int>(game->LevelGoldMine) : -1;
  };
  BattleGuide::BuildMenuOpen = [] {
    const SiteControl* sites = SiteControl::Instance();
    return sites && sites->constructorGUI && sites->constructorGUI->isActive;
  };
  // Returns the first match in list order, not the nearest one, as a screen position taken at the
  // time of the call; a guide must ask again once the camera has moved.
  BattleGuide::FreeSite = []() -> std::optional<Engine::Vector2> {
    const ConstructionManager* manager = ConstructionManager::Instance();
    const Engine::Camera* camera = BattleCamera();
    if (!manager || !camera) return std::nullopt;
    for (const auto& site : manager->listBuildArena) {
      const BuildArena* arena = site.Raw();
      // A free site is an active, plain build arena with nothing on it: one under construction or
      // already built is passed over.
      if (!arena || arena->IsBuilding || arena->IsDoneBuild || !arena->IsActiveAndEnabled() ||
          arena->BuildArenaType != BuildingType::Build_Arena)
        continue;
      const Engine::Vector3 screen = camera->WorldToScreenPoint(arena->Object().GetTransform().Position());
      return Engine::Vector2{screen.x, screen.y};
    }
    return std::nullopt;
  };
  BattleGuide::GoldMineButton = []() -> std::optional<BattleGuide::Target> {
    const GamePlayGui* gui = GamePlayGui::Instance();
    if (!gui || !gui->JoyGold || !gui->JoyGold->myButton) return std::nullopt;
    const JoyGoldUpGradeGUI& mine = *gui->JoyGold;
    const int gold = gui->GlobalUI ? gui->GlobalUI->CurGold : 0;
    // The target is flagged ready only if an upgrade can go through now: at a price of 100, 99
    // gold gives false and 100 gives true. The gold is the HUD's shown figure, or 0 without the
    // counters.
    return BattleGuide::Target{ScreenCentre(*mine.myButton), mine.CanBuy && !mine.IsMax && gold >= mine.curPrice};
  };
  BattleGuide::TroopButtons = [] {
    std::vector<BattleGuide::Target> targets;
    const GamePlayGui* gui = GamePlayGui::Instance();
    if (!gui || !gui->TroopButtons) return targets;
    // Null entries are skipped, so a position in the result can differ from the button's index in
    // the row. The flag means unlocked and below the cap (4 of 5 is true, 5 of 5 false); it
    // doesn't look at the price.
    for (const JoyTroopButtonManager* button : gui->TroopButtons->Buttons)
      if (button && button->myButton)
        targets.push_back(
            {ScreenCentre(*button->myButton), button->IsUnlocked && button->CurTroopCount < button->ITotalTroop});
    return targets;
  };
  BattleGuide::SkillButtons = [] {
    std::vector<BattleGuide::Skill> skills;
    const UltiGUIController* ultis = UltiGUIController::Instance();
    if (!ultis) return skills;
    // Hidden skill buttons are left out, while used ones stay in the list with their flag set.
    for (const UtilButton* button : ultis->UltiButtons)
      if (button && button->myButton && button->Object().ActiveInHierarchy())
        skills.push_back({ScreenCentre(*button->myButton), button->WasUsed});
    return skills;
  };
  BattleGuide::ToScreen = [](Engine::Vector3 ground) -> std::optional<Engine::Vector2> {
    const Engine::Camera* camera = BattleCamera();
    if (!camera) return std::nullopt;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(ground);
    // A negative z means the point lies behind the camera, where its projected x and y would still
    // look like a valid place on screen.
    if (screen.z < 0) return std::nullopt;
    return Engine::Vector2{screen.x, screen.y};
  };
  BattleGuide::MoveCamera = [](Engine::Vector3 ground, float seconds) {
    if (GamePlayGui* gui = GamePlayGui::Instance(); gui && gui->camera)
      gui->camera->MoveCamera(ground, seconds, 0, nullptr);
  };
  BattleGuide::ShowUpkeep = [](bool shown) {
    GamePlayGui* gui = GamePlayGui::Instance();
    if (!gui || !gui->GlobalUI) return;
    // Showing forces the GREEN state whatever the battle's real upkeep is, so the banner here is a
    // demonstration.
    if (shown)
      gui->GlobalUI->SetupUpkeep(Sim::ColorGoldTrigger::GREEN, true);
    else
      gui->GlobalUI->HideUpkeep();
  };
  BattleGuide::PauseGame = [](bool paused) {
    if (MyPlayerControl* control = MyPlayerControl::Instance()) control->OnPauseGameCommand(paused);
  };
  // Appends to the controller's list, so registering twice means two calls. Without a controller
  // the listener is dropped, not kept for later; register once the battle scene is up.
  BattleGuide::ListenGameOver = [](std::function<void()> listener) {
    if (GameFrontController* controller = GameFrontController::Instance())
      controller->OnGameOver.push_back(std::move(listener));
  };
}
