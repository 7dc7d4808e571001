#pragma once

// The two effect kinds of a build (the battle's effects define and pool them): dust rising
// round the scaffolding while it runs, and a burst when the construction stands.
namespace SiteEffects {

inline constexpr const char* Building = "CONSTRUCTOR_BUILDING";
inline constexpr const char* DoneBuilding = "CONSTRUCTOR_DONE_BUILD";

}  // namespace SiteEffects
