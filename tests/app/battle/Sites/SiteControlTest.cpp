/*
 * Follows a build order that is refused at the payment and checks that nothing of the build stays
 * behind. The site is first picked through the registry, then SiteControl receives the order, and
 * frames run before the site, the bars and the sounds are examined.
 */
#include "app/battle/Sites/SiteControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/Sites/ConstructionManager.h"
#include "app/battle/Audio/IngameAudioManager.h"
#include "app/battle/Views/ConstructionViews.h"
#include "platform/engine/Audio.h"
#include "platform/engine/StandardLoaders.h"
#include "platform/engine/ui/UiBuilder.h"
#include "tests/app/battle/BattleCameraFixture.h"

namespace {

// A build dropped at the payment (no battle takes commands) leaves its site as it was: not
// building, no scaffolding, no building loop, no bar.
TEST_F(BattleCameraTest, ADroppedPaymentLeavesTheSiteFree) {
  Engine::LoadGameManifest();  // the building loop would be heard
  std::vector<std::string> sounds;
  // The observer writes to a local vector, so it has to be removed before the test returns.
  Engine::Audio::SetPlayObserver([&sounds](const Engine::PlayedSound& s) { sounds.push_back(s.address); });
  Engine::World& world = game->GetWorld();
  world.CreateObject("Control").AddComponent<MyPlayerControl>();
  world.CreateObject("Audio").AddComponent<IngameAudioManager>();
  Engine::GameObject& root = world.CreateObject("Sites");
  auto& registry = root.AddComponent<ConstructionManager>();
  BuildArena& site = BuildArena::Create(root, 0, {0, 0, -20}, {});
  registry.listBuildArena.push_back(&site);
  Engine::GameObject& canvas = world.CreateObject("Canvas");
  Engine::CreateCanvas(canvas, {1280, 720}, 0.5f, 0);
  auto& control = root.AddComponent<SiteControl>();
  control.ProgressManager = &ProgressBuildConstrucManager::Create(canvas);
  Frames(1);
  // The order below names no site, so one has to be picked first.
  ASSERT_EQ(registry.GetClosetBuildArena({0, 0, -20}), &site);

  Sim::ConstructStat stat;
  // With a price of 0 the refusal cannot come from a lack of gold.
  stat.CostBuild = 0;
  stat.TimeBuild = Sim::Fixed::FromInt(3);
  control.OnBuildConstructorCommand({}, stat);
  // Three seconds are 180 frames at 60 a second, so 200 frames outlast the build time.
  Frames(200);
  EXPECT_FALSE(site.IsBuilding);
  EXPECT_FALSE(site.scaffolding->Object().ActiveSelf());
  EXPECT_FALSE(site.BuildEffect);
  EXPECT_EQ(control.ProgressManager->countProgressBuildConstruct, 0);
  // The list would reveal a loop that started and was stopped again; the holder check covers one
  // still playing.
  for (const std::string& clip : sounds) EXPECT_NE(clip, "audio/battle/build-loop.wav");
  EXPECT_FALSE(IngameAudioManager::Instance()->HasHolderSound(site.Object()));
  Engine::Audio::SetPlayObserver({});
  ConstructionViews::Clear();
}

}  // namespace
