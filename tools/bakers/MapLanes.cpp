/*
 * Turns one variant's lanes into a formation config, zone markers, marker templates and a flat
 * list of stages. Positions are parsed to fixed point to check their range, while the JSON as
 * written goes on into the output. Rows are read before zones, because a zone's row and slot are
 * checked against the lanes already collected. The first mistake throws, and the results are only
 * returned: the caller adds the files and tests the stages against the grid.
 */
#include "tools/bakers/MapLanes.h"

#include <bit>

#include "simulation/flowfield/GridGeometry.h"
#include "simulation/schema/Constant.h"

namespace Bake {

namespace {

using json = nlohmann::json;

// The physics layer whose bit is the ground mask that the ordered advance probes.
constexpr int GroundLayer = std::countr_zero(static_cast<unsigned>(Sim::Constant::LayerGround));

// Holds the markers by reference, so a reader must not outlive them.
struct LaneReader {
  const MapMarkers& m;
  std::string where;  // "variant N: Lanes"

  // Builds messages such as "variant 2: Lanes.Rows[0][1]: expected a number"; an empty `what`
  // leaves out the dot and the part after it.
  [[noreturn]] void Fail(const std::string& what, const std::string& reason) const {
    m.Fail(where + (what.empty() ? "" : "." + what) + ": " + reason);
  }

  // Goes through the number's printed text, so the value is parsed by the same fixed-point parser
  // that reads the sheets' decimals.
  Sim::Fixed Number(const json& v, const std::string& what) const {
    if (!v.is_number()) Fail(what, "expected a number");
    try {
      return Sim::Fixed::Parse(v.dump());
    } catch (const std::invalid_argument&) {
      Fail(what, v.dump() + " is not a decimal number");
    }
  }

  // A point [x, y, z] on the battlefield.
  Sim::FixedVector3 Point(const json& v, const std::string& what) const {
    if (!v.is_array() || v.size() != 3) Fail(what, "expected [x, y, z]");
    const Sim::FixedVector3 p{Number(v[0], what), Number(v[1], what), Number(v[2], what)};
    // The field is centred on the origin and its edges count as inside. With 100 cells of size 2,
    // X may run from -100 to 100. The height Y is not limited.
    const auto inside = [](Sim::Fixed value, int half) {
      return value >= Sim::Fixed::FromInt(-half) && value <= Sim::Fixed::FromInt(half);
    };
    if (!inside(p.X, Sim::FlowGrid::GridSizeX * Sim::FlowGrid::CellSize / 2) ||
        !inside(p.Z, Sim::FlowGrid::GridSizeZ * Sim::FlowGrid::CellSize / 2))
      Fail(what, v.dump() + " is off the battlefield");
    return p;
  }

  // Returns a reference into `node`, so the document has to stay alive while the list is used.
  const json& List(const json& node, const char* key) const {
    if (!node.contains(key) || !node.at(key).is_array()) Fail(key, "must be a list");
    return node.at(key);
  }

  // `below` is exclusive: 3 accepts 0, 1 and 2. The range is tested on the wide integer, so a huge
  // number is refused before it is narrowed to int.
  int Whole(const json& zone, const char* key, const std::string& what, int below) const {
    if (!zone.contains(key)) Fail(what, std::string("missing ") + key);
    const json& v = zone.at(key);
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() >= below)
      Fail(what, std::string(key) + " " + v.dump() + " is outside 0.." + std::to_string(below - 1));
    return v.get<int>();
  }
};

// The key becomes the last part of a file path, so slashes, dots and capitals are refused. "mid-2"
// passes, "Mid_2" does not.
bool IsKeyText(const std::string& key) {
  if (key.empty()) return false;
  for (char ch : key)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-')) return false;
  return true;
}

// The squads' formation (spacing and sectors), shared by the map's variants.
json Formation(const MapMarkers& m) {
  // Read from the document's top level rather than from a variant. ReadLanes adds the two lists
  // that differ by variant, OrderAttackDeploy and PosFrontWall.
  const json& formation = m.Field(m.Doc, "Formation");
  const json& distance = m.Field(formation, "Distance");
  if (!distance.is_string() && !distance.is_number()) m.Fail("Formation.Distance must be a number");
  const json& sectors = m.Field(formation, "DeployDetails");
  if (!sectors.is_array()) m.Fail("Formation.DeployDetails must be a list of {MinAngle, MaxAngle}");
  return {
      {"Rotate", {0, 0, 0}}, {"Distance", distance}, {"OrderAttackFlagPos", json::array()}, {"DeployDetails", sectors}};
}

// A trigger box on the ground layer carrying the zone's row and slot.
json MarkerTemplate(Sim::Fixed halfWidth, Sim::Fixed halfDepth, int row, int slot) {
  // Extents are written as decimal text, straight from the fixed-point values.
  const auto text = [](Sim::Fixed v) { return v.ToString(); };
  return {{"class", "EntityPrototype"},
          {"components",
           {{"Transform3D", json::object()},
            {"PhysicsCollider3D",
             {{"Shape", "Box"},
              {"Extents", {text(halfWidth), "1", text(halfDepth)}},
              {"Layer", GroundLayer},
              {"IsTrigger", true}}},
            {"CheckPosition", {{"IndexAttackPosition", row}, {"IndexPosition", slot}}}}}};
}

}  // namespace

