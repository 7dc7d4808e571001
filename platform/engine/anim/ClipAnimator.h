#pragma once

#include <functional>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/anim/ClipSheet.h"

namespace Engine {

class ClipRenderer;

// Plays the clips of a sheet on the ClipRenderer of its object: one clip at a time, a
// cross-fade from the clip before, a playback speed, and an event when a clip that does not
// loop reaches its end (once per play or restart).
class ClipAnimator : public Component {
 public:
  float speed = 1;  // playback speed; the fade itself runs in plain scaled time

  void SetSheet(ClipSheet sheet);
  const ClipSheet& Sheet() const { return sheet_; }

  // Fades from the current clip to `clip` over `duration` seconds (at once when 0). Fading
  // to the clip already playing changes nothing; use Restart for that.
  void CrossFade(int clip, float duration);
  void Play(int clip) { CrossFade(clip, 0); }
  // The current clip from its first frame.
  void Restart();

  int CurrentClip() const { return current_.clip; }
  int CurrentFrame() const { return FrameOf(current_); }
  // The current clip's striking frame (-1 when it has none) and whether it shows now.
  int HitFrame() const;
  bool AtHitFrame() const { return HitFrame() >= 0 && CurrentFrame() == HitFrame(); }
  // The share of the incoming clip in the picture (1 outside a fade) and of the outgoing one.
  float IncomingWeight() const;
  float OutgoingWeight() const { return 1 - IncomingWeight(); }

  using FinishedHandler = std::function<void(int clip)>;
  int OnClipFinished(FinishedHandler handler);
  void RemoveClipFinished(int id);

  // Moves the clips on by `seconds` of scaled time; the frame loop calls it.
  void Advance(float seconds);

 protected:
  void OnUpdate() override;
  void OnLateUpdate() override;

 private:
  // Hands the renderer the cells to draw now, so a view made in the middle of
  // a frame never shows its whole sheet before its first late update.
  void Show();
  struct Playing {
    int clip = -1;
    float time = 0;
    bool finished = false;
  };
  int FrameOf(const Playing& p) const;
  const ClipSheet::Clip* ClipOf(int index) const;
  void Step(Playing& p, float seconds, bool report);

  ClipSheet sheet_;
  Playing current_, outgoing_;
  float fadeTime_ = 0, fadeLength_ = 0;
  std::vector<std::pair<int, FinishedHandler>> handlers_;
  int nextHandler_ = 1;
};

}  // namespace Engine
