/*
 * Keeps a list of the components that hold a pause and sets the engine's time scale from it: zero
 * at each hold, the caller's scale once the list runs empty. The list holds checked references, so
 * destroyed holders can be found and dropped.
 */
#include "app/framework/Popup/PausingPopups.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Time.h"

namespace {

std::vector<Engine::Ref<Engine::Component>>& Holds() {
  static std::vector<Engine::Ref<Engine::Component>> holds;
  return holds;
}

void DropGone() {
  auto& holds = Holds();
  holds.erase(std::remove_if(holds.begin(), holds.end(), [](const auto& h) { return !h.Exists(); }), holds.end());
}

}  // namespace

void PausingPopups::Hold(Engine::Component& holder) {
  DropGone();
  auto& holds = Holds();
  if (std::find(holds.begin(), holds.end(), Engine::Ref<Engine::Component>(&holder)) == holds.end())
    holds.emplace_back(&holder);
  Engine::Time::SetTimeScale(0);
}

void PausingPopups::Release(Engine::Component& holder, float resumeScale) {
  auto& holds = Holds();
  const auto it = std::find(holds.begin(), holds.end(), Engine::Ref<Engine::Component>(&holder));
  // A second release, or one without a hold, must not restart time under another popup.
  if (it == holds.end()) return;
  holds.erase(it);
  // Destroyed holders go before the empty check; otherwise one that never released would keep time
  // stopped.
  DropGone();
  if (holds.empty()) Engine::Time::SetTimeScale(resumeScale);
}

bool PausingPopups::Paused() {
  DropGone();
  return !Holds().empty();
}
