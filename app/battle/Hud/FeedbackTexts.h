#pragma once

#include <string>

#include "platform/engine/SceneObject.h"

// The two short refusals of a purchase ("Not enough gold", "Troop limit reached"): a line that
// fades and grows in over the troop buttons and goes. A new one replaces the one showing.
class FeedbackTexts : public Engine::Component {
 public:
  static inline const std::string GoldRequiredText = "Not enough gold";
  static inline const std::string LimitReachedText = "Troop limit reached";

  void OnGoldRequired();
  void OnLimitReached();

 private:
  void Show(const std::string& text);
};
