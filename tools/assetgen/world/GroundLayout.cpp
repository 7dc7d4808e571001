/*
 * Builds a ground layout from a map's JSON files, or a plain one from the struct's defaults. The
 * grid is read first, since the routing needs its origin, cell size and blocked cells; the spawn
 * markers then place the patches, and the deploy file supplies the waypoints of the lanes. Each
 * road is a chain of searches between neighbouring waypoints, smoothed leg by leg. Files that
 * cannot be opened or parsed end the read with an exception that carries their path.
 */
#include "world/GroundLayout.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <queue>
#include <stdexcept>

namespace World {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path.string() + ": cannot open the file");
  try {
    return nlohmann::json::parse(in);
  } catch (const std::exception& e) {
    throw std::runtime_error(path.string() + ": not JSON: " + e.what());
  }
}

// Accepts both 2.5 and "2.5", as the files may hold numbers as text; std::stod throws when the
// text does not start with a number.
double Number(const nlohmann::json& v) { return v.is_string() ? std::stod(v.get<std::string>()) : v.get<double>(); }

// Takes elements 0 and 2 as x and z and passes over the one between; at() throws when the array is
// too short.
GroundPoint Position(const nlohmann::json& v) { return {Number(v.at(0)), Number(v.at(2))}; }

void ReadGrid(const std::filesystem::path& path, GroundLayout& layout) {
  const nlohmann::json fields = ReadJson(path).at("fields");
  layout.nx = fields.at("GridSizeX").get<int>();
  layout.nz = fields.at("GridSizeZ").get<int>();
  layout.cell = Number(fields.at("CellSize"));
  if (layout.nx <= 0 || layout.nz <= 0 || layout.cell <= 0)
    throw std::runtime_error(path.string() + ": the grid has no cells");
  // Cells that the cost map does not list stay open.
  layout.blocked.assign(static_cast<std::size_t>(layout.nx * layout.nz), 0);
  double minX = 1e9, minZ = 1e9;
  for (const nlohmann::json& c : fields.at("CostMap")) {
    const int ix = c.at("Row").get<int>(), iz = c.at("Collum").get<int>();
    // Checked before the indices are used, since a bad one would write outside blocked or into
    // another row.
    if (ix < 0 || iz < 0 || ix >= layout.nx || iz >= layout.nz)
      throw std::runtime_error(path.string() + ": cell " + std::to_string(ix) + "," + std::to_string(iz) +
                               " lies outside the " + std::to_string(layout.nx) + "x" + std::to_string(layout.nz) +
                               " grid");
    const GroundPoint at{Number(c.at("WolrdPos").at(0)), Number(c.at("WolrdPos").at(1))};
    // Each cell tells where the centre of cell 0 lies, and the smallest answer wins. Cell 3 at x =
    // -33 with cells of 2 gives -33 - 6 = -39.
    minX = std::min(minX, at.x - ix * layout.cell);
    minZ = std::min(minZ, at.z - iz * layout.cell);
    if (c.at("Cost").get<int>() >= 255) layout.blocked[static_cast<std::size_t>(iz * layout.nx + ix)] = 1;
  }
  // The listed positions are cell centres, so the grid's corner lies half a cell further back: -39
  // becomes -40.
  layout.x0 = minX - layout.cell / 2;
  layout.z0 = minZ - layout.cell / 2;
}

