#pragma once

#include <string>
#include <vector>

namespace Engine {

// Loaders of the file kinds: "sprite" (PNG; optional "border": [l, b, r, t]),
// "clip" (WAV), "text" (any text file).
void RegisterStandardLoaders();

// Where asset files are looked for, first hit wins: $FORTLINE_CONTENT (when
// set), the build's generated content, the source tree's content/.
std::vector<std::string> ContentRoots();
// Reads content/manifest.json (from the first root that has one) with the standard loaders.
void LoadGameManifest();

}  // namespace Engine
