// The game system's tick: only while the battle is played, each step skipped when its asset
// or component is missing, the later steps still run.
#include <gtest/gtest.h>

#include "platform/sim/Frame.h"
#include "simulation/rules/systems/GameSystem.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/config/GameDataConfig.h"
#include "simulation/schema/config/PhaseDataConfig.h"
#include "simulation/schema/config/TutorialConfig.h"

namespace Sim {
namespace {

// Counts how often GameSystem calls the update of the game, wave and tutorial assets. The counting
// assets override const methods and so cannot count in plain members; they raise the shared counts
// object instead, which SetUp clears before each test. The fixture registers the assets, builds a
// frame and links them through the game controller record, and the tests then change the state or
// break one link and call Update by hand.
struct Counts {
  int Game = 0, Waves = 0, Tutorial = 0;
};
Counts counts;

class CountingGame : public SimpleGameDataConfig {
 public:
  void OnUpdate(Frame&) const override { ++counts.Game; }
};
class CountingWaves : public SimplePhaseDataConfig {
 public:
  void OnUpdate(Frame&) const override { ++counts.Waves; }
};
class CountingTutorial : public SimpleTutorialConfig {
 public:
  void DoUpdate(Frame&) const override { ++counts.Tutorial; }
};

class GameSystemTick : public ::testing::Test {
 protected:
  void SetUp() override {
    counts = {};
    RegisterGameSchema();
    auto context = std::make_shared<FrameContext>();
    context->Assets = std::make_shared<AssetDatabase>();
    Add<CountingGame>(context, 1);
    Add<CountingWaves>(context, 2);
    Add<CountingTutorial>(context, 3);
    context->Config = std::make_shared<RuntimeConfig>();
    f = std::make_unique<Frame>(context);
    GameController& record = GlobalGameController(*f);
    record.GameData = {AssetId{1}};
    record.PhaseData = {AssetId{2}};
    // The tutorial is reached in two hops: the controller holds an entity, and that entity's
    // TutorialComp holds the asset reference. Either hop can be missing.
    record.Tutorial = f->Create();
    TutorialComp tutorial{};
    tutorial.TutorialConfig = {AssetId{3}};
    f->Add(record.Tutorial, tutorial);
  }
  // Takes the context because the assets are registered before the frame exists. The id must match
  // the one SetUp writes into the references.
  template <class C>
  static void Add(const std::shared_ptr<FrameContext>& context, uint64_t id) {
    auto asset = std::make_shared<C>();
    asset->Id = AssetId{id};
    context->Assets->Add(asset);
  }

  std::unique_ptr<Frame> f;
  GameSystem system;
};

TEST_F(GameSystemTick, OnlyWhilePlaying) {
  // The counts add up over the four states, so the one check for zero after the loop covers them
  // all.
  for (GameState state : {GameState::NONE, GameState::START_GAME, GameState::READY_FOR_PLAY, GameState::GAME_OVER}) {
    GlobalGameController(*f).GameState = state;
    system.Update(*f);
  }
  EXPECT_EQ(counts.Game + counts.Waves + counts.Tutorial, 0);
  GlobalGameController(*f).GameState = GameState::PLAY;
  system.Update(*f);
  EXPECT_EQ(counts.Game, 1);
  EXPECT_EQ(counts.Waves, 1);
  EXPECT_EQ(counts.Tutorial, 1);
}

TEST_F(GameSystemTick, AMissingStepIsSkippedAndTheRestRun) {
  GameController& record = GlobalGameController(*f);
  record.GameState = GameState::PLAY;
  // An empty reference is one way for an asset to be missing; the id 77 further down, which no
  // asset has, is the other.
  record.GameData = {};
  system.Update(*f);
  EXPECT_EQ(counts.Game, 0);
  EXPECT_EQ(counts.Waves, 1);
  EXPECT_EQ(counts.Tutorial, 1);
  // Only the component goes; the entity and the controller's handle to it stay, so the system has
  // to check for the component itself.
  f->Remove<TutorialComp>(record.Tutorial);
  record.PhaseData = {AssetId{77}};
  system.Update(*f);
  // Still 1 from the first update, since the counts are not cleared in between: the second update
  // reached neither the waves nor the tutorial.
  EXPECT_EQ(counts.Waves, 1);
  EXPECT_EQ(counts.Tutorial, 1);
}

}  // namespace
}  // namespace Sim
