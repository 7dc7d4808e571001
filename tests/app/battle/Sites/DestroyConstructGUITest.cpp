#include "app/battle/Sites/DestroyConstructGUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/battle/Sites/ConstructionManager.h"
#include "app/battle/Audio/IngameAudioManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/StandardLoaders.h"
#include "platform/engine/ui/UiBuilder.h"
#include "tests/app/battle/BattleCameraFixture.h"

namespace {

// The demolition panel over one registered construction in a running headless game with the
// battle's sound player, its sounds written down.
class DemolitionPanelTest : public BattleCameraTest {
 protected:
  void SetUp() override {
    BattleCameraTest::SetUp();
    Engine::LoadGameManifest();
    Engine::Audio::SetPlayObserver([this](const Engine::PlayedSound& s) { sounds.push_back(s.address); });
    Engine::World& world = game->GetWorld();
    world.CreateObject("Audio").AddComponent<IngameAudioManager>();
    Engine::GameObject& canvas = world.CreateObject("Canvas");
    Engine::CreateCanvas(canvas, {1280, 720}, 0.5f, 0);
    panel = &DestroyConstructGUI::Create(canvas);
    panel->OnDestroyConstructCommand = [this](Sim::EntityHandle e, Engine::Vector3) { demolished.push_back(e); };
    ConstructionManager::AddNewConstructor(kBarracks, world.CreateObject("Barracks").AddComponent<Engine::BoundView>());
    Frames(1);
  }
  void TearDown() override {
    Engine::Audio::SetPlayObserver({});
    ConstructionManager::DicAllyConstructor.clear();
    BattleCameraTest::TearDown();
  }
  int Count(const std::string& clip) const {
    int n = 0;
    for (const std::string& s : sounds) n += s == clip;
    return n;
  }
  static constexpr Sim::EntityHandle kBarracks{3, 1};
  DestroyConstructGUI* panel = nullptr;
  std::vector<std::string> sounds;
  std::vector<Sim::EntityHandle> demolished;
};

// Tapping the same construction twice opens the panel once and sounds twice; starting the
// demolition closes it and marks the construction, which then cannot be selected again, not
// even with a sound.
TEST_F(DemolitionPanelTest, AConstructionBeingDemolishedCannotBeSelectedAgain) {
  panel->OnClickOnConstruct({0, 0, -20}, kBarracks);
  Frames(1);
  panel->OnClickOnConstruct({0, 0, -20}, kBarracks);
  Frames(2);
  EXPECT_TRUE(panel->isActive);
  EXPECT_TRUE(panel->Object().ActiveSelf());
  EXPECT_EQ(Count("audio/ui/open.wav"), 2);
  panel->myButton->Click();
  EXPECT_FALSE(panel->isActive);
  EXPECT_EQ(demolished, std::vector<Sim::EntityHandle>{kBarracks});
  EXPECT_TRUE(ConstructionManager::FindAlly(kBarracks)->IsDestroying);
  Frames(2);
  const std::size_t heard = sounds.size();
  panel->OnClickOnConstruct({0, 0, -20}, kBarracks);
  Frames(2);
  EXPECT_FALSE(panel->isActive);
  EXPECT_EQ(sounds.size(), heard);
}

}  // namespace
