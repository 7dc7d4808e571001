/*
 * Turns taps and menu choices into build, demolition and rally commands. OnFirstFrame hooks this
 * object to the gesture events, the battle's ready and over lists, the site registry and the two
 * panels; after that the callbacks do the work, and the frame methods only refresh panels that are
 * open. A build pays first and a demolition looks up its duration first, then each waits out a bar
 * in ProgressManager before its command goes to MyPlayerControl. Partners such as the panels and
 * the player control may be absent, so they are tested before use.
 */
#include "app/battle/Sites/SiteControl.h"

#include "app/battle/GameFrontController.h"
#include "app/battle/Input/InputGestureManager.h"
#include "app/battle/Rally/MoveCanvasRange.h"
#include "app/battle/Sites/ConstructionManager.h"
#include "platform/engine/views/EntityViews.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/Sites/SiteSounds.h"
#include "platform/engine/Log.h"
#include "platform/engine/views/SimMath.h"
#include "simulation/rules/common/Battle.h"

using Engine::Vector3;

namespace {

// The latest frame of the runner (the menu is set up in the tick that makes the battle ready,
// before the views have shown a frame).
Sim::Frame* LatestFrame() {
  if (Sim::Frame* frame = Engine::EntityViews::Cur_F) return frame;
  Sim::SimulationRunner* runner =
      GameFrontController::InstanceExists() ? GameFrontController::Instance()->Runner() : nullptr;
  // Null unless the runner is running, so callers must test the result before reading assets from
  // it.
  return runner && runner->IsRunning() ? &runner->Latest() : nullptr;
}

MyPlayerControl* Control() { return MyPlayerControl::InstanceExists() ? MyPlayerControl::Instance() : nullptr; }

// Finds the table through the asset id held in the frame's match data; null when the frame has no
// such asset.
const std::vector<Sim::ConstructStat>* ConstructStats(const Sim::Frame& frame) {
  const auto* table = frame.FindAsset<Sim::ConstructStatDataConfig>(Sim::Match(frame).ConstructStat.Id);
  return table ? &table->ConstructStats : nullptr;
}

}  // namespace

// Callbacks are attached only to partners that exist at this moment, so the panels and the
// registry have to be in place before the first frame.
void SiteControl::OnFirstFrame() {
  tapSite_ = InputGestureManager::TapOnBuildArena.Subscribe([this](BuildArena* site) {
    if (site) OnBuildArenaSelect(*site);
  });
  tapGround_ = InputGestureManager::TapOnGround.Subscribe([this](Vector3 pos) { OnTapOnGround(pos); });
  if (GameFrontController::InstanceExists()) {
    // OnDestroy does not take these two entries out of the controller's lists, so they hold a Ref
    // and test it instead of relying on a bare this.
    GameFrontController::Instance()->OnReadyToPlay.push_back([ref = Engine::Ref<SiteControl>(this)] {
      if (ref) ref->OnPlayGame();
    });
    GameFrontController::Instance()->OnGameOver.push_back([ref = Engine::Ref<SiteControl>(this)] {
      if (ref) ref->OnGameOver();
    });
  }
  if (ConstructionManager::InstanceExists()) {
    ConstructionManager* registry = ConstructionManager::Instance();
    registry->OnSelectConstructToDestroy = [this](Vector3 at, Sim::EntityHandle e) {
      OnSelectConstructToDestroy(at, e);
    };
    registry->OnDeSelectConstructDestroy = [this] { OnDeSelectConstructDestroy(); };
  }
  if (constructorGUI)
    constructorGUI->OnOpening = [this] {
      // Opening the build menu closes the demolition panel and hides a range shape that is still
      // shown, so they don't compete for the same taps.
      OnDeSelectConstructDestroy();
      if (ConstructionManager::InstanceExists() && ConstructionManager::Instance()->MoveCanvas &&
          ConstructionManager::Instance()->MoveCanvas->isShow)
        ConstructionManager::Instance()->MoveCanvas->OnHideShape();
    };
  if (destroyGUI)
    destroyGUI->OnDestroyConstructCommand = [this](Sim::EntityHandle e, Vector3 at) {
      OnDestroyConstructCommand(e, at);
    };
}

void SiteControl::OnDestroy() {
  // Both handlers capture a bare this, so they must be gone before the object is.
  InputGestureManager::TapOnBuildArena.Unsubscribe(tapSite_);
  InputGestureManager::TapOnGround.Unsubscribe(tapGround_);
  Singleton::OnDestroy();
}

// Sets IsPlaying before the early return, so the battle counts as running even when the menu or
// its stats are missing.
void SiteControl::OnPlayGame() {
  IsPlaying = true;
  Sim::Frame* frame = LatestFrame();
  const auto* stats = frame ? ConstructStats(*frame) : nullptr;
  if (!constructorGUI || !stats) return;
  // Init comes before the loop because the callbacks below go onto the items in the menu's list.
  constructorGUI->Init(*stats, Deck,
                       [frame](Sim::AssetId id) { return frame->FindAsset<Sim::TroopStatsDataConfig>(id); });
  for (const auto& item : constructorGUI->ListConstructorItem) {
    // Hands over the function, not an amount, so an item can ask for the current gold whenever it
    // needs it.
    item->CurGold = CurGold;
    item->OnBuild = [this](const DeckTroop& troop, const Sim::ConstructStat& stat) {
      OnBuildConstructorCommand(troop, stat);
    };
    item->OnNotEnoughGold = [this] {
      if (OnNotEnoughGold)
        OnNotEnoughGold();
      else
        SiteSounds::Play(UIAudioType::NotEnoughtGoldGUI);
    };
  }
}

