#pragma once

#include <functional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Engine {

// One named interface animation: a property of the element eased from `from`
// to `to`. Offsets are in canvas sizes along `direction` from the element's
// resting place; scales multiply its resting scale; alpha drives its canvas
// group (one is added when missing).
struct UiClip {
  enum class Property { Scale, Alpha, Offset };
  Property property = Property::Scale;
  float from = 0, to = 1;
  float seconds = 0.25f;
  Tween::Ease ease = Tween::Ease::OutQuad;
  Vector2 direction;  // Offset only
  int loops = 1;      // Yoyo loops (a pulse goes there and back)
};

// Plays named clips on its element on real time (a paused game still
// animates its menus). Built in: "pop", "pop-out", "fade-in", "fade-out",
// "slide-in-left|right|top|bottom", "slide-out-left|right|top|bottom",
// "pulse". The resting place and scale are taken at the first play, so
// clips can follow one another; a new clip stops the running one (without
// its completion).
class UiAnimator : public Component {
 public:
  // False (and an error in the log) for an unknown name; onComplete runs when the clip ends.
  bool Play(const std::string& name, std::function<void()> onComplete = nullptr);
  void Stop();
  bool IsPlaying() const { return running_.IsActive(); }

  static void RegisterClip(const std::string& name, UiClip clip);
  static const UiClip* FindClip(const std::string& name);

 private:
  void TakeRest();
  bool rested_ = false;
  Vector2 restPosition_;
  Vector3 restScale_;
  Tween::Handle running_;
};

// Plays a named clip on any interface element (its animator is added when missing).
bool PlayUiAnimation(GameObject& element, const std::string& name, std::function<void()> onComplete = nullptr);

}  // namespace Engine