// A path from a to b on a half-cell lattice that keeps clear of blocked cells, smoothed.
std::vector<GroundPoint> Route(const GroundLayout& layout, GroundPoint a, GroundPoint b) {
  const double step = layout.cell / 2;
  // Two nodes per cell and axis: a 40 x 48 grid is searched as 80 x 96.
  const int w = layout.nx * 2, h = layout.nz * 2;
  auto index = [&](GroundPoint p) {
    // Clamping lets waypoints on or beyond the map's edge start from the nearest border node; Z1()
    // itself would otherwise fall one row outside.
    const int ix = std::clamp(static_cast<int>((p.x - layout.x0) / step), 0, w - 1);
    const int iz = std::clamp(static_cast<int>((p.z - layout.z0) / step), 0, h - 1);
    return iz * w + ix;
  };
  auto centre = [&](int i) { return GroundPoint{layout.x0 + (i % w + 0.5) * step, layout.z0 + (i / w + 0.5) * step}; };
  // Near what blocks costs more, so roads keep a verge.
  std::vector<double> penalty(static_cast<std::size_t>(w * h), 0);
  for (int i = 0; i < w * h; ++i) {
    const GroundPoint p = centre(i);
    // 9 means nothing blocked within three steps, and it lies beyond the range of the penalty
    // below.
    double nearest = 9;
    for (int dz = -3; dz <= 3; ++dz)
      for (int dx = -3; dx <= 3; ++dx)
        if (layout.Blocked(p.x + dx * step, p.z + dz * step)) nearest = std::min(nearest, std::hypot(dx, dz) * step);
    // With a step of 1, a node one step from a blocked one costs (3.5 - 1) * 4 = 10 extra, and
    // from 3.5 units on nothing. Blocked nodes are very dear but not forbidden, so the search
    // still reaches a waypoint that is walled in or stands on a blocked cell.
    penalty[static_cast<std::size_t>(i)] = nearest < 0.5 ? 1e6 : nearest < 3.5 ? (3.5 - nearest) * 4 : 0;
  }
  const int start = index(a), goal = index(b);
  std::vector<double> cost(static_cast<std::size_t>(w * h), 1e18);
  std::vector<int> from(static_cast<std::size_t>(w * h), -1);
  using Item = std::pair<double, int>;
  // An A* search: std::greater brings the lowest sum of cost so far and estimate to the top.
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  cost[static_cast<std::size_t>(start)] = 0;
  open.push({0, start});
  while (!open.empty()) {
    const auto [f, i] = open.top();
    open.pop();
    if (i == goal) break;
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = i % w + dx, z = i / w + dz;
        if ((dx == 0 && dz == 0) || x < 0 || z < 0 || x >= w || z >= h) continue;
        const int j = z * w + x;
        // Costs count in lattice steps: 1 straight, about 1.41 diagonal, plus the penalty of the
        // node being entered.
        const double c = cost[static_cast<std::size_t>(i)] + std::hypot(dx, dz) + penalty[static_cast<std::size_t>(j)];
        // A better way to a node is pushed again instead of updating the old entry. When the
        // outdated entry surfaces, cost already holds the lower value, so it improves nothing and
        // is passed over here.
        if (c >= cost[static_cast<std::size_t>(j)]) continue;
        cost[static_cast<std::size_t>(j)] = c;
        from[static_cast<std::size_t>(j)] = i;
        const GroundPoint p = centre(j), q = centre(goal);
        // Divided by step to match the cost's unit. The straight line never exceeds the true cost,
        // as penalties only add, so the first time the goal is popped its path is final.
        open.push({c + std::hypot(p.x - q.x, p.z - q.z) / step, j});
      }
    }
  }
  // Walked back from the goal, then reversed. The exact points a and b replace the centres of
  // their nodes, so legs meet precisely at the waypoints. If both fall in one node, the path is
  // just a and b.
  std::vector<GroundPoint> path{b};
  for (int i = from[static_cast<std::size_t>(goal)]; i >= 0 && i != start; i = from[static_cast<std::size_t>(i)])
    path.push_back(centre(i));
  path.push_back(a);
  std::reverse(path.begin(), path.end());
  // Chaikin's corner cutting rounds the lattice's steps into curves.
  for (int pass = 0; pass < 4; ++pass) {
    std::vector<GroundPoint> smooth{path.front()};
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
      const GroundPoint p = path[k], q = path[k + 1];
      // Each piece is replaced by its points at a quarter and three quarters: 0 to 4 becomes 1 and
      // 3. The ends are kept, so a pass turns n points into 2n, and four passes give 16n.
      smooth.push_back({p.x * 0.75 + q.x * 0.25, p.z * 0.75 + q.z * 0.25});
      smooth.push_back({p.x * 0.25 + q.x * 0.75, p.z * 0.25 + q.z * 0.75});
    }
    smooth.push_back(path.back());
    path = std::move(smooth);
  }
  return path;
}

// Since every leg is smoothed on its own, the road passes through each waypoint exactly. Inner
// waypoints appear twice in a row; GroundFields drops such repeats when it cuts its segments.
// Fewer than two waypoints leave the road without points.
Road Join(const GroundLayout& layout, const std::vector<GroundPoint>& waypoints, double halfWidth) {
  Road road{{}, halfWidth};
  for (std::size_t k = 0; k + 1 < waypoints.size(); ++k) {
    const std::vector<GroundPoint> leg = Route(layout, waypoints[k], waypoints[k + 1]);
    road.points.insert(road.points.end(), leg.begin(), leg.end());
  }
  return road;
}

}  // namespace

// Outside counts as open, which lets callers step over the border without a check of their own:
// flood fills and column walks simply end there.
bool GroundLayout::BlockedCell(int ix, int iz) const {
  if (ix < 0 || iz < 0 || ix >= nx || iz >= nz) return false;
  return blocked[static_cast<std::size_t>(iz * nx + ix)] != 0;
}

