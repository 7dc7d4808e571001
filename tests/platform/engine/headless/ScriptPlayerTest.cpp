/*
 * Plays short text scripts of touches, keys, wheel turns and waits through a headless game, then
 * checks what the game received and what the script reported. Scene objects and Input listeners
 * are set up first, because Play returns only when the whole run is over. Results are read back
 * from the recorded events, or from values the listeners gathered during the run. A bare number
 * starting a script line is an absolute script frame and "+n" counts from the line before. A line
 * that fails is recorded and makes the exit status 3, but the lines after it still play.
 */
#include <gtest/gtest.h>

#include "platform/engine/Audio.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Graphic.h"
#include "tests/platform/engine/headless/ScriptedGame.h"

using namespace Engine;

namespace {

using ScriptPlayerTest = ScriptedGame;

// The part of a "script_failure" event the tests compare. The line is counted from 1 in the script
// text and is not a frame number.
struct Failure {
  int line;
  std::string reason;
};

// Keeps the recorded order, so index 0 is the first failure. Each event passed in must hold both
// fields, as a const json object may not be indexed by a missing key.
std::vector<Failure> FailuresOf(const std::vector<nlohmann::json>& events) {
  std::vector<Failure> failures;
  for (const auto& e : events) failures.push_back({e["line"].get<int>(), e["reason"].get<std::string>()});
  return failures;
}

// On the 400x300 screen the three menu buttons are centred at x 100, 200 and 300. Cover is 100x60
// around the same centre as the 80x40 Shop button and is created later, so it hides Shop
// completely.
TEST_F(ScriptPlayerTest, TapTextPressesTheTopmostButtonShowingTheTextAndReportsWhatItCannotTap) {
  GameObject& menu = CreateUi(*canvas, "Menu", UiBox::Fill());
  AddButton(menu, "MenuPlay", "Play", UiBox::At({0.25f, 0.5f}, {80, 40}));
  AddButton(menu, "Quit", "Quit", UiBox::At({0.5f, 0.5f}, {80, 40})).interactable = false;
  AddButton(menu, "Shop", "Shop", UiBox::At({0.75f, 0.5f}, {80, 40}));
  AddImage(CreateUi(*canvas, "Cover", UiBox::At({0.75f, 0.5f}, {100, 60})), nullptr);
  GameObject& popup = CreateUi(*canvas, "Popup", UiBox::Fill());
  // Popup is created after Menu, which puts this button above MenuPlay although the two do not
  // overlap. Both show "Play", so the object's name is what tells them apart in the event.
  AddButton(popup, "PopupPlay", "Play", UiBox::At({0.5f, 0.2f}, {80, 40}));
  // Texts that take no taps, drawn over everything: neither tapped nor the reason given.
  AddText(CreateUi(*canvas, "Title", UiBox::At({0.5f, 0.9f}, {200, 40})), "Play", 20);
  AddText(CreateUi(*canvas, "Caption", UiBox::At({0.5f, 0.8f}, {200, 40})), "Shop", 20);

  // All four taps fall on frame 2, and the end on 2 + 5 = 7.
  const int status = Play(
      "2 tap-text Play\n"
      "+0 tap-text Quit\n"
      "+0 tap-text Shop\n"
      "+0 tap-text \"Play now\"\n"
      "+5 end\n");

  const auto clicks = EventsOf("clicked");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]["button"], "PopupPlay") << "the topmost of the two Play buttons";
  EXPECT_EQ(clicks[0]["frame"], 3) << "down on frame 2, released on frame 3";
  const auto failures = FailuresOf(EventsOf("script_failure"));
  ASSERT_EQ(failures.size(), 3u);
  EXPECT_EQ(failures[0].line, 2);
  EXPECT_EQ(failures[0].reason, "Canvas/Menu/Quit (showing \"Quit\") is disabled");
  EXPECT_EQ(failures[1].line, 3);
  EXPECT_EQ(failures[1].reason, "Canvas/Menu/Shop (showing \"Shop\") is covered at its centre by Canvas/Cover");
  EXPECT_EQ(failures[2].line, 4);
  EXPECT_EQ(failures[2].reason, "no shown element has the text \"Play now\"");
  // This is not the number of failures: tests with a single failure get 3 as well.
  EXPECT_EQ(status, 3);
  EXPECT_EQ(game->FrameNumber(), 7);
}

