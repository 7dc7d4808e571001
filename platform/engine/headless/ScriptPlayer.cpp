/*
 * Walks the script one frame at a time and queues its actions as engine input. Some actions spread
 * over several frames: a tap or drag queues its press at once and leaves its moves and release in
 * a pending list for later calls. A wait holds the current line, and the held frames are added to
 * the due frame of the lines that follow. Frames must count from 1 and BeforeInput must run once
 * for each, since the held count and the wait limits depend on it.
 */
#include "platform/engine/headless/ScriptPlayer.h"

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/headless/Events.h"
#include "platform/engine/headless/ScreenPoints.h"
#include "platform/engine/headless/UiElements.h"

namespace Engine {
namespace {

constexpr int kTapFinger = 0;  // taps and drags come from the mouse

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

ScriptPlayer::ScriptPlayer(InputScript script) : script_(std::move(script)) {}

void ScriptPlayer::BeforeInput(long long frame) {
  // Events still to come move to the front and those due to the back, both in planned order, so a
  // drag's last move is queued before its release.
  auto due = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.frame > frame; });
  for (auto it = due; it != pending_.end(); ++it) {
    if (it->release) {
      Input::QueueUp(it->finger, it->point);
    } else {
      Input::QueueMove(it->finger, it->point);
    }
  }
  // The due events must go before any line plays, because playing can add to this list and
  // invalidate the iterator. Queuing them first also releases a tap's finger before a new line
  // presses it again.
  pending_.erase(due, pending_.end());
  // Several lines can play in one frame. A line written for frame 60 plays at frame 65 once the
  // script has been held for 5.
  while (!ended_ && next_ < script_.lines.size() && script_.lines[next_].frame + held_ <= frame) {
    if (!Play(script_.lines[next_], frame)) {
      // A wait that starts at frame 50 and succeeds at 55 passes here five times. The wait's own
      // due frame moves along with the count, so it is tried again on the next frame.
      ++held_;
      return;
    }
    ++next_;
  }
}

bool ScriptPlayer::Done() const { return ended_ || (next_ == script_.lines.size() && pending_.empty()); }

bool ScriptPlayer::Play(const ScriptLine& line, long long frame) {
  switch (line.action) {
    case ScriptAction::Tap:
      Tap(FromTopLeft(line.point), frame);
      break;
    case ScriptAction::Down:
      Input::QueueDown(line.finger, FromTopLeft(line.point));
      break;
    case ScriptAction::Move:
      Input::QueueMove(line.finger, FromTopLeft(line.point));
      break;
    case ScriptAction::Up:
      Input::QueueUp(line.finger, FromTopLeft(line.point));
      break;
    case ScriptAction::Drag:
      Drag(line, frame);
      break;
    case ScriptAction::Wheel:
      Input::QueueWheel(line.wheel, FromTopLeft(line.point));
      break;
    case ScriptAction::Key:
      Input::QueueKey(line.text);
      break;
    case ScriptAction::TapText:
      TapText(line, frame);
      break;
    case ScriptAction::WaitText:
    case ScriptAction::WaitTappable:
      return Wait(line, frame);
    case ScriptAction::TapWorld:
      TapWorld(line, frame);
      break;
    case ScriptAction::End:
      ended_ = true;
      break;
  }
  return true;
}

bool ScriptPlayer::Wait(const ScriptLine& line, long long frame) {
  // Zero means no wait is running, which works because frames count from 1.
  if (waitingSince_ == 0) waitingSince_ = frame;
  // The current frame counts: a wait begun at frame 50 with a limit of 10 makes its last try at
  // frame 59, and a limit of 1 tries just once.
  const long long waited = frame - waitingSince_ + 1;
  const bool tappable = line.action == ScriptAction::WaitTappable;
  UiElement target;
  std::string reason;
  const bool ready =
      tappable ? FindTapTarget(ShownElements(), line.text, target, reason) : IsTextShown(ShownElements(), line.text);
  if (!ready && waited < line.frames) return false;
  // Cleared on success and on failure alike, or the next wait would count from this one's start.
  waitingSince_ = 0;
  if (!ready) {
    Fail(line, Quoted(line.text) + " was not " + (tappable ? "tappable" : "shown") + " within " +
                   std::to_string(line.frames) + " frames" + (tappable ? ": " + reason : ""));
  }
  return true;
}

void ScriptPlayer::TapText(const ScriptLine& line, long long frame) {
  UiElement target;
  std::string reason;
  // There is a single try, in this frame; a script that needs patience puts a wait-tappable before
  // it.
  if (!FindTapTarget(ShownElements(), line.text, target, reason)) {
    Fail(line, reason);
    return;
  }
  Tap(target.rect.Center(), frame);
}

void ScriptPlayer::TapWorld(const ScriptLine& line, long long frame) {
  const Camera* camera = Camera::Main();
  if (!camera) {
    Fail(line, "no camera shows the ground");
    return;
  }
  // The script's second coordinate is the ground's z, and the ground is taken at height 0.
  const Vector3 p = camera->WorldToScreenPoint({line.point.x, 0, line.point.y});
  const Rect screen(0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
  // The depth test is needed besides the rectangle, since a point behind the camera can still
  // project to a place inside the screen.
  if (p.z <= camera->nearClip || !screen.Contains({p.x, p.y})) {
    Fail(line, "the ground point does not show on the screen");
    return;
  }
  Tap({p.x, p.y}, frame);
}

// Down now, up on the next frame, as a quick tap of a finger.
void ScriptPlayer::Tap(Vector2 screen, long long frame) {
  Input::QueueDown(kTapFinger, screen);
  pending_.push_back({frame + 1, kTapFinger, screen, true});
}

void ScriptPlayer::Drag(const ScriptLine& line, long long frame) {
  const Vector2 from = FromTopLeft(line.point), to = FromTopLeft(line.to);
  Input::QueueDown(kTapFinger, from);
  // With 3 frames the finger moves to 1/3, 2/3 and all of the way on the three frames after the
  // press, and is released on the last of them.
  for (int i = 1; i <= line.frames; ++i) {
    const Vector2 at = Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(line.frames));
    pending_.push_back({frame + i, kTapFinger, at, false});
  }
  pending_.push_back({frame + line.frames, kTapFinger, to, true});
}

void ScriptPlayer::Fail(const ScriptLine& line, const std::string& reason) {
  Events::Record("script_failure", {{"line", line.line}, {"action", ActionName(line.action)}, {"reason", reason}});
  failures_.push_back(script_.name + ":" + std::to_string(line.line) + ": " + ActionName(line.action) + ": " + reason);
}

void ScriptPlayer::RunEnded() {
  // An end action makes unplayed lines no failure, and a script played to its last line has
  // nothing to report.
  if (ended_ || next_ >= script_.lines.size()) return;
  const ScriptLine& line = script_.lines[next_];
  // One failure stands for all the remaining lines: with 5 lines and next_ at 2, the third is
  // reported "and 2 lines after it".
  const std::size_t more = script_.lines.size() - next_ - 1;
  std::string reason =
      (line.action == ScriptAction::WaitText || line.action == ScriptAction::WaitTappable) && waitingSince_ != 0
          ? "the run ended while it waited for " + Quoted(line.text)
          : "the run ended before this line";
  if (more > 0) reason += " (and " + std::to_string(more) + " line" + (more == 1 ? "" : "s") + " after it)";
  Fail(line, reason);
  // Marks the rest as dealt with, so a second call adds nothing.
  next_ = script_.lines.size();
}

}  // namespace Engine