// floor, not a plain cast, keeps points just outside from landing in cell 0: with x0 = -40 and
// cells of 2, x = -40.5 gives -0.25 and so cell -1.
bool GroundLayout::Blocked(double x, double z) const {
  return BlockedCell(static_cast<int>(std::floor((x - x0) / cell)), static_cast<int>(std::floor((z - z0) / cell)));
}

GroundLayout ReadGroundLayout(const std::filesystem::path& contentDir, const std::string& map, int variant) {
  const std::filesystem::path folder = contentDir / "battle/campaign/maps" / map;
  const std::string n = std::to_string(variant);
  GroundLayout layout;
  const nlohmann::json mapAsset = ReadJson(folder / ("Map" + n + ".json"));
  const nlohmann::json& gridAddress = mapAsset.at("fields").at("FlowFieldsData");
  if (!gridAddress.is_string())
    throw std::runtime_error((folder / ("Map" + n + ".json")).string() + ": names no baked grid");
  // The address is relative to the content folder and comes without its extension.
  ReadGrid(contentDir / (gridAddress.get<std::string>() + ".json"), layout);

  // Where the bases, walls and camps stand.
  GroundPoint base{0, -40}, enemyBase{0, 40}, wall{0, -32}, enemyWall{0, 32};
  std::vector<GroundPoint> camps;
  // Held in a local: a range-for over a member of a temporary would outlive it.
  const nlohmann::json spawn = ReadJson(folder / ("Spawn" + n + ".json"));
  for (const nlohmann::json& marker : spawn.at("fields").at("Data")) {
    const std::string type = marker.value("Type", "");
    const GroundPoint at = Position(marker.at("SpawnPos"));
    const bool zone = marker.value("IDPrototype", nlohmann::json()).is_string() &&
                      marker["IDPrototype"].get<std::string>().find("/Zones") != std::string::npos;
    // A BASE marker whose prototype lies under /Zones does not move the base. Where several
    // markers share one of these single places, the last wins; where none exists, the defaults
    // above stand.
    if (type == "BASE" && !zone) base = at;
    if (type == "ENEMYBASE") enemyBase = at;
    if (type == "WALL") wall = at;
    if (type == "ENEMYWALL") enemyWall = at;
    if (type == "ENEMYCONSTRUCT") camps.push_back(at);
  }
  // Sizes are halves: this patch spans 12 x 10 units. Only our base is paved.
  layout.patches.push_back({base, 6, 5, true});
  layout.patches.push_back({enemyBase, 6, 5, false});
  layout.patches.push_back({wall, 14, 2.2, false});
  layout.patches.push_back({enemyWall, 14, 2.2, false});
  for (const GroundPoint& c : camps) layout.patches.push_back({c, 4, 3.5, false});

  // The lanes the troops march along: from the defence line out through each row's attack points.
  const nlohmann::json deploy = ReadJson(folder / ("Deploy" + n + ".json")).at("fields");
  const nlohmann::json& defence = deploy.at("PosFrontWall");
  const nlohmann::json& rows = deploy.at("OrderAttackDeploy");
  // The main road crosses the whole map, from the near edge through both bases and walls to the
  // far edge.
  layout.roads.push_back(
      Join(layout, {{base.x, layout.z0}, base, wall, enemyWall, enemyBase, {enemyBase.x, layout.Z1()}}, 2.0));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const nlohmann::json& points = rows[r].at("OrderAttackPos");
    // With more than three front positions the rows take every second one, capped at the last: of
    // five, rows 0 to 3 get 0, 2, 4 and 4. With three or fewer they go one by one.
    const std::size_t slot = std::min(defence.size() - 1, r * (defence.size() > 3 ? 2 : 1));
    std::vector<GroundPoint> way{{wall.x, wall.z + 3}, Position(defence.at(slot))};
    for (const nlohmann::json& p : points) way.push_back(Position(p));
    way.push_back(enemyBase);
    // way holds at least three points, as the enemy base closes it even for a row without attack
    // points. Rows whose third point lies within 4 units of x = 0 get no lane of their own.
    if (std::abs(way[2].x) > 4) layout.roads.push_back(Join(layout, way, 1.4));
  }
  return layout;
}

GroundLayout PlainGroundLayout() {
  GroundLayout layout;
  // Must be sized before the routing, because BlockedCell indexes it for every cell inside the
  // grid.
  layout.blocked.assign(static_cast<std::size_t>(layout.nx * layout.nz), 0);
  layout.roads.push_back(Join(layout, {{0, layout.z0}, {0, layout.Z1()}}, 2.0));
  layout.patches.push_back({{0, -40}, 6, 5, true});
  layout.patches.push_back({{0, 40}, 6, 5, false});
  return layout;
}

}  // namespace World
