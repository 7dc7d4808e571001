#include "app/battle/BattleGround.h"

#include <nlohmann/json.hpp>
#include <algorithm>
#include <stdexcept>

#include "app/battle/Camera/BattleCameraRig.h"
#include "platform/engine/Assets.h"
#include "platform/engine/anim/SpriteAssets.h"
#include "platform/engine/views/SimMath.h"
#include "platform/engine/world/GroundLayer.h"

namespace {

// "scenes/maps/meadow-1" -> "art/grounds/meadow-1.png".
std::string GroundAddress(const std::string& mapTemplate) {
  return "art/grounds/" + mapTemplate.substr(mapTemplate.find_last_of('/') + 1) + ".png";
}

Engine::Rect WorldRect(const std::string& address) {
  const Engine::ManifestEntry* entry = Engine::Assets::Entry(address);
  if (!entry) throw std::runtime_error(address + ": no such ground in the manifest");
  const auto w = nlohmann::json::parse(entry->Field("world", "null"), nullptr, false);
  if (!w.is_array() || w.size() != 4 || !w[0].is_number() || !w[1].is_number() || !w[2].is_number() ||
      !w[3].is_number())
    throw std::runtime_error(address + ": its \"world\" field is not [x0, z0, x1, z1]");
  const float x0 = w[0], z0 = w[1], x1 = w[2], z1 = w[3];
  if (x1 <= x0 || z1 <= z0) throw std::runtime_error(address + ": its \"world\" rectangle is empty");
  return {x0, z0, x1 - x0, z1 - z0};
}

// The share of the screen's height the top of the HUD takes (the counters, the wave display and
// its entries) plus half a site's ring: the home view shows every open site below it.
constexpr float kHudClearance = 0.23f;

// Where the level's open build sites stand; the last place is the gold mine's, which shows none.
std::vector<Engine::Vector3> OpenSites(const Map& map, const MapModeEntity& row) {
  const auto& sites = map.BuildSites.at(static_cast<std::size_t>(row.IndexMap));
  std::size_t open = sites.empty() ? 0 : sites.size() - 1;
  if (row.Slots >= 0) open = std::min(open, static_cast<std::size_t>(row.Slots));
  std::vector<Engine::Vector3> points;
  for (std::size_t i = 0; i < open; ++i) points.push_back(Engine::ToVector3(sites[i]));
  return points;
}

}  // namespace

void PlaceBattleGround(Engine::World& world, const MenuTables& tables, int level, CameraController& camera) {
  const MapModeEntity& row = tables.MapModeDriven.MapModes.at(static_cast<std::size_t>(level));
  const Map& map = tables.MapConfig.Maps.at(static_cast<std::size_t>(row.Map));
  const std::string address = GroundAddress(map.map.at(static_cast<std::size_t>(row.IndexMap)));
  BattleCameraSettings settings;
  settings.ground = WorldRect(address);
  auto sprite = Engine::LoadSpriteNow(address);
  if (!sprite) throw std::runtime_error(address + ": the ground's picture cannot be read");

  Engine::GameObject& ground = world.CreateObject("Ground");
  auto& layer = ground.AddComponent<Engine::GroundLayer>();
  layer.sprite = std::move(sprite);
  layer.area = settings.ground;
  SetUpBattleCamera(camera, *camera.GameCamera, settings);
  FitHomeUnderHud(camera, OpenSites(map, row), kHudClearance);
  // The intro flies from the enemy's side home.
  camera.cacheTransform->localPosition = camera.Enemy;
  Engine::Color background;
  if (Engine::Color::FromHex(map.ColorBG.c_str(), background)) camera.GameCamera->backgroundColor = background;
}
