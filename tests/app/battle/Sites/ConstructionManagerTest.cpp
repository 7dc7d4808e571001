#include "app/battle/Sites/ConstructionManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/battle/Views/ConstructionViews.h"
#include "tests/app/battle/BattleCameraFixture.h"

using Engine::Vector3;

namespace {

// The registry over sites laid out by the test.
class ConstructionManagerTest : public BattleCameraTest {
 protected:
  void TearDown() override {
    ConstructionViews::Clear();
    BattleCameraTest::TearDown();
  }
  ConstructionManager& Registry(const std::vector<Vector3>& sites, int slots) {
    Engine::GameObject& root = game->GetWorld().CreateObject("Sites");
    auto& registry = root.AddComponent<ConstructionManager>();
    for (std::size_t i = 0; i < sites.size(); ++i)
      registry.listBuildArena.push_back(&BuildArena::Create(root, static_cast<int>(i), sites[i], {}));
    registry.Slots = slots;
    Frames(1);
    return registry;
  }
  static std::vector<int> Shown(const ConstructionManager& registry) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < registry.listBuildArena.size(); ++i)
      if (registry.listBuildArena[i]->Object().ActiveSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
};

// The level's open sites stay and so does the last place of the list; the others hide.
TEST_F(ConstructionManagerTest, TheLevelsSlotsDecideWhichSitesShow) {
  struct Case {
    int sites, slots;
    std::vector<int> shown;
  } const cases[] = {{6, 3, {0, 1, 2, 5}}, {6, 5, {0, 1, 2, 3, 4, 5}}, {6, 0, {5}}, {3, 3, {0, 1, 2}}};
  for (const Case& c : cases) {
    std::vector<Vector3> at;
    for (int i = 0; i < c.sites; ++i) at.push_back({static_cast<float>(10 * i), 0, 0});
    ConstructionManager& registry = Registry(at, c.slots);
    EXPECT_EQ(Shown(registry), c.shown) << c.sites << " sites, " << c.slots << " slots";
    game->GetWorld().Destroy(registry.Object());
    Frames(1);
  }
}

// Of two sites within 2 units of a tap the first in list order is taken and lit; a hidden one
// is passed over; a tap near none finds none and puts the light out.
TEST_F(ConstructionManagerTest, ATapFindsTheFirstShownSiteWithinTwoUnits) {
  ConstructionManager& registry = Registry({{0, 0, 0}, {1, 0, 0}, {30, 0, 0}}, 3);
  BuildArena* first = registry.listBuildArena[0].Get();
  BuildArena* second = registry.listBuildArena[1].Get();
  EXPECT_EQ(registry.GetClosetBuildArena({0.6f, 0, 0}), first);
  EXPECT_TRUE(first->IsHighlighted());
  first->Object().SetActive(false);
  EXPECT_EQ(registry.GetClosetBuildArena({0.6f, 0, 0}), second);
  EXPECT_EQ(registry.GetClosetBuildArena({0, 0, 2.1f}), nullptr);
  EXPECT_FALSE(second->IsHighlighted());
  EXPECT_EQ(registry.GetClosetBuildArena({30, 0, 1.9f}), registry.listBuildArena[2].Get());
}

// A construction standing on a site takes the site's index and hides it; gone, it shows it again.
TEST_F(ConstructionManagerTest, AConstructionHidesItsSiteWhileItStands) {
  ConstructionManager& registry = Registry({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 3);
  Engine::GameObject& building = game->GetWorld().CreateObject("Barracks");
  building.GetTransform().localPosition = {10, 0, 0.5f};
  ConstructionManager::AddNewConstructor({4, 1}, building.AddComponent<Engine::BoundView>());
  ASSERT_NE(ConstructionManager::FindAlly({4, 1}), nullptr);
  EXPECT_EQ(ConstructionManager::FindAlly({4, 1})->ID, 1);
  EXPECT_EQ(Shown(registry), (std::vector<int>{0, 2}));
  ConstructionManager::RemoveConstructor({4, 1});
  EXPECT_EQ(Shown(registry), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(ConstructionManager::FindAlly({4, 1}), nullptr);
}

}  // namespace
