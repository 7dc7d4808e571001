#pragma once

#include <functional>

// Whether this build must be updated before it is played on: the remote configuration's
// answer, which the services install; without them it never must.
void SetForceUpdateCheck(std::function<bool()> check);
bool MustForceUpdate();