// Clearing IsPlaying stops the gold updates, while OnLateUpdate goes on serving whichever panel is
// still active.
void SiteControl::OnGameOver() {
  IsPlaying = false;
  OnBuildArenaDeSelect();
  OnDeSelectConstructDestroy();
  ConstructionManager::OnGameOver();
}

void SiteControl::OnUpdate() {
  if (IsPlaying) DoUpdate(CurGold());
}

void SiteControl::OnLateUpdate() { DoLateUpdate(); }

void SiteControl::DoUpdate(int gold) {
  if (constructorGUI && constructorGUI->isActive) constructorGUI->DoUpdate(gold);
}

void SiteControl::DoLateUpdate() {
  if (constructorGUI && constructorGUI->isActive) constructorGUI->DoLateUpdate();
  if (destroyGUI && destroyGUI->isActive) destroyGUI->DoLateUpdate();
}

void SiteControl::OnBuildArenaSelect(BuildArena& arena) {
  if (constructorGUI) constructorGUI->OnClickOnBuildArena(arena);
}

void SiteControl::OnTapOnGround(Vector3) { OnBuildArenaDeSelect(); }

void SiteControl::OnSelectConstructToDestroy(Vector3 pos, Sim::EntityHandle entity) {
  if (destroyGUI) destroyGUI->OnClickOnConstruct(pos, entity);
}

void SiteControl::OnDeSelectConstructDestroy() {
  if (destroyGUI) destroyGUI->OnDeSelect();
}

void SiteControl::OnBuildArenaDeSelect() {
  if (constructorGUI && constructorGUI->isActive) constructorGUI->OnDoneBuildConstructor();
}

// Without a player control the gold is 0.
int SiteControl::CurGold() { return Control() ? Control()->GoldLeft() : 0; }

// Finds the site from the registry's selected position, pays, marks the site as building and
// starts the bar. The spawn command is sent from the bar's callback, not from here.
void SiteControl::OnBuildConstructorCommand(const DeckTroop& troop, const Sim::ConstructStat& stat) {
  if (!ConstructionManager::InstanceExists()) return;
  ConstructionManager& registry = *ConstructionManager::Instance();
  BuildArena* site = registry.GetClosetBuildArena(registry.GetSelectedArenaPos());
  if (!site) return;
  // A dropped payment leaves the site as it was: free, silent, no bar.
  if (Control() && Control()->OnUsingMoneyCommand(stat.CostBuild)) {
    site->OnBuilding();
    const int index = ConstructionManager::IndexOf(*site);
    const Sim::AssetRefTroopStatsDataConfig troops{troop.Config};
    // Position, flag, index and deploy number are read now and copied into the callback, so the
    // spawn command doesn't need the site object when the bar ends. Only OnDoneBuilding does,
    // hence the Ref test there.
    const Vector3 at = site->CacheTransform->Position(), flag = site->FlagTransform->Position();
    const int deploy = site->IndexDeploy;
    Engine::Ref<BuildArena> ref = site;
    if (ProgressManager)
      ProgressManager->ActiveProgressBuildConstruct(at, Engine::ToFloat(stat.TimeBuild), [=] {
        if (ref) ref->OnDoneBuilding();
        SiteSounds::Play(UIAudioType::BuyConstructor);
        if (Control()) Control()->OnSpawnConstructorCommand(troops, index, deploy, at, flag);
      });
  }
  // Closes the menu whether or not the payment was sent; only the early returns above leave it
  // open.
  OnBuildArenaDeSelect();
}

void SiteControl::OnDestroyConstructCommand(Sim::EntityHandle entityRef, Vector3 CostructPos) {
  Sim::Frame* frame = Engine::EntityViews::Cur_F;
  const auto* construction = frame ? frame->Get<Sim::ConstructorComp>(entityRef) : nullptr;
  const auto* troop =
      construction ? frame->FindAsset<Sim::TroopStatsDataConfig>(construction->TroopConfigData.Id) : nullptr;
  const auto* stats = frame ? ConstructStats(*frame) : nullptr;
  // The troop's clan is the row number in the stats table: clan value 2 reads the third row's
  // TimeDestroy. The 0 used without a troop is never looked up, since the check below rejects a
  // null troop first.
  const auto row = troop ? static_cast<std::size_t>(troop->clan) : 0;
  if (!troop || !stats || row >= stats->size()) {
    Engine::Log::Error(std::string("OnDestroyConstructCommand") +
                       (!construction ? "the entity is no construction"
                        : !troop      ? "the construction's troop config is missing"
                                      : "no construction stats row for the troops' class"));
    return;
  }
  if (!ProgressManager) return;
  // Captures just the entity handle; the stats are read before the bar starts, so its length is
  // fixed from then on.
  ProgressManager->ActiveProgressBuildConstruct(CostructPos, Engine::ToFloat((*stats)[row].TimeDestroy), [entityRef] {
    if (Control()) Control()->OnDestroyConstructCommand(entityRef);
  });
}

void SiteControl::OnConstructorFomationSet(Sim::EntityHandle entity, Vector3 positon) {
  if (Control()) Control()->OnConstructorFomationSet(entity, positon);
}
