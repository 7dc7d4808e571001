/*
 * Answers the tutorials' questions about the running battle and carries out their requests by
 * passing them on to the scene's singletons, the front controller and the optional tutorial
 * camera. Where a target may be missing, a method does nothing or returns a neutral value such as
 * NONE, 0, an empty list or nullopt. Buttons and sites are reported in screen coordinates, flags
 * and entity views in world coordinates. Beyond the links to controller and camera, the state kept
 * here is the table of order-button listeners and its id counter.
 */
#include "app/battle/TutorialBattleSide.h"

#include "app/battle/BattleContent.h"
#include "app/battle/Camera/IngameCameraManager.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/Effects/IngameEffectController.h"
#include "app/battle/Hud/CommandButton.h"
#include "app/battle/Hud/GamePlayGui.h"
#include "app/battle/Hud/GlobalInfoGUI.h"
#include "app/battle/Hud/JoyGoldUpGradeGUI.h"
#include "app/battle/Hud/JoyTroopButtonManager.h"
#include "app/battle/Hud/TroopButtonRow.h"
#include "app/battle/PlayerSkills/UltiGUIController.h"
#include "app/battle/PlayerSkills/UtilButton.h"
#include "app/battle/Rally/ConstructorFomationFlag.h"
#include "app/battle/Result/ResultPopupOpener.h"
#include "app/battle/Sites/BuildArena.h"
#include "app/battle/Sites/ConstructionManager.h"
#include "app/battle/Sites/SiteControl.h"
#include "app/battle/Views/EntityViewTroop.h"
#include "app/battle/Views/TroopManager.h"
#include "platform/engine/views/SimMath.h"
#include "simulation/schema/GameSchema.h"

namespace {

// Fails for a hidden widget or one without a RectTransform; `centre` is written only on success,
// so a caller can go on to the next candidate.
bool CentreOf(const Engine::GameObject& object, Engine::Vector2& centre) {
  if (!object.ActiveInHierarchy()) return false;
  const auto* rect = object.GetComponent<Engine::RectTransform>();
  if (!rect) return false;
  const Engine::Rect r = rect->ScreenRect();
  centre = {r.x + r.width / 2, r.y + r.height / 2};
  return true;
}

// Unlike CentreOf, this doesn't ask whether the widget is active, and it can't report failure:
// without a RectTransform the result is a default vector.
Engine::Vector2 ScreenCentre(const Engine::Component& widget) {
  const auto* rect = widget.Object().GetComponent<Engine::RectTransform>();
  return rect ? rect->ScreenRect().Center() : Engine::Vector2{};
}

// Null both when the HUD doesn't exist and when none of its buttons gives this order, so callers
// must test the result.
CommandButton* OrderButton(Sim::SuperCommandType order) {
  if (!GamePlayGui::InstanceExists()) return nullptr;
  for (CommandButton* button : GamePlayGui::Instance()->Commands)
    if (button->CommandType == order) return button;
  return nullptr;
}

}  // namespace

Sim::Frame* TutorialBattleSide::Latest() { return MyPlayerControl::CurrentFrame(); }

Sim::GameState TutorialBattleSide::State() const {
  return Controller.Exists() ? Controller->GameState : Sim::GameState::NONE;
}

// False also covers the case where there is no player control to send through.
bool TutorialBattleSide::Send(const Sim::CommandBase& command) {
  return MyPlayerControl::InstanceExists() && MyPlayerControl::Instance()->Send(command);
}

Sim::AssetId TutorialBattleSide::IdOf(const std::string& address) const {
  return BattleContent::Get().Content.IdOf(address);
}

Sim::SuperCommandType TutorialBattleSide::LastOrder() const {
  return MyPlayerControl::InstanceExists() ? MyPlayerControl::Instance()->CurCommand : Sim::SuperCommandType::None;
}

// The entity is turned into its view first, because the camera follows a scene object. An entity
// without a view leaves the camera as it was.
void TutorialBattleSide::CameraFollow(Sim::EntityHandle entity, float time) {
  Engine::BoundView* view = Controller.Exists() && Controller->Views ? Controller->Views->ViewOf(entity) : nullptr;
  if (Camera && view) Camera->SetFollowTarget(view->Object(), time);
}

void TutorialBattleSide::CameraUnfollow() {
  if (Camera) Camera->RemoveFollowTarget();
}

// The tutorial camera takes precedence. The HUD's camera is moved only when there is none, and it
// gets no completion callback.
void TutorialBattleSide::CameraMoveTo(Engine::Vector3 position, float time, float delay) {
  if (Camera)
    Camera->MoveToTarget(position, time, delay);
  else if (GamePlayGui* gui = GamePlayGui::Instance(); gui && gui->camera)
    gui->camera->MoveCamera(position, time, delay, nullptr);
}

void TutorialBattleSide::CameraZoom(float value, float time) {
  if (Camera) Camera->DoZoom(value, time);
}

// The height is dropped to keep the rig on the ground plane: (4, 2, 9) places it at (4, 0, 9).
void TutorialBattleSide::CameraJumpTo(Engine::Vector3 position) {
  if (Camera) Camera->Object().GetTransform().SetPosition({position.x, 0, position.z});
}