// The way from (100, 50) to (200, 150) over 4 frames is 25 pixels a frame on each axis. The last
// move and the release share frame 5 + 4 = 9.
TEST_F(ScriptPlayerTest, ADragArrivesAsDownMovesAndUpAlongTheLineOverItsFrames) {
  struct Seen {
    TouchPhase phase;
    long long frame;
    Vector2 at;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  // The frame number is read as the touch is delivered, so the list proves the timing as well as
  // the order.
  auto note = [&](const Touch& t) { seen.push_back({t.phase, game->FrameNumber(), t.position}); };
  Input::OnFingerDown(note);
  Input::OnFingerMove(note);
  Input::OnFingerUp(note);

  EXPECT_EQ(Play("5 drag 100 50 200 150 4\n+10 end\n"), 0);

  // Top-left script pixels on a 300-pixel-high screen: y up is 300 - y.
  const std::vector<Seen> expected = {{TouchPhase::Began, 5, {100, 250}}, {TouchPhase::Moved, 6, {125, 225}},
                                      {TouchPhase::Moved, 7, {150, 200}}, {TouchPhase::Moved, 8, {175, 175}},
                                      {TouchPhase::Moved, 9, {200, 150}}, {TouchPhase::Ended, 9, {200, 150}}};
  EXPECT_EQ(seen, expected);
}

// The lines fall on frames 2, 3, 4 and 5. The wheel's script point (100, 50) arrives as (100, 300
// - 50).
TEST_F(ScriptPlayerTest, KeysAndTheWheelReachTheInputOnTheirFrames) {
  std::vector<std::string> keys;
  int backs = 0;
  std::vector<std::pair<long long, Vector2>> zooms;
  Input::OnKey([&](const std::string& name) { keys.push_back(name + "@" + std::to_string(game->FrameNumber())); });
  // Counts the call and answers true in one expression, since the count is at least 1 after the
  // increment.
  Input::OnBack([&] { return ++backs > 0; });
  Input::OnZoom([&](float factor, Vector2 centre) {
    EXPECT_GT(factor, 1) << "a wheel turned away from the player zooms in";
    zooms.emplace_back(game->FrameNumber(), centre);
  });

  EXPECT_EQ(Play("2 key Escape\n+1 wheel 2 100 50\n+1 key Return\n+1 end\n"), 0);

  // Escape is in this list too: being the back action does not keep it from the key listeners.
  EXPECT_EQ(keys, (std::vector<std::string>{"Escape@2", "Return@4"}));
  EXPECT_EQ(backs, 1) << "Escape is the back action";
  ASSERT_EQ(zooms.size(), 1u);
  EXPECT_EQ(zooms[0].first, 3);
  EXPECT_EQ(zooms[0].second, Vector2(100, 250));
}

TEST_F(ScriptPlayerTest, TapWorldTapsWhereTheCameraShowsTheGroundPoint) {
  GameObject& eye = game->GetWorld().CreateObject("Main Camera");
  auto& camera = eye.AddComponent<Camera>();
  // The eye is 20 above the ground and looks 45 degrees down, so its line of sight meets the
  // ground at the origin. The point (3, 4) is close to that, while (0, -40) is 20 behind the eye's
  // own position.
  eye.GetTransform().localPosition = {0, 20, -20};
  eye.GetTransform().localRotation = Quaternion::Euler(45, 0, 0);
  std::vector<Vector2> downs;
  Input::OnFingerDown([&](const Touch& t) { downs.push_back(t.position); });

  EXPECT_EQ(Play("1 tap-world 3 4\n+2 tap-world 0 -40\n+2 end\n"), 3);

  // The expected place comes from the same camera, which nothing moves during the run.
  const Vector3 shown = camera.WorldToScreenPoint({3, 0, 4});
  // The second tap-world failed, and so it sent no touch at all.
  ASSERT_EQ(downs.size(), 1u);
  EXPECT_NEAR(downs[0].x, shown.x, 0.01f);
  EXPECT_NEAR(downs[0].y, shown.y, 0.01f);
  const auto failures = FailuresOf(EventsOf("script_failure"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].line, 2) << "behind the camera";
  EXPECT_EQ(failures[0].reason, "the ground point does not show on the screen");
}

// Shows (or hides) its object on the given frame.
class ShowOnFrame : public Component {
 public:
  GameObject* target = nullptr;
  // Counted in this component's own updates. That matches the game's frame number when it is added
  // before the first frame, as the tests do.
  int frame = 0;
  bool show = true;

 protected:
  void OnUpdate() override {
    // Acts once, when the count equals the frame. The count is raised before the comparison, so
    // the default frame 0 never matches.
    if (++updates_ == frame) target->SetActive(show);
  }

 private:
  int updates_ = 0;
};

TEST_F(ScriptPlayerTest, WaitTextHoldsTheScriptClockUntilTheTextShows) {
  Button& start = AddButton(*canvas, "Start", "Start", UiBox::At({0.5f, 0.5f}, {80, 40}));
  start.Object().SetActive(false);
  // Sits on the canvas rather than on the button, so that showing the button does not depend on an
  // inactive object being updated.
  auto& shower = canvas->AddComponent<ShowOnFrame>();
  shower.target = &start.Object();
  shower.frame = 20;

  // Shown during frame 20, found at the start of frame 21: the clock has stood still 20 frames.
  EXPECT_EQ(Play("1 wait-text Start\n+3 tap-text Start\n+2 end\n"), 0);

  // From frame 21 on, the script frame is the game frame less 20: the tap is at 1 + 3 = 4, game
  // frame 24, and the end at 4 + 2 = 6, game frame 26.
  const auto clicks = EventsOf("clicked");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]["frame"], 25) << "script frame 4 is game frame 24; the release comes a frame later";
  EXPECT_EQ(game->FrameNumber(), 26) << "the end, at script frame 6";
  EXPECT_TRUE(EventsOf("script_failure").empty());
}

