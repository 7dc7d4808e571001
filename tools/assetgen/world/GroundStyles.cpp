/*
 * Keeps one fixed table of looks and finds a map's entry by name. The table is built on the first
 * call and lives until the program ends, so the returned reference stays valid for callers that
 * keep it. C++ guarantees that this first build happens once even when several threads ask
 * together, as the ground jobs do.
 */
#include "world/GroundStyles.h"

#include <vector>

namespace World {

using Paint::Rgb;

const GroundStyle& StyleFor(const std::string& map) {
  // The entries are filled by position, in the order of GroundStyle's members: eight colours, the
  // two obstacle kinds, then tufts, flowers, cracks, embers and ice. A member added in the middle
  // shifts every row.
  static const std::vector<GroundStyle> styles{
      {"meadow", Rgb::Hex("#5f9a45"), Rgb::Hex("#8cc25e"), Rgb::Hex("#b89466"), Rgb::Hex("#6f8a45"),
       Rgb::Hex("#9d978b"), Rgb::Hex("#6e6a62"), Rgb::Hex("#3f7fb0"), Rgb::Hex("#c8b888"), Obstacle::Boulders,
       Obstacle::Water, true, true, false, false, false},
      {"forest", Rgb::Hex("#2f5f34"), Rgb::Hex("#4f8a45"), Rgb::Hex("#8a6c48"), Rgb::Hex("#3f5a32"),
       Rgb::Hex("#7d7a70"), Rgb::Hex("#55524a"), Rgb::Hex("#2f5f6a"), Rgb::Hex("#6a6040"), Obstacle::Trees,
       Obstacle::Trees, true, false, false, false, false},
      {"canyon", Rgb::Hex("#b88a52"), Rgb::Hex("#d4a96a"), Rgb::Hex("#e2c490"), Rgb::Hex("#a8824e"),
       Rgb::Hex("#c98f4e"), Rgb::Hex("#8a5530"), Rgb::Hex("#3f7fb0"), Rgb::Hex("#c8b888"), Obstacle::Cliffs,
       Obstacle::Cliffs, false, false, false, false, false},
      {"badlands", Rgb::Hex("#b87a4a"), Rgb::Hex("#d6a070"), Rgb::Hex("#e0bf8e"), Rgb::Hex("#a8704a"),
       Rgb::Hex("#b8683e"), Rgb::Hex("#7e3f24"), Rgb::Hex("#3f7fb0"), Rgb::Hex("#c8b888"), Obstacle::Cliffs,
       Obstacle::Boulders, false, false, true, false, false},
      {"glacier", Rgb::Hex("#c6dcea"), Rgb::Hex("#f2f8fc"), Rgb::Hex("#9fb6c8"), Rgb::Hex("#b2c8d8"),
       Rgb::Hex("#e8f2f8"), Rgb::Hex("#7b9ab4"), Rgb::Hex("#2d5f8a"), Rgb::Hex("#dff0fa"), Obstacle::Cliffs,
       Obstacle::Water, false, false, false, false, true},
      {"volcano", Rgb::Hex("#2a2426"), Rgb::Hex("#4a3e3c"), Rgb::Hex("#5e5450"), Rgb::Hex("#3a302e"),
       Rgb::Hex("#3c3436"), Rgb::Hex("#1e1a1c"), Rgb::Hex("#ff7a1a"), Rgb::Hex("#2a1a16"), Obstacle::Lava,
       Obstacle::Lava, false, false, true, true, false},
  };
  for (const GroundStyle& s : styles)
    if (map == s.map) return s;
  // Meadow has to stay first, as it is the fallback.
  return styles.front();
}

}  // namespace World
