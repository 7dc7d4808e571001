#include <gtest/gtest.h>

#include "platform/engine/ui/Graphic.h"
#include "tests/platform/engine/headless/ScriptedGame.h"

using namespace Engine;

namespace {

// Notes the frames it is drawn in.
class DrawnFrames : public Graphic {
 public:
  std::vector<long long>* frames = nullptr;
  const Game* game = nullptr;
  void Draw(const DrawContext&) override { frames->push_back(game->FrameNumber()); }
};

class ScriptedRunTest : public ScriptedGame {
 protected:
  // The frames drawn in a 12-frame run with a shot at 4, a dump at 9 and the last frame's screenshot.
  std::vector<long long> DrawnIn(bool drawAll) {
    std::vector<long long> drawn;
    auto& probe = CreateUi(*canvas, "Probe", UiBox::Fill()).AddComponent<DrawnFrames>();
    probe.frames = &drawn;
    probe.game = game.get();
    RunOptions options;
    options.frames = 12;
    options.drawAll = drawAll;
    options.shots = {{4, (dir / "a.png").string()}};
    options.dumps = {{9, (dir / "d.json").string()}};
    options.screenshot = (dir / "last.png").string();
    EXPECT_EQ(Play("", options), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "a.png") && std::filesystem::exists(dir / "last.png"));
    return drawn;
  }
};

TEST_F(ScriptedRunTest, HeadlessOnlyTheFramesLookedAtAreDrawn) {
  EXPECT_EQ(DrawnIn(false), (std::vector<long long>{4, 9, 12}));
}

TEST_F(ScriptedRunTest, DrawAllDrawsEveryFrame) {
  EXPECT_EQ(DrawnIn(true), (std::vector<long long>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

}  // namespace
