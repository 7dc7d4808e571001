/*
 * Turns a parsed JSON sheet into plain structs, refusing bad input on the way. ReadSheet drives
 * it: ground cost, then layer costs, then the two lists, whose items go through the SheetDetail
 * helpers. Layer costs have to be read before colliders, because each collider's layer is looked
 * up in them. The helpers pass along a "where" path that grows with depth, so an error can name a
 * spot such as colliders[1].position[2]. The first bad field throws, and no partial sheet is
 * returned.
 */
#pragma once
// A map's authored obstacles: its static colliders by physics layer, the cost each layer
// gives the cells under it, and the footprints (build sites, walls) that will raise
// cells during a battle. Read from JSON; every number may be a JSON number or decimal text.
//
//   { "groundCost": 1,
//     "layerCosts": { "12": 100, "13": 255 },
//     "colliders": [ { "layer": 12, "position": [-10, 0, "4.5"], "box": [3, 1, 2] },
//                    { "layer": 13, "position": [5, 0, 5], "sphere": 2.5 } ],
//     "footprints": [ { "name": "site 1", "position": [0, 0, 10], "box": [2, 1, 2] } ] }
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/sim/FixedVector.h"

namespace GridBaker {

struct SheetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Collider {
  int Layer = 0;
  Sim::FixedVector3 Position;
  // Tells which shape was read: true means Radius was filled, false means Extents was. The other
  // one keeps its default.
  bool IsSphere = false;
  Sim::FixedVector3 Extents;  // box
  Sim::Fixed Radius;          // sphere
};

// A footprint raises the cells under its box (a sphere footprint: the one cell under it).
struct Footprint {
  std::string Name;
  Sim::FixedVector3 Position;
  Sim::FixedVector3 Extents;
};

struct ObstacleSheet {
  int GroundCost = 1;
  // Keys are layers 0 to 31 and values are costs 0 to 255. After ReadSheet, every collider's layer
  // has an entry here.
  std::map<int, int> LayerCosts;
  std::vector<Collider> Colliders;
  std::vector<Footprint> Footprints;
};

namespace SheetDetail {

// The result refers into the caller's JSON, so that document must outlive it. The is_object test
// also guards list items that are not objects.
inline const nlohmann::json& Field(const nlohmann::json& object, const char* name, const std::string& where) {
  if (!object.is_object() || !object.contains(name)) throw SheetError(where + ": missing \"" + name + "\"");
  return object.at(name);
}

inline Sim::Fixed Number(const nlohmann::json& value, const std::string& where) {
  if (!value.is_number() && !value.is_string()) throw SheetError(where + ": not a number");
  // A JSON number is written back to text so that 4.5 and "4.5" take the same path through
  // Fixed::Parse.
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  try {
    return Sim::Fixed::Parse(text);
  } catch (const std::invalid_argument&) {
    throw SheetError(where + ": \"" + text + "\" is not a decimal number");
  }
}

inline int Cost(const nlohmann::json& value, const std::string& where) {
  // The integer test refuses 1.0 and a quoted "100". The range is checked as long long before
  // narrowing to int, so 4294967297 is refused instead of wrapping to 1.
  if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 255) {
    throw SheetError(where + ": a cost is a whole number from 0 to 255");
  }
  return value.get<int>();
}

inline Sim::FixedVector3 Vector(const nlohmann::json& value, const std::string& where) {
  if (!value.is_array() || value.size() != 3) throw SheetError(where + ": expected [x, y, z]");
  // Braces evaluate left to right, so with several bad coordinates the error names the first.
  return {Number(value[0], where + "[0]"), Number(value[1], where + "[1]"), Number(value[2], where + "[2]")};
}

// read(item, where) for each item of the sheet's list `name` (none when it is absent).
template <typename Read>
void ForEachItem(const nlohmann::json& sheet, const char* name, Read read) {
  // An absent list counts as empty, but a present one of another type, even null, is an error.
  if (!sheet.contains(name)) return;
  const nlohmann::json& list = sheet.at(name);
  if (!list.is_array()) throw SheetError(std::string(name) + ": expected a list");
  for (size_t i = 0; i < list.size(); ++i) read(list[i], std::string(name) + "[" + std::to_string(i) + "]");
}

inline Collider ReadCollider(const nlohmann::json& item, const std::string& where,
                             const std::map<int, int>& layerCosts) {
  Collider collider;
  const nlohmann::json& layer = Field(item, "layer", where);
  if (!layer.is_number_integer()) throw SheetError(where + ".layer: expected a whole number");
  collider.Layer = layer.get<int>();
  if (!layerCosts.contains(collider.Layer)) {
    throw SheetError(where + ".layer: layer " + std::to_string(collider.Layer) + " has no cost in layerCosts");
  }
  collider.Position = Vector(Field(item, "position", where), where + ".position");
  // The two tests are equal when both shapes are given or neither is, so this one comparison
  // refuses both cases.
  if (item.contains("sphere") == item.contains("box")) throw SheetError(where + ": give either \"box\" or \"sphere\"");
  if (item.contains("sphere")) {
    collider.IsSphere = true;
    collider.Radius = Number(item.at("sphere"), where + ".sphere");
  } else {
    collider.Extents = Vector(item.at("box"), where + ".box");
  }
  return collider;
}

inline Footprint ReadFootprint(const nlohmann::json& item, const std::string& where) {
  Footprint footprint;
  const nlohmann::json& name = Field(item, "name", where);
  if (!name.is_string()) throw SheetError(where + ".name: expected text");
  footprint.Name = name.get<std::string>();
  footprint.Position = Vector(Field(item, "position", where), where + ".position");
  // The box is optional here, unlike for a collider; without one, Extents keeps its default.
  if (item.contains("box")) footprint.Extents = Vector(item.at("box"), where + ".box");
  return footprint;
}

}  // namespace SheetDetail

// Throws SheetError naming the bad field.
inline ObstacleSheet ReadSheet(const nlohmann::json& json) {
  using namespace SheetDetail;
  if (!json.is_object()) throw SheetError("sheet: expected an object");
  ObstacleSheet sheet;
  if (json.contains("groundCost")) sheet.GroundCost = Cost(json.at("groundCost"), "groundCost");
  if (json.contains("layerCosts")) {
    const nlohmann::json& costs = json.at("layerCosts");
    if (!costs.is_object()) throw SheetError("layerCosts: expected an object of layer: cost");
    for (const auto& [layer, cost] : costs.items()) {
      const std::string where = "layerCosts." + layer;
      // Stays -1 when stoi throws, so a key such as "abc" fails the range check below.
      int number = -1;
      try {
        number = std::stoi(layer);
      } catch (const std::exception&) {
      }
      // stoi also accepts "012" and "12abc" as 12. Writing the number back gives "12", which
      // differs from either key, so only the plain spelling passes and two keys cannot name one
      // layer.
      if (number < 0 || number > 31 || std::to_string(number) != layer)
        throw SheetError(where + ": a layer is 0 to 31");
      sheet.LayerCosts[number] = Cost(cost, where);
    }
  }
  ForEachItem(json, "colliders", [&](const nlohmann::json& item, const std::string& where) {
    sheet.Colliders.push_back(ReadCollider(item, where, sheet.LayerCosts));
  });
  ForEachItem(json, "footprints", [&](const nlohmann::json& item, const std::string& where) {
    sheet.Footprints.push_back(ReadFootprint(item, where));
  });
  return sheet;
}

}  // namespace GridBaker
