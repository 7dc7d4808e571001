#pragma once
// A map's marker file (content/sheets/maps/<Key>.json): its wave set-up and, per variant, the
// scene template, deploy configs, obstacles and the markers of its placements.
#include <nlohmann/json.hpp>
#include <string>

#include "tools/bakers/BakeError.h"
#include "tools/bakers/Bakers.h"

namespace Bake {

struct MapMarkers {
  std::string File;
  nlohmann::json Doc;

  const nlohmann::json& Field(const nlohmann::json& node, const char* key) const;
  [[noreturn]] void Fail(const std::string& reason) const { throw BakeError(File, 0, reason); }
};

MapMarkers ReadMapMarkers(const Campaign& c, const std::string& key);

// One placement from one marker; throws naming the marker's key.
nlohmann::json SpawnDataOf(const MapMarkers& m, const nlohmann::json& marker);

}  // namespace Bake
