#pragma once

namespace Engine {

// The effect kinds every battle plays: "burst", "trail", "smoke", "fire", "sparks",
// "hit-flash", "dust", "debris", "magic". Counts are kept low: a particle costs a scaled copy on
// the software renderer, and a battle may show thirty effects at once.
void DefineStandardEffects();

}  // namespace Engine
