#pragma once

namespace Engine {

// The effect kinds every battle plays: "burst", "trail", "smoke", "fire", "sparks",
// "hit-flash", "dust", "debris", "magic".
void DefineStandardEffects();

}  // namespace Engine
