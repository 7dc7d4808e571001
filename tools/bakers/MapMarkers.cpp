/*
 * Loads a map's marker file and converts its markers into the spawn records of the baked map. The
 * parsed document travels with its file name, so a check made much later can still name the file.
 * A marker must give Key, Type, Team and Position; the other fields fall back to defaults.
 */
#include "tools/bakers/MapMarkers.h"

#include <fstream>

namespace Bake {

// A key that is present with a null value counts as found. The result refers into `node`.
const nlohmann::json& MapMarkers::Field(const nlohmann::json& node, const char* key) const {
  if (!node.is_object() || !node.contains(key)) Fail(std::string("missing ") + key);
  return node.at(key);
}

MapMarkers ReadMapMarkers(const Campaign& c, const std::string& key) {
  MapMarkers m{"sheets/maps/" + key + ".json", {}};
  std::ifstream in(c.Root / m.File, std::ios::binary);
  if (!in) m.Fail("cannot be read");
  try {
    m.Doc = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    // Parser errors are rethrown as bake errors, so they carry the file name too.
    m.Fail(e.what());
  }
  return m;
}

namespace {

// The fallback is used only when the key is absent; an explicit null is kept.
nlohmann::json Optional(const nlohmann::json& marker, const char* key, nlohmann::json fallback) {
  return marker.contains(key) ? marker.at(key) : fallback;
}

}  // namespace

nlohmann::json SpawnDataOf(const MapMarkers& m, const nlohmann::json& marker) {
  // Relies on the caller having checked that Key is text, as Placements does.
  const std::string key = m.Field(marker, "Key").get<std::string>();
  const auto text = [&](const char* field) {
    const nlohmann::json& v = m.Field(marker, field);
    if (!v.is_string()) m.Fail("marker " + key + ": " + field + " must be text");
    return v.get<std::string>();
  };
  const std::string type = text("Type");
  const std::string team = text("Team");
  if (!Sim::EnumFromName<Sim::TypeSpawnData>(type)) m.Fail("marker " + key + ": unknown Type " + type);
  if (!Sim::EnumFromName<Sim::TeamID>(team)) m.Fail("marker " + key + ": unknown Team " + team);
  const nlohmann::json& pos = m.Field(marker, "Position");
  if (!pos.is_array() || pos.size() != 3) m.Fail("marker " + key + ": Position must be [x, y, z]");
  // The left names belong to the config, the right ones to the marker file. Layer defaults to 16
  // for ALLY and 17 for the other teams.
  return {{"AttackConfig", Optional(marker, "Attack", nullptr)},
          {"CantTakeDamage", Optional(marker, "CantTakeDamage", false)},
          {"HeathConfig", Optional(marker, "Health", nullptr)},
          {"IDPrototype", Optional(marker, "Prototype", nullptr)},
          {"IndexPrototype", Optional(marker, "Index", 0)},
          {"IsBoss", Optional(marker, "IsBoss", false)},
          {"IsDestroy", Optional(marker, "IsDestroy", false)},
          {"IsScout", Optional(marker, "IsScout", false)},
          {"Layer", Optional(marker, "Layer", team == "ALLY" ? 16 : 17)},
          {"MultiStat", Optional(marker, "MultiStat", "1")},
          {"RootConfig", Optional(marker, "Root", nullptr)},
          {"Rotate", Optional(marker, "Rotation", nlohmann::json::array({0, 0, 0}))},
          {"SpawnPos", pos},
          {"TeamID", team},
          {"TroopConfig", Optional(marker, "Troop", nullptr)},
          {"Type", type}};
}

}  // namespace Bake
