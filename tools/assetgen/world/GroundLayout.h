#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What a map's ground picture is drawn from: the baked grid (which cells
// block), and where the bases, walls and lanes stand, so that the roads run
// where the troops walk and around what blocks them.
namespace World {

struct GroundPoint {
  double x, z;
};

struct Road {
  std::vector<GroundPoint> points;  // smoothed, world units
  double halfWidth;
};

// A trampled or paved patch (under a base, a camp, along a wall).
struct Patch {
  GroundPoint centre;
  double halfW, halfD;
  bool paved;
};

struct GroundLayout {
  double x0 = -40, z0 = -48, cell = 2;
  int nx = 40, nz = 48;
  std::vector<unsigned char> blocked;  // nx * nz, x fastest
  std::vector<Road> roads;
  std::vector<Patch> patches;

  double X1() const { return x0 + nx * cell; }
  double Z1() const { return z0 + nz * cell; }
  bool Blocked(double x, double z) const;
  bool BlockedCell(int ix, int iz) const;
};

// Reads battle/campaign/maps/<map>/Map<variant>.json, the grid it names and the
// spawn and deploy files beside it. Throws std::runtime_error naming the file and the fault.
GroundLayout ReadGroundLayout(const std::filesystem::path& contentDir, const std::string& map, int variant);
// An open field with one road from our base to theirs, for maps without a baked grid.
GroundLayout PlainGroundLayout();

}  // namespace World
