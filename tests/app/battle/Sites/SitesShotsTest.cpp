/*
 * Sets up a small battlefield with the game's art and drives the build menu and the rally flag on
 * it, checking their state and, on request, saving a picture of each. The fixture lays out the
 * ground, three sites and a canvas; the menu test calls the menu directly, while the flag test
 * goes through queued pointer input and the camera's projection. Registries and callbacks used
 * here are static, so each test has to leave them empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "app/battle/Rally/ConstructorFomationFlag.h"
#include "app/battle/Rally/MoveCanvasRange.h"
#include "app/battle/Sites/ConstructionManager.h"
#include "app/battle/Sites/ConstructorBuildGUI.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/EntityViewConstructor.h"
#include "platform/engine/StandardLoaders.h"
#include "platform/engine/anim/SpriteAssets.h"
#include "platform/engine/ui/UiBuilder.h"
#include "platform/engine/views/StandingSprite.h"
#include "platform/engine/world/GroundLayer.h"
#include "tests/app/battle/BattleCameraFixture.h"

using Engine::Input;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Sites, a barracks and an enemy camp on meadow's ground under the battle camera, drawn with
// the game's art. With FORTLINE_SHOTS_DIR set, each view is written there to be looked at.
class SitesShotsTest : public BattleCameraTest {
 protected:
  void SetUp() override {
    BattleCameraTest::SetUp();
    Engine::LoadGameManifest();
    Engine::World& world = game->GetWorld();
    auto& ground = world.CreateObject("Ground").AddComponent<Engine::GroundLayer>();
    ground.sprite = Engine::LoadSpriteNow("art/grounds/meadow-1.png");
    // The area is centred on the origin: from -40 to 40 across and from -48 to 48 in depth.
    ground.area = {-40, -48, 80, 96};
    camera->cacheTransform->localPosition = {0, 0, -14};
    root = &world.CreateObject("Sites");
    registry = &root->AddComponent<ConstructionManager>();
    // The sites stand at x = -9, 0 and 9, so index 1 is the middle one, at (0, 0, -20).
    for (int i = 0; i < 3; ++i)
      registry->listBuildArena.push_back(
          &BuildArena::Create(*root, i, {-9.0f + 9 * static_cast<float>(i), 0, -20}, {3.4f, 0, -2.8f}));
    registry->MoveCanvas = &MoveCanvasRange::Create(*root);
    canvas = &world.CreateObject("Canvas");
    Engine::CreateCanvas(*canvas, {1280, 720}, 0.5f, 30);
    Frames(1);
  }
  // The static maps refer to views that live in this test's world, so they are emptied before the
  // base class takes the game down.
  void TearDown() override {
    ConstructionManager::DicAllyConstructor.clear();
    ConstructorFomationFlag::OnConstructorFomationSet = {};
    ConstructionViews::Clear();
    BattleCameraTest::TearDown();
  }
  // Makes an object that shows the given art standing at a point and returns the view that the
  // construction registry asks for. Art that fails to load fails the test under its own path.
  Engine::BoundView& Building(const std::string& art, Vector3 at) {
    Engine::GameObject& o = game->GetWorld().CreateObject(art);
    o.GetTransform().localPosition = at;
    EXPECT_TRUE(Engine::Standing{}.Apply(o.AddComponent<Engine::SpriteRenderer>(), art)) << art;
    return o.AddComponent<Engine::BoundView>();
  }
  // Pointer input is queued in screen points, so world targets pass through the battle camera and
  // lose their depth.
  Vector2 Screen(Vector3 world) const {
    const Vector3 s = camera->GameCamera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void Shot(const std::string& name) {
    // One frame runs first so that the picture shows the latest changes. Without the variable
    // nothing is written and the test rests on its other checks.
    Frames(1);
    if (const char* dir = std::getenv("FORTLINE_SHOTS_DIR")) {
      EXPECT_TRUE(game->SaveScreenshot(std::string(dir) + "/" + name + ".png"));
    }
  }

  Engine::GameObject* root = nullptr;
  Engine::GameObject* canvas = nullptr;
  ConstructionManager* registry = nullptr;
};

// Three kinds offered over the middle site; the gold shown covers the first two only.
TEST_F(SitesShotsTest, TheBuildMenuShowsWhatTheGoldCovers) {
  ConstructorBuildGUI& menu = ConstructorBuildGUI::Create(*canvas);
  menu.cam = camera->GameCamera;
  std::map<std::uint64_t, Sim::TroopStatsDataConfig> configs;
  configs[1].clan = Sim::Clan::INFANTRY;
  configs[2].clan = Sim::Clan::RANGER;
  configs[3].clan = Sim::Clan::SIEGE;
  // Siege reads row 4, hence five rows; rows 2 and 3 keep their defaults because no kind offered
  // here uses them.
  std::vector<Sim::ConstructStat> stats(5);
  stats[0].CostBuild = 80;
  stats[1].CostBuild = 100;
  stats[4].CostBuild = 200;
  menu.Init(stats,
            {{{1}, "Footman", "art/troops/sword-2-icon.png"},
             {{2}, "Archer", "art/troops/ranger-2-icon.png"},
             {{3}, "Catapult", "art/troops/catapult-1-icon.png"}},
            [&configs](Sim::AssetId id) { return &configs[id.Value]; });
  menu.OnClickOnBuildArena(*registry->listBuildArena[1]);
  // A purse of 150 covers the prices 80 and 100 but not 200. The prices take their colour in this
  // call, so it comes before the colour checks.
  menu.DoUpdate(150);
  menu.DoLateUpdate();
  EXPECT_EQ(menu.ListConstructorItem[1]->price->color, ConstructorGUIItem::Affordable);
  EXPECT_EQ(menu.ListConstructorItem[2]->price->color, ConstructorGUIItem::TooDear);
  EXPECT_TRUE(registry->listBuildArena[1]->IsHighlighted());
  Shot("build-menu-three-kinds");
}

// A flag held over an enemy camp turns into the attack mark: a red ring round the camp with
// swords pointing in, the line from the barracks still drawn.
TEST_F(SitesShotsTest, AFlagOverAnEnemyCampBecomesTheAttackMark) {
  const Sim::EntityHandle barracks{5, 1};
  ConstructionManager::AddNewConstructor(barracks, Building("art/buildings/barracks.png", {0, 0, -20}));
  Engine::BoundView& camp = Building("art/buildings/enemy-camp.png", {6, 0, -6});
  auto& view = camp.Object().AddComponent<EntityViewConstructor>();
  view.IsEnemyConstruct = true;
  // The map holds a plain pointer to the view, which stays valid only as long as the camp's object
  // does.
  ConstructionViews::DicEnemyConstructor[{6, 1}] = &view;
  ConstructorFomationFlag& flag = ConstructorFomationFlag::Create(*root, barracks);
  // This is the middle site's position (0, 0, -20) plus the offset (3.4, 0, -2.8) that the fixture
  // gave its sites.
  flag.MoveTo({3.4f, 0, -22.8f});
  flag.InputGestureManage = routing;
  EnableInput();
  Frames(1);
  const Vector2 from = Screen(flag.GetTransform().Position() + Vector3{0.3f, 1.5f, 0});
  Input::QueueDown(0, from);
  // The pointer stays down and still for a while before it moves, so that the press can count as a
  // hold.
  Frames(15);
  // The drag takes ten equal steps with a frame after each, so the flag sees a moving pointer and
  // not one jump; step 5 is halfway and step 10 is on the target.
  for (int i = 1; i <= 10; ++i) {
    Input::QueueMove(0, from + (Screen({5.6f, 0, -6.5f}) - from) * (static_cast<float>(i) / 10));
    Frames(1);
  }
  // The drag ends at (5.6, 0, -6.5), about 0.64 units from the camp at (6, 0, -6), so being near
  // is enough. The pointer is still down here, since the mark belongs to the drag.
  EXPECT_TRUE(flag.AttackState);
  EXPECT_TRUE(flag.Attack->Object().ActiveSelf());
  Shot("flag-attack-mark");
  Input::QueueUp(0, Screen({5.6f, 0, -6.5f}));
  Frames(2);
  // After the release the flag may keep either state, but not both at once.
  EXPECT_FALSE(flag.AttackState && flag.isActive);
}

}  // namespace