TEST_F(ScriptPlayerTest, AWaitThatRunsOutOfFramesFailsAndTheScriptGoesOn) {
  EXPECT_EQ(Play("1 wait-text Never 5\n+1 end\n"), 3);

  const auto failures = EventsOf("script_failure");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0]["frame"], 5) << "checked on frames 1 to 5";
  EXPECT_EQ(failures[0]["action"], "wait-text");
  EXPECT_EQ(failures[0]["reason"], "\"Never\" was not shown within 5 frames");
  // The wait still stands at script frame 1 when it gives up on game frame 5, so the end one
  // script frame later is game frame 6.
  EXPECT_EQ(game->FrameNumber(), 6);
}

TEST_F(ScriptPlayerTest, WaitTappableHoldsWhileTheButtonIsCoveredAndSaysWhyWhenItStays) {
  AddButton(*canvas, "Spin", "Spin", UiBox::At({0.5f, 0.5f}, {80, 40}));
  // Fills the screen and comes after Spin, so its image lies over that button. Buy is added after
  // it and is covered by its own, smaller image, which stays for the whole run.
  GameObject& loading = CreateUi(*canvas, "Loading", UiBox::Fill());
  AddImage(loading, nullptr);
  AddButton(*canvas, "Buy", "Buy", UiBox::At({0.2f, 0.5f}, {80, 40}));
  AddImage(CreateUi(*canvas, "Cover", UiBox::At({0.2f, 0.5f}, {100, 60})), nullptr);
  auto& hider = canvas->AddComponent<ShowOnFrame>();
  hider.target = &loading;
  hider.frame = 10;
  hider.show = false;

  // Spin is shown all along, but a tap reaches it only once the cover has gone during frame 10.
  EXPECT_EQ(Play("1 wait-tappable Spin\n+0 tap-text Spin\n+1 wait-tappable Buy 4\n+1 end\n"), 3);

  const auto clicks = EventsOf("clicked");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]["frame"], 12) << "found at the start of frame 11, released on frame 12";
  const auto failures = FailuresOf(EventsOf("script_failure"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].line, 3);
  EXPECT_EQ(failures[0].reason,
            "\"Buy\" was not tappable within 4 frames: Canvas/Buy (showing \"Buy\") is covered at its centre by "
            "Canvas/Cover");
}

TEST_F(ScriptPlayerTest, SoundsAreRecordedAsTheyStartEvenSilent) {
  auto& source = canvas->AddComponent<AudioSource>();
  source.clip = std::make_shared<AudioClip>(nullptr, 2.0f);
  source.clip->SetAddress("audio/music/menu");
  source.loop = true;
  source.bus = AudioBus::Music;
  RunOptions options;
  // With no script there is no end line, so the frame limit is what stops the run.
  options.frames = 3;
  // The sound starts from the callback because events are being recorded only by then. No frame
  // has run yet, hence the frame 0 below.
  Play("", options, [&] { source.Play(); });

  const auto sounds = EventsOf("sound");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_EQ(sounds[0]["frame"], 0);
  EXPECT_EQ(sounds[0]["clip"], "audio/music/menu");
  EXPECT_EQ(sounds[0]["bus"], "music");
  EXPECT_EQ(sounds[0]["loop"], true);
  EXPECT_EQ(sounds[0]["positional"], false);
  EXPECT_TRUE(sounds[0]["volume"].is_number());
}

// The first tap plays on frame 5, but the run stops at 10, before the lines on 20 and 30. Only the
// first line not reached becomes a failure, and its reason counts the others.
TEST_F(ScriptPlayerTest, LinesTheRunEndsBeforeAreFailures) {
  RunOptions options;
  options.frames = 10;
  EXPECT_EQ(Play("5 tap 10 10\n20 tap 10 10\n30 end\n", options), 3);

  const auto failures = FailuresOf(EventsOf("script_failure"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].line, 2);
  EXPECT_EQ(failures[0].reason, "the run ended before this line (and 1 line after it)");
  EXPECT_EQ(game->FrameNumber(), 10);
}

}  // namespace
