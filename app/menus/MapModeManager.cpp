/*
 * Runs the campaign map while it is open: it opens the nodes the saved progress allows, shows the
 * chosen node's details and starts the battle. CreateMap chooses the frontier node, and a chosen
 * node reaches UpdateStateMap through the CHOOSELEVEl signal. UpdateStateMap keeps the node's cost
 * in Stamina, which PlayGame later checks, so a node has to be shown before the check means
 * anything.
 */
#include "app/menus/MapModeManager.h"

#include <algorithm>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/GameManager.h"
#include "app/framework/LoadingScene.h"
#include "app/framework/Observer.h"
#include "app/menus/MainTabManager.h"
#include "platform/engine/Tweens.h"

// The handlers are registered before CreateMap, because CreateMap already chooses a node.
void MapModeManager::DoBeforeShowPopup(std::function<void()> Callback) {
  Engine::Ref<MapModeManager> self(this);
  Observer::RegisterSignalsWithoutParam(EventID::_0_PLAY_GAME, [self] {
    if (self.Exists()) self->PlayGame();
  });
  // The signal's payload is untyped; the type test keeps any_cast from throwing on a payload of
  // another type.
  Observer::RegisterSignalsObject(EventID::CHOOSELEVEl, [self](const std::any& node) {
    if (self.Exists() && node.type() == typeid(LevelObject*)) self->UpdateStateMap(*std::any_cast<LevelObject*>(node));
  });
  CreateMap();
  PopupBase::DoBeforeShowPopup(std::move(Callback));
}

// Levels outside the level table or the finished flags stay locked.
void MapModeManager::CreateMap() {
  if (ScrollBar) ScrollBar->SetNormalizedPosition({0, ValueScrollBarStart});
  if (!GameManager::InstanceExists() || !MapModeDataManager::InstanceExists()) return;
  const auto& levels = GameManager::Instance()->MapModeDriven.MapModes;
  const MapModeModel& campaign = MapModeDataManager::Instance()->DataModel();
  LevelObject* frontier = nullptr;
  for (std::size_t l = 0; l < LevelObjects.size(); ++l) {
    LevelObject* node = LevelObjects[l];
    // A node without a row in the level table gets no info and is never opened.
    if (!node || l >= levels.size()) continue;
    const MapModeEntity& row = levels[l];
    node->GetInfo(static_cast<::MapMode>(row.Mode), static_cast<int>(l), row.Stamina, row.Boss, node->ValuePos);
    if (l < campaign.LevelDots.size() && campaign.LevelDots[l].IsFinished) {
      node->IsUnlock();
      node->ShowLine(true);
    }
    // CurLevel is the level to play next: open although not finished, and without its onward road
    // unless it is finished too.
    if (campaign.CurLevel == static_cast<int>(l)) {
      node->IsUnlock();
      frontier = node;
    }
  }
  // Past the last level the frontier stays on it.
  if (!frontier && campaign.CurLevel >= static_cast<int>(LevelObjects.size()) && !LevelObjects.empty())
    frontier = LevelObjects.back();
  if (frontier) frontier->Choose();
}

void MapModeManager::UpdateStateMap(LevelObject& node) {
  if (ScrollBar) {
    // Stops a scroll still under way, or two tweens would pull the bar to different nodes.
    Tween::KillTarget(ScrollBar);
    const float from = ScrollBar->NormalizedPosition().y;
    Engine::Ref<EmberholdScrollRect> bar(ScrollBar);
    Tween::To([from] { return from; },
              [bar](float v) {
                if (bar.Exists()) bar->SetNormalizedPosition({0, v});
              },
              node.ValuePos, TimeMoveToLevel)
        .SetEase(Tween::Ease::OutCubic)
        .SetTarget(ScrollBar);
  }
  // Levels count from 0 in the data and from 1 on screen.
  if (LevelTxt) LevelTxt->text = "级别 " + std::to_string(node.Level + 1);
  if (MapTxt) MapTxt->text = MapModeName(node.NameMode);
  if (StaminaTxt) StaminaTxt->text = std::to_string(node.Stamina);
  Stamina = node.Stamina;
  if (GameManager::InstanceExists()) GameManager::Instance()->CurLevel = node.Level;
  if (StartBtn) StartBtn->interactable = node.isUnlock;
}

void MapModeManager::PlayGame() {
  if (!CoreGameDataManager::InstanceExists() || !GameManager::InstanceExists()) return;
  // Having exactly the cost is enough: 6 against 6 goes on, 5 against 6 opens the out-of-stamina
  // popup. The cost is compared here, not deducted.
  if (CoreGameDataManager::Instance()->DataModel().Stamina - Stamina < 0) {
    if (MainTabManager::InstanceExists()) MainTabManager::Instance()->OpenByKind(PUType::OUT_OF_STAMINA);
    return;
  }
  GameManager::Instance()->SetUpStartResource();
  Observer::ClearObserverMenu();
  if (LoadingScene::InstanceExists()) LoadingScene::Instance()->LoadSence(ESceneType::SCENE_GAME);
}

void MapModeManager::BackToMainMenu() {
  if (MainTabManager::InstanceExists()) MainTabManager::Instance()->ShowOffUIMainMenu();
}
