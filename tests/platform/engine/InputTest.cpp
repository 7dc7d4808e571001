/*
 * Feeds touches, wheel turns, keys and raw SDL events into the input queue and checks the gestures
 * that come out. Queued events take effect when a frame runs, so each test queues, calls Frame and
 * then looks at what the handlers recorded. Where a finger is pressed decides its role: on the
 * interface it does not pan, on a claimed world object it drags that object, and elsewhere it pans
 * or joins a pinch.
 */
#include "platform/engine/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Game.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

// A headless game with a button-sized panel of interface at the lower left
// and the world everywhere else; zooms and pans are recorded.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<Game>(GameOptions{.headless = true, .width = 1280, .height = 720});
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
    GameObject& canvas = game->GetWorld().CreateObject("Canvas");
    CreateCanvas(canvas, {1280, 720}, 0, 0);
    // The canvas matches the screen size, so its units are pixels and the panel covers x 0 to 200
    // and y 0 to 100.
    AddImage(CreateUi(canvas, "panel", {{0, 0}, {0, 0}, {200, 100}, {0, 0}, {0, 0}}), nullptr);
    Input::OnZoom([this](float factor, Vector2 centre) { zooms.push_back({factor, centre}); });
    Input::OnPan([this](const PanGesture& g) { pans.push_back(g); });
  }
  void TearDown() override { game.reset(); }
  void Frame() { game->RunFrames(1); }
  // Zoom factors multiply while pan deltas add, so the totals do not depend on how many steps a
  // gesture was split into.
  float TotalZoom() const {
    float f = 1;
    for (const auto& z : zooms) f *= z.factor;
    return f;
  }
  Vector2 TotalPan() const {
    Vector2 d;
    for (const auto& p : pans) d += p.delta;
    return d;
  }

  struct Zoom {
    float factor;
    Vector2 centre;
  };
  std::unique_ptr<Game> game;
  std::vector<Zoom> zooms;
  std::vector<PanGesture> pans;
  // Lets a test switch what its back handler answers after the handler has been subscribed.
  bool open = false;
};

TEST_F(InputTest, TwoFingersSpreadingApartZoomInAboutTheirMidpoint) {
  Input::QueueDown(1, {500, 400});
  Input::QueueDown(2, {700, 400});
  Frame();
  // Each finger moves 20 outwards per round, so the gap grows by 40 five times and the factors
  // multiply to 400 / 200 = 2. The midpoint stays at (600, 400).
  for (int i = 1; i <= 5; ++i) {  // 200 apart to 400 apart
    Input::QueueMove(1, {500 - 20.0f * static_cast<float>(i), 400});
    Input::QueueMove(2, {700 + 20.0f * static_cast<float>(i), 400});
    Frame();
  }
  ASSERT_FALSE(zooms.empty());
  EXPECT_NEAR(TotalZoom(), 2, 0.001f);
  EXPECT_NEAR(zooms.back().centre.x, 600, 0.01f);
  EXPECT_NEAR(zooms.back().centre.y, 400, 0.01f);
  EXPECT_TRUE(pans.empty()) << "a pinch does not pan";
  // Pinching back together zooms out by as much; lifting one finger does not jump the view.
  zooms.clear();
  // The gap goes from 400 to 100, so the factor is 0.25, counted from the cleared list.
  Input::QueueMove(1, {550, 400});
  Input::QueueMove(2, {650, 400});
  Frame();
  EXPECT_NEAR(TotalZoom(), 0.25f, 0.001f);
  Input::QueueUp(2, {650, 400});
  // A move of 3 is under the pan threshold, which is measured afresh once the pinch has ended.
  Input::QueueMove(1, {553, 400});
  Frame();
  EXPECT_TRUE(pans.empty()) << "the remaining finger must pass the threshold again";
}

TEST_F(InputTest, TheWheelZoomsByStepsOverTheWorldButNotOverTheInterface) {
  Input::QueueWheel(2, {900, 300});
  Input::QueueWheel(-1, {900, 300});
  Input::QueueWheel(3, {50, 50});  // over the panel
  Frame();
  // Three turns in one frame give two zooms: turns are not merged, and the one over the panel is
  // dropped. Two steps square the step factor and a step back inverts it.
  ASSERT_EQ(zooms.size(), 2u);
  EXPECT_NEAR(zooms[0].factor, Input::wheelZoomStep * Input::wheelZoomStep, 1e-5f);
  EXPECT_NEAR(zooms[1].factor, 1 / Input::wheelZoomStep, 1e-5f);
  EXPECT_EQ(zooms[0].centre, Vector2(900, 300));
}

