#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/fx/Effect.h"

// The two effects of a build: dust rising round the scaffolding while it runs, and a burst of
// dust and sparkle when the construction stands. Kinds the battle's effects already define
// under these names are used as they are.
namespace SiteEffects {

inline constexpr const char* Building = "CONSTRUCTOR_BUILDING";
inline constexpr const char* DoneBuilding = "CONSTRUCTOR_DONE_BUILD";

Engine::Effect& PlayBuilding(Engine::Vector3 site);
void PlayDoneBuilding(Engine::Vector3 site);

}  // namespace SiteEffects
