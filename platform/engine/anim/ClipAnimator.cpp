/*
 * Keeps up to two playing clips, the current one and the one fading out, each with its own time.
 * The update moves both on through Advance and Step, and the late update turns their times into
 * sheet cells and a weight for the ClipRenderer through Show. SetSheet, CrossFade and Restart also
 * call Show, so the picture follows at once.
 */
#include "platform/engine/anim/ClipAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/anim/ClipRenderer.h"

namespace Engine {

void ClipAnimator::SetSheet(ClipSheet sheet) {
  sheet_ = std::move(sheet);
  // Clip numbers belong to the old sheet, so both clips are dropped; handlers and speed stay.
  current_ = {};
  outgoing_ = {};
  fadeTime_ = fadeLength_ = 0;
  Show();
}

void ClipAnimator::CrossFade(int clip, float duration) {
  if (clip == current_.clip || !ClipOf(clip)) return;
  // A fade cut short loses its older clip: going from 0 to 1 and then to 2 fades from 1 to 2.
  outgoing_ = current_;
  current_ = {clip, 0, false};
  fadeTime_ = 0;
  fadeLength_ = outgoing_.clip >= 0 ? std::max(duration, 0.0f) : 0;
  Show();
}

void ClipAnimator::Restart() {
  current_.time = 0;
  current_.finished = false;
  Show();
}

int ClipAnimator::HitFrame() const {
  const ClipSheet::Clip* clip = ClipOf(current_.clip);
  return clip ? clip->hit : -1;
}

float ClipAnimator::IncomingWeight() const {
  // Also keeps a zero length from being divided by. At 0.05 s of a 0.2 s fade the incoming share
  // is 0.25.
  if (fadeLength_ <= 0 || fadeTime_ >= fadeLength_) return 1;
  return fadeTime_ / fadeLength_;
}

int ClipAnimator::OnClipFinished(FinishedHandler handler) {
  handlers_.emplace_back(nextHandler_, std::move(handler));
  return nextHandler_++;
}

void ClipAnimator::RemoveClipFinished(int id) {
  std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
}

const ClipSheet::Clip* ClipAnimator::ClipOf(int index) const {
  return index >= 0 && index < sheet_.ClipCount() ? &sheet_.clips[static_cast<std::size_t>(index)] : nullptr;
}

int ClipAnimator::FrameOf(const Playing& p) const {
  const ClipSheet::Clip* clip = ClipOf(p.clip);
  if (!clip) return 0;
  const int frame = static_cast<int>(std::floor(p.time * clip->fps));
  // With 4 frames at 8 fps, time 0.5 gives frame 4, which wraps to 0 in a loop and is held at 3
  // otherwise.
  return clip->loop ? frame % clip->frames : std::min(frame, clip->frames - 1);
}

void ClipAnimator::Step(Playing& p, float seconds, bool report) {
  const ClipSheet::Clip* clip = ClipOf(p.clip);
  if (!clip) return;
  p.time += seconds;
  const float length = clip->Duration();
  if (clip->loop) {
    p.time = std::fmod(p.time, length);
    return;
  }
  if (p.time < length || p.finished) return;
  p.time = length;
  p.finished = true;
  if (!report) return;
  // Copied because a handler may start another clip and so change `p`; the remaining handlers
  // still get the clip that ended.
  const int finished = p.clip;
  const auto handlers = handlers_;  // a handler may add or remove handlers
  for (const auto& [id, handler] : handlers) handler(finished);
}

void ClipAnimator::Advance(float seconds) {
  if (fadeLength_ > 0) {
    fadeTime_ += seconds;
    if (fadeTime_ >= fadeLength_) {
      fadeLength_ = 0;
      outgoing_ = {};
    }
  }
  const float played = seconds * speed;
  if (outgoing_.clip >= 0) Step(outgoing_, played, false);
  Step(current_, played, true);
}

void ClipAnimator::OnUpdate() { Advance(Time::DeltaTime()); }

void ClipAnimator::OnLateUpdate() { Show(); }

void ClipAnimator::Show() {
  auto* renderer = Object().GetComponent<ClipRenderer>();
  if (!renderer) return;
  // Before any clip plays, the first cell of the first clip stands in.
  renderer->frame = current_.clip < 0 ? sheet_.Cell(0, 0) : sheet_.Cell(current_.clip, FrameOf(current_));
  if (current_.clip < 0) {
    renderer->fadingWeight = 0;
    return;
  }
  const bool fading = outgoing_.clip >= 0 && IncomingWeight() < 1;
  renderer->fadingWeight = fading ? OutgoingWeight() : 0;
  if (fading) renderer->fadingFrame = sheet_.Cell(outgoing_.clip, FrameOf(outgoing_));
}

}  // namespace Engine