TEST_F(InputTest, AFreeFingerPansPastTheThresholdAndOneOnTheInterfaceDoesNot) {
  // Under the threshold nothing pans; past it the whole move since the press arrives.
  Input::QueueDown(0, {600, 300});
  Input::QueueMove(0, {605, 300});
  Frame();
  EXPECT_TRUE(pans.empty());
  Input::QueueMove(0, {640, 330});
  Input::QueueMove(0, {650, 330});
  Input::QueueUp(0, {650, 330});
  Frame();
  // The two moves and the release give one pan each. The first carries (40, 30), measured from the
  // press and so including the 5 held back earlier; the second adds (10, 0).
  ASSERT_EQ(pans.size(), 3u);
  EXPECT_EQ(pans.front().phase, TouchPhase::Began);
  EXPECT_EQ(pans.back().phase, TouchPhase::Ended);
  EXPECT_EQ(TotalPan(), Vector2(50, 30));
  // A finger pressed on the interface does not pan.
  pans.clear();
  Input::QueueDown(0, {50, 50});
  // The move leaves the panel, yet still does not pan, because the press began on it.
  Input::QueueMove(0, {400, 400});
  Input::QueueUp(0, {400, 400});
  Frame();
  EXPECT_TRUE(pans.empty());
}

TEST_F(InputTest, AWorldObjectTakesTheFingerThatPressedItAndOnlyThatOne) {
  // A rally flag at x 1000..1100: pressing it takes the finger, which then drags it.
  std::vector<Vector2> flagMoves;
  int released = 0;
  // The first callback decides at the press whether the finger is taken; the second then gets its
  // moves and the third its release.
  Input::OnWorldDrag({[](const Touch& t) { return t.position.x >= 1000 && t.position.x <= 1100; },
                      [&](const Touch& t) { flagMoves.push_back(t.position); }, [&](const Touch&) { ++released; }});
  Input::QueueDown(1, {1050, 300});  // on the flag
  Input::QueueDown(2, {300, 300});   // elsewhere
  Frame();
  EXPECT_TRUE(Input::IsClaimed(1));
  EXPECT_FALSE(Input::IsClaimed(2));
  // This lies outside the flag's range of 1000 to 1100, so the drag goes on only because the
  // finger is already claimed.
  Input::QueueMove(1, {900, 200});
  Input::QueueMove(2, {300, 250});
  Frame();
  EXPECT_EQ(flagMoves, (std::vector<Vector2>{{900, 200}})) << "only the finger that pressed moves the flag";
  EXPECT_TRUE(zooms.empty()) << "a claimed finger makes no pinch with the other";
  ASSERT_FALSE(pans.empty());
  EXPECT_EQ(TotalPan(), Vector2(0, -50)) << "the other finger pans alone";
  Input::QueueUp(1, {900, 200});
  Frame();
  EXPECT_EQ(released, 1);
  EXPECT_FALSE(Input::IsClaimed(1));
}

TEST_F(InputTest, KeysArriveByNameAndEscapeAsksTheNewestBackHandlerFirst) {
  std::vector<std::string> keys;
  std::vector<std::string> backs;
  Input::OnKey([&](const std::string& name) { keys.push_back(name); });
  Input::OnBack([&] {
    backs.push_back("menu");
    return true;
  });
  // A handler that returns true ends the search, and one that returns false passes the request to
  // the handler subscribed before it. The subscription is kept so that this handler can be removed
  // later.
  const InputSubscription popup = Input::OnBack([&] {
    backs.push_back("popup");
    return open;
  });
  open = true;
  Input::QueueKey("F1");
  Input::QueueKey("Escape");
  Frame();
  // Key handlers see Escape as well, even though a back handler acted on it.
  EXPECT_EQ(keys, (std::vector<std::string>{"F1", "Escape"}));
  EXPECT_EQ(backs, (std::vector<std::string>{"popup"})) << "the popup acted; the menu is not asked";
  open = false;
  Input::QueueKey("Escape");
  Frame();
  EXPECT_EQ(backs, (std::vector<std::string>{"popup", "popup", "menu"})) << "nothing to close: the next one is asked";
  Input::Unsubscribe(popup);
  // Asks the back handlers directly, with no key or frame; the answer is true because the menu
  // handler acted.
  EXPECT_TRUE(Input::Back());
  EXPECT_EQ(backs.back(), "menu");
}

TEST_F(InputTest, TheMouseDoesWhatFingersDoRightDragPansTheWheelZoomsAndEscapeGoesBack) {
  int backs = 0;
  // The count is raised before the comparison, so this handler answers true each time it is asked.
  Input::OnBack([&] { return ++backs > 0; });
  auto button = [](Uint32 type, Uint8 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
  };
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  // A motion event carries a mask of the buttons held, and this one says that the right button is
  // down during the move.
  move.motion.state = SDL_BUTTON_RMASK;
  move.motion.x = 700;
  move.motion.y = 380;  // window rows run downwards: 80 down the screen
  Input::QueueWindowEvent(button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 700, 300));
  Input::QueueWindowEvent(move);
  Input::QueueWindowEvent(button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 700, 380));
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  Input::QueueWindowEvent(wheel);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  Input::QueueWindowEvent(key);
  Frame();
  EXPECT_EQ(TotalPan(), Vector2(0, -80));
  EXPECT_TRUE(Input::ActiveTouches().empty()) << "the right button presses nothing";
  ASSERT_EQ(zooms.size(), 1u);
  EXPECT_FLOAT_EQ(zooms[0].factor, Input::wheelZoomStep);
  EXPECT_EQ(backs, 1);
}

}  // namespace