void TutorialBattleSide::CameraControl(bool allowed) {
  if (Camera) Camera->IsCanControl = allowed;
}

Engine::Vector3 TutorialBattleSide::CameraRig() const {
  return Camera ? Camera->Object().GetTransform().Position() : Engine::Vector3{};
}

// Without a camera the depth is -1, so a caller can tell this answer from a point in front of the
// camera.
Engine::Vector3 TutorialBattleSide::ToScreen(Engine::Vector3 world) const {
  Engine::Camera* camera = IngameCameraManager::CameraIngame.Get();
  return camera ? camera->WorldToScreenPoint(world) : Engine::Vector3{0, 0, -1};
}

// The list is static and holds references that can outlive their sites, hence the Exists test
// before each read.
bool TutorialBattleSide::AnySiteBuilding() const {
  for (const auto& site : ConstructionManager::s_ListBuildArena)
    if (site.Exists() && site->IsBuilding) return true;
  return false;
}

bool TutorialBattleSide::AnySiteBuilt() const {
  for (const auto& site : ConstructionManager::s_ListBuildArena)
    if (site.Exists() && site->IsDoneBuild) return true;
  return false;
}

bool TutorialBattleSide::OrderButtonCentre(Sim::SuperCommandType order, Engine::Vector2& centre) const {
  CommandButton* button = OrderButton(order);
  return button && button->myButton && CentreOf(button->myButton->Object(), centre);
}

// The first button that is visible gives the answer; hidden ones are passed over.
bool TutorialBattleSide::TroopButtonCentre(Engine::Vector2& centre) const {
  if (!GamePlayGui::InstanceExists() || !GamePlayGui::Instance()->TroopButtons) return false;
  for (JoyTroopButtonManager* button : GamePlayGui::Instance()->TroopButtons->Buttons)
    if (button->myButton && CentreOf(button->myButton->Object(), centre)) return true;
  return false;
}

// Entries without a living flag are skipped, so the result can be shorter than DicAllyConstructor
// and its indices need not match.
std::vector<TutorialBattle::Flag> TutorialBattleSide::Flags() const {
  std::vector<Flag> flags;
  for (const ConstructionEntry& entry : ConstructionManager::DicAllyConstructor)
    if (entry.Flag.Exists())
      flags.push_back({entry.Flag->CacheTransform->Position(), entry.Flag->isActive, entry.Flag->AttackState});
  return flags;
}

int TutorialBattleSide::ShownGold() const {
  const GamePlayGui* gui = GamePlayGui::Instance();
  return gui && gui->GlobalUI ? gui->GlobalUI->CurGold : 0;
}

bool TutorialBattleSide::BuildMenuOpen() const {
  const SiteControl* sites = SiteControl::Instance();
  return sites && sites->constructorGUI && sites->constructorGUI->isActive;
}

// Takes the first site in list order that is enabled, of the plain Build_Arena type, and neither
// under construction nor finished. The point isn't clipped to the screen.
std::optional<Engine::Vector2> TutorialBattleSide::FreeSite() const {
  const ConstructionManager* manager = ConstructionManager::Instance();
  const GamePlayGui* gui = GamePlayGui::Instance();
  const Engine::Camera* camera = gui && gui->camera ? gui->camera->GameCamera.Get() : nullptr;
  if (!manager || !camera) return std::nullopt;
  for (const auto& site : manager->listBuildArena) {
    const BuildArena* arena = site.Raw();
    if (!arena || arena->IsBuilding || arena->IsDoneBuild || !arena->IsActiveAndEnabled() ||
        arena->BuildArenaType != BuildingType::Build_Arena)
      continue;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(arena->Object().GetTransform().Position());
    return Engine::Vector2{screen.x, screen.y};
  }
  return std::nullopt;
}

// An empty result means there is no button at all; a target whose flag is false means the button
// is there but can't be used now. The gold compared is the amount the HUD shows: at a price of
// 100, 99 gives false and 100 gives true.
std::optional<TutorialBattle::Target> TutorialBattleSide::GoldMineButton() const {
  const GamePlayGui* gui = GamePlayGui::Instance();
  if (!gui || !gui->JoyGold || !gui->JoyGold->myButton) return std::nullopt;
  const JoyGoldUpGradeGUI& mine = *gui->JoyGold;
  const int gold = gui->GlobalUI ? gui->GlobalUI->CurGold : 0;
  return Target{ScreenCentre(*mine.myButton), mine.CanBuy && !mine.IsMax && gold >= mine.curPrice};
}

// Unusable buttons stay in the list with a false flag. An unlocked button with 2 of 3 troops is
// usable, one with 3 of 3 is not.
std::vector<TutorialBattle::Target> TutorialBattleSide::TroopButtons() const {
  std::vector<Target> targets;
  const GamePlayGui* gui = GamePlayGui::Instance();
  if (!gui || !gui->TroopButtons) return targets;
  for (const JoyTroopButtonManager* button : gui->TroopButtons->Buttons)
    if (button && button->myButton)
      targets.push_back(
          {ScreenCentre(*button->myButton), button->IsUnlocked && button->CurTroopCount < button->ITotalTroop});
  return targets;
}

