/*
 * Turns a picture's manifest fields into a sprite's size and pivot. The renderer is written last,
 * once everything has been read and checked.
 */
#include "platform/engine/views/StandingSprite.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"
#include "platform/engine/anim/SpriteAssets.h"

namespace Engine {

bool Standing::Apply(SpriteRenderer& renderer, const std::string& address) {
  const ManifestEntry* entry = Assets::Entry(address);
  if (!entry) return false;
  auto sprite = LoadSpriteNow(address);
  if (!sprite) return false;
  float ppu = 0, fx = 0, fy = 0;
  try {
    // A missing field reads as 0 and is refused below; text that is no number makes stof throw
    // into the catch.
    ppu = std::stof(entry->Field("pixelsPerUnit", "0"));
    // Things in flight name their centre instead of a foot.
    const std::string stand = entry->Field("foot", entry->Field("centre"));
    // With neither "foot" nor "centre" the picture stands on its top-left pixel.
    const auto foot = nlohmann::json::parse(stand.empty() ? "[0, 0]" : stand);
    fx = foot.at(0).get<float>();
    fy = foot.at(1).get<float>();
    if (const std::string fp = entry->Field("footprint"); !fp.empty()) {
      const auto size = nlohmann::json::parse(fp);
      footprint = {size.at(0).get<float>(), size.at(1).get<float>()};
    }
  } catch (const std::exception& e) {
    Log::Warning(address + ": \"foot\", \"centre\", \"pixelsPerUnit\" or \"footprint\" unreadable: " + e.what());
    return false;
  }
  // The footprint may be filled in by now, so a caller that gets false should set its own, as
  // BuildBuilding does.
  if (ppu <= 0) {
    Log::Warning(address + ": needs a positive \"pixelsPerUnit\"");
    return false;
  }
  const float w = static_cast<float>(sprite->Width()), h = static_cast<float>(sprite->Height());
  renderer.sprite = std::move(sprite);
  // A 128 by 256 picture at 64 pixels per unit becomes 2 by 4 units.
  renderer.size = {w / ppu, h / ppu};
  renderer.pivot = FootPivot({fx, fy}, w, h);
  return true;
}

}  // namespace Engine