VariantLanes ReadLanes(const MapMarkers& m, const json& variant, const std::string& folder,
                       const std::string& variantNumber, size_t sites) {
  const LaneReader r{m, "variant " + variantNumber + ": Lanes"};
  if (!variant.contains("Lanes") || !variant.at("Lanes").is_object())
    r.Fail("", "missing (rows, zones, defence points)");
  const json& lanes = variant.at("Lanes");
  VariantLanes out;

  json rows = json::array();
  const json& rowList = r.List(lanes, "Rows");
  if (rowList.size() > 255) r.Fail("Rows", "holds at most 255 lanes");
  for (size_t i = 0; i < rowList.size(); ++i) {
    const std::string what = "Rows[" + std::to_string(i) + "]";
    const json& row = rowList[i];
    // Ten stages at most gives slots 0 to 9, so HomeSlot can never be mistaken for a real stage.
    if (!row.is_array() || row.empty() || row.size() > static_cast<size_t>(HomeSlot))
      r.Fail(what, "a lane holds 1 to " + std::to_string(HomeSlot) + " stage positions");
    json positions = json::array();
    for (size_t s = 0; s < row.size(); ++s) {
      const std::string stage = what + "[" + std::to_string(s) + "]";
      // The parsed position is kept with its name for the later open-ground check, while the
      // config gets the original JSON.
      out.Stages.push_back({stage, r.Point(row[s], stage)});
      positions.push_back(row[s]);
    }
    rows.push_back({{"OrderAttackPos", positions}});
  }

  const json& defence = r.List(lanes, "Defence");
  if (defence.size() != sites)
    r.Fail("Defence", "needs one defence point per build site (" + std::to_string(sites) + ")");
  // Called only for its checks; the parsed points are dropped.
  for (size_t i = 0; i < defence.size(); ++i) r.Point(defence[i], "Defence[" + std::to_string(i) + "]");

  json fields = Formation(m);
  fields["OrderAttackDeploy"] = rows;
  fields["PosFrontWall"] = defence;
  out.Deploy = ConfigFile("SquareDeploy", fields);

  for (const json& zone : r.List(lanes, "Zones")) {
    // A missing Key becomes null and fails the text check below, so absent and malformed keys
    // share one message. Position and Size use the same approach.
    const json key = zone.is_object() && zone.contains("Key") ? zone.at("Key") : json();
    if (!key.is_string() || !IsKeyText(key.get<std::string>()))
      r.Fail("Zones", "a zone's Key must be text of a-z, 0-9 and -");
    const std::string what = "zone " + key.get<std::string>();
    const json position = zone.contains("Position") ? zone.at("Position") : json();
    r.Point(position, what);
    const json size = zone.contains("Size") ? zone.at("Size") : json();
    if (!size.is_array() || size.size() != 2) r.Fail(what, "Size must be [width, depth]");
    const Sim::Fixed width = r.Number(size[0], what), depth = r.Number(size[1], what);
    if (width.Raw <= 0 || depth.Raw <= 0) r.Fail(what, "Size must be above 0");
    // Only the JSON value true marks a home zone; 1 or "true" leaves it an ordinary zone that
    // needs Row and Slot.
    const bool home = zone.contains("Home") && zone.at("Home") == true;
    int row = 0, slot = HomeSlot;
    if (home) {
      if (zone.contains("Row") || zone.contains("Slot")) r.Fail(what, "a Home zone names no Row or Slot");
    } else {
      // Without this check an empty list would be reported as the range 0..-1.
      if (rows.empty()) r.Fail(what, "names a lane but Rows holds none");
      row = r.Whole(zone, "Row", what, static_cast<int>(rows.size()));
      // The limit is the chosen lane's own length, so Row must be read first. A lane with 3 stages
      // takes slots 0 to 2.
      slot = r.Whole(zone, "Slot", what, static_cast<int>(rows[static_cast<size_t>(row)]["OrderAttackPos"].size()));
    }
    const std::string address = folder + "/Zones" + variantNumber + "/" + key.get<std::string>();
    // Size is the full width and depth, but the collider takes half-extents: [8, 4] becomes 4 and
    // 2.
    out.Templates.emplace_back(address, MarkerTemplate(width.Half(), depth.Half(), row, slot));
    // Has the fields that SpawnDataOf requires, so zones pass through the same conversion as
    // ordinary markers. Layer is given because the default for this team would be 17 instead of
    // the ground layer.
    out.Zones.push_back({{"Key", key},
                         {"Type", "BASE"},
                         {"Team", "OUTLANDER"},
                         {"Position", position},
                         {"Prototype", address},
                         {"Layer", GroundLayer}});
  }
  return out;
}

}  // namespace Bake