// Hidden buttons are left out here, unlike in TroopButtons, so an index into the result isn't an
// index into UltiButtons.
std::vector<TutorialBattle::Skill> TutorialBattleSide::SkillButtons() const {
  std::vector<Skill> skills;
  const UltiGUIController* ultis = UltiGUIController::Instance();
  if (!ultis) return skills;
  for (const UtilButton* button : ultis->UltiButtons)
    if (button && button->myButton && button->Object().ActiveInHierarchy())
      skills.push_back({ScreenCentre(*button->myButton), button->WasUsed});
  return skills;
}

void TutorialBattleSide::ShowUpkeep(bool shown) {
  GamePlayGui* gui = GamePlayGui::Instance();
  if (!gui || !gui->GlobalUI) return;
  if (shown)
    gui->GlobalUI->SetupUpkeep(Sim::ColorGoldTrigger::GREEN, true);
  else
    gui->GlobalUI->HideUpkeep();
}

// Nothing is returned to take the listener off again, so whatever it captures must stay valid for
// as long as the controller may call it. Without a controller the listener is dropped.
void TutorialBattleSide::ListenGameOver(std::function<void()> listener) {
  if (Controller.Exists()) Controller->OnGameOver.push_back(std::move(listener));
}

// The order goes to the player control first, and the visible flag moves only if that accepts it,
// so the flag doesn't show a place that was refused. Both get the same position with its height
// set to zero.
void TutorialBattleSide::MoveFirstFlag(Engine::Vector3 position) {
  if (ConstructionManager::DicAllyConstructor.empty()) return;
  ConstructionEntry& first = ConstructionManager::DicAllyConstructor.front();
  if (!first.Flag.Exists() || !MyPlayerControl::InstanceExists()) return;
  position.y = 0;
  if (MyPlayerControl::Instance()->OnConstructorFomationSet(first.Entity, position)) first.Flag->MoveTo(position);
}

// On false `position` is left untouched, so it must not be read then.
bool TutorialBattleSide::ViewPosition(Sim::EntityHandle entity, Engine::Vector3& position) const {
  Engine::BoundView* view = Controller.Exists() && Controller->Views ? Controller->Views->ViewOf(entity) : nullptr;
  if (!view) return false;
  position = view->Object().GetTransform().Position();
  return true;
}

void TutorialBattleSide::HideView(Sim::EntityHandle entity) {
  Engine::BoundView* view = Controller.Exists() && Controller->Views ? Controller->Views->ViewOf(entity) : nullptr;
  if (view) view->Object().SetActive(false);
}

// The order of the tests matters: `at` holds a position only after ViewPosition has succeeded.
void TutorialBattleSide::PlayBossEffect(Sim::EntityHandle boss) {
  Engine::Vector3 at;
  if (ViewPosition(boss, at) && IngameEffectController::InstanceExists())
    IngameEffectController::Instance()->PlayEffectAtPoint(at, EffectType::ENEMY_DIE);
}

// Troops of any team other than ALLY play the defeat.
void TutorialBattleSide::PlayFinale() {
  if (!TroopManager::InstanceExists()) return;
  for (auto& [entity, troop] : TroopManager::Instance()->DicTroop) {
    if (troop->type == Sim::TeamID::ALLY)
      troop->OnVictory();
    else
      troop->OnDefeat();
  }
}

// Adds a listener for the release of an order's button and returns the function that removes it.
// Ids come from one counter shared by all orders, so a removal can't hit a listener added later.
std::function<void()> TutorialBattleSide::ListenOrderRelease(Sim::SuperCommandType order,
                                                             std::function<void()> listener) {
  auto& listeners = listeners_[order];
  if (listeners.empty())
    if (CommandButton* button = OrderButton(order); button && button->myButton) {
      Engine::Ref<TutorialBattleSide> self(this);
      button->myButton->onPressRelease.push_back([self, order] {
        if (!self.Exists()) return;
        // A copy: a listener may remove itself.
        const auto now = self->listeners_[order];
        // Since the round runs over the copy, a listener removed by an earlier one is still called
        // this time and is absent from the next round.
        for (const auto& [id, call] : now) call();
      });
    }
  const int id = nextListener_++;
  listeners[id] = std::move(listener);
  Engine::Ref<TutorialBattleSide> self(this);
  // Erasing an id that is already gone does nothing, so the remover may be called twice, and also
  // after this component has been destroyed.
  return [self, order, id] {
    if (self.Exists()) self->listeners_[order].erase(id);
  };
}

// Does nothing once the runner has stopped, so a repeated call doesn't shut it down twice.
void TutorialBattleSide::Finish() {
  if (Controller.Exists() && Controller->Runner() && Controller->Runner()->IsRunning())
    Controller->Runner()->Shutdown();
}

void TutorialBattleSide::ShowVictory() { OpenTutorialVictory(); }
