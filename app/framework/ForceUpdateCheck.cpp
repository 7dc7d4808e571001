/*
 * Keeps one replaceable check behind a function.
 */
#include "app/framework/ForceUpdateCheck.h"

namespace {
// Built on first use, so it can be installed even during static initialisation.
std::function<bool()>& Check() {
  static std::function<bool()> check;
  return check;
}
}  // namespace

void SetForceUpdateCheck(std::function<bool()> check) { Check() = std::move(check); }

// An empty std::function throws when called, hence the test first.
bool MustForceUpdate() { return Check() && Check()(); }
