/*
 * Builds the sites of the current level and wires them to the menus, the camera and the input.
 * AddLevelSites fills the registry from the level tables, then CreateSites adds the flags, the
 * canvas and its panels, and a SiteControl holding references to them. Last, input and the rally
 * flags get callbacks that lead back to the registry and the control.
 */
#include "app/battle/Sites/SitesLayout.h"

#include "app/battle/BattleContent.h"
#include "app/battle/Hud/GamePlayGui.h"
#include "app/battle/Hud/GlobalInfoGUI.h"
#include "app/battle/Rally/ConstructorFomationFlag.h"
#include "app/battle/Rally/MoveCanvasRange.h"
#include "app/battle/Sites/ConstructionManager.h"
#include "app/battle/Sites/SiteControl.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "platform/engine/ui/UiBuilder.h"
#include "platform/engine/views/SimMath.h"

using Engine::Vector3;

namespace {

// The menus a tap opens stand over the HUD and its notices, under the popups.
constexpr int kSortingOrder = 30;
// A construction plants its flag at its front right corner, where its squad gathers in view.
constexpr Vector3 kFlagOffset{3.4f, 0, -2.8f};

// Leaves the registry without sites when there is no GameManager or the level lies past the table.
// The map and site list are read with at(), so a bad index in a row throws.
void AddLevelSites(Engine::GameObject& root, ConstructionManager& registry) {
  if (!GameManager::InstanceExists()) return;
  const MenuTables& tables = BattleContent::Get().Tables;
  const auto level = static_cast<std::size_t>(GameManager::Instance()->CurLevel);
  if (level >= tables.MapModeDriven.MapModes.size()) return;
  const MapModeEntity& row = tables.MapModeDriven.MapModes[level];
  const Map& map = tables.MapConfig.Maps.at(static_cast<std::size_t>(row.Map));
  const auto& sites = map.BuildSites.at(static_cast<std::size_t>(row.IndexMap));
  for (std::size_t i = 0; i < sites.size(); ++i) {
    BuildArena& site = BuildArena::Create(root, static_cast<int>(i), Engine::ToVector3(sites[i]), kFlagOffset);
    // The deploy number equals the place in the list: five sites get 0 to 4, and number 4 is the
    // gold mine. Reordering the table therefore changes what the commands refer to.
    site.IndexDeploy = static_cast<Sim::byte>(i);
    // The last place of the list is the gold mine's: it takes no construction and shows no mark.
    if (i + 1 == sites.size()) {
      site.BuildArenaType = BuildingType::GoldMine;
      site.mesh->Object().SetActive(false);
    }
    registry.listBuildArena.push_back(&site);
  }
  registry.Slots = row.Slots;
}

}  // namespace

void CreateSites(Engine::World& world, CameraController& camera, InputGestureManager& input) {
  world.BeginBatch();
  Engine::GameObject& root = world.CreateObject("Sites");
  auto& registry = root.AddComponent<ConstructionManager>();
  AddLevelSites(root, registry);
  // The flag root has to exist first, as the range canvas is created on it in the next step.
  registry.FlagRoot = &world.CreateObject("RallyFlags");
  registry.MoveCanvas = &MoveCanvasRange::Create(*registry.FlagRoot);

  Engine::GameObject& canvas = world.CreateObject("SitesCanvas");
  Engine::CreateCanvas(canvas, {1280, 720}, 0.5f, kSortingOrder);
  // SiteControl hooks up its panels in OnFirstFrame and skips null ones, so the panels are
  // assigned here, inside the batch.
  auto& control = root.AddComponent<SiteControl>();
  control.ProgressManager = &ProgressBuildConstrucManager::Create(canvas);
  control.constructorGUI = &ConstructorBuildGUI::Create(canvas);
  control.constructorGUI->cam = camera.GameCamera;
  control.constructorGUI->Camera = &camera;
  control.destroyGUI = &DestroyConstructGUI::Create(canvas);
  control.destroyGUI->camera = camera.GameCamera;
  ProgressBuildConstrucManager::Camera = camera.GameCamera;
  if (CoreGameDataManager::InstanceExists())
    control.Deck = DeckTroops(CoreGameDataManager::Instance()->DataModel().Deck,
                              CoreGameDataManager::Instance()->DataModel().TroopStats, BattleContent::Get().Tables);
  // Looks for the HUD at the time of the call, so it may be created later. Setting this handler
  // also replaces SiteControl's fallback sound.
  control.OnNotEnoughGold = [] {
    if (GamePlayGui::InstanceExists() && GamePlayGui::Instance()->GlobalUI)
      GamePlayGui::Instance()->GlobalUI->OnClickBuildNotEnoughGold();
  };
  world.EndBatch();

  // Reports the site together with whether it can be built on. The gold mine and a site under
  // construction are still returned, but with false; a null site gives false too. The registry is
  // captured by reference and must outlive this callback.
  input.closestBuildArena = [&registry](Vector3 ground) {
    BuildArena* site = registry.GetClosetBuildArena(ground);
    return InputGestureManager::SiteHit{site,
                                        site && site->BuildArenaType == BuildingType::Build_Arena && !site->IsBuilding};
  };
  ConstructorFomationFlag::InputGestureManage = &input;
  ConstructorFomationFlag::OnConstructorFomationSet = [&control](Sim::EntityHandle e, Vector3 at) {
    control.OnConstructorFomationSet(e, at);
  };
}
