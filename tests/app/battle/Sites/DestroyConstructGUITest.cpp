#include "app/battle/Sites/DestroyConstructGUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/battle/Sites/ConstructionManager.h"
#include "app/battle/Sites/SiteSounds.h"
#include "platform/engine/Audio.h"
#include "platform/engine/StandardLoaders.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/UiBuilder.h"

namespace {

// The demolition panel over one registered construction, its sounds written down.
struct Panel {
  Engine::World world;
  DestroyConstructGUI* panel = nullptr;
  std::vector<std::string> sounds;
  std::vector<Sim::EntityHandle> demolished;
  static constexpr Sim::EntityHandle kBarracks{3, 1};

  Panel() {
    Engine::LoadGameManifest();
    Engine::Audio::SetPlayObserver([this](const Engine::PlayedSound& s) { sounds.push_back(s.address); });
    Engine::GameObject& canvas = world.CreateObject("Canvas");
    Engine::CreateCanvas(canvas, {1280, 720}, 0.5f, 0);
    panel = &DestroyConstructGUI::Create(canvas);
    panel->OnDestroyConstructCommand = [this](Sim::EntityHandle e, Engine::Vector3) { demolished.push_back(e); };
    ConstructionManager::AddNewConstructor(kBarracks, world.CreateObject("Barracks").AddComponent<Engine::BoundView>());
  }
  ~Panel() {
    Engine::Audio::SetPlayObserver({});
    ConstructionManager::DicAllyConstructor.clear();
  }
  int Count(const std::string& clip) const {
    int n = 0;
    for (const std::string& s : sounds) n += s == clip;
    return n;
  }
};

// Tapping the same construction twice opens the panel once and sounds twice; starting the
// demolition closes it and marks the construction, which then cannot be selected again, not
// even with a sound.
TEST(DestroyConstructGUI, AConstructionBeingDemolishedCannotBeSelectedAgain) {
  Panel p;
  p.panel->OnClickOnConstruct({0, 0, -20}, Panel::kBarracks);
  p.panel->OnClickOnConstruct({0, 0, -20}, Panel::kBarracks);
  EXPECT_TRUE(p.panel->isActive);
  EXPECT_TRUE(p.panel->Object().ActiveSelf());
  EXPECT_EQ(p.Count(SiteSounds::OpenPanel), 2);
  p.panel->myButton->Click();
  EXPECT_FALSE(p.panel->isActive);
  EXPECT_EQ(p.demolished, std::vector<Sim::EntityHandle>{Panel::kBarracks});
  EXPECT_TRUE(ConstructionManager::FindAlly(Panel::kBarracks)->IsDestroying);
  const std::size_t heard = p.sounds.size();
  p.panel->OnClickOnConstruct({0, 0, -20}, Panel::kBarracks);
  EXPECT_FALSE(p.panel->isActive);
  EXPECT_EQ(p.sounds.size(), heard);
}

}  // namespace
