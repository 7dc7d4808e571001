/*
 * Reads a clip sheet from JSON text and works out where its cells lie and how large they are in
 * the world. ForSprite gets the text from a sprite's manifest entry and passes it to Parse, which
 * checks each field as it reads it. Any fault throws with the sprite and clip named, so a sheet
 * that Parse returns has positive sizes, frame counts and rates, which playback divides by.
 */
#include "platform/engine/anim/ClipSheet.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "platform/engine/Assets.h"
#include "platform/engine/anim/SpriteAssets.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& why) {
  throw std::runtime_error("clip sheet of " + where + ": " + why);
}

// The reference points into `object`, so it holds only as long as the parsed document does.
const Json& Need(const Json& object, const char* key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) Fail(where, std::string("missing \"") + key + "\"");
  return *it;
}

float Number(const Json& value, const std::string& where, const std::string& field) {
  if (!value.is_number()) Fail(where, "\"" + field + "\" must be a number");
  return value.get<float>();
}

void Pair(const Json& object, const char* key, const std::string& where, float& a, float& b) {
  const Json& v = Need(object, key, where);
  if (!v.is_array() || v.size() != 2) Fail(where, std::string("\"") + key + "\" must be [x, y]");
  a = Number(v[0], where, key);
  b = Number(v[1], where, key);
}

}  // namespace

ClipSheet ClipSheet::Parse(const std::string& text, const std::string& where) {
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const std::exception& e) {
    Fail(where, std::string("not valid JSON: ") + e.what());
  }
  if (!doc.is_object()) Fail(where, "must be a JSON object");
  ClipSheet sheet;
  float w = 0, h = 0;
  Pair(doc, "cell", where, w, h);
  if (w < 1 || h < 1) Fail(where, "\"cell\" must be at least one pixel each way");
  // Fractions are cut off, so 64.9 becomes 64; the check above keeps the result at 1 or more.
  sheet.cellWidth = static_cast<int>(w);
  sheet.cellHeight = static_cast<int>(h);
  Pair(doc, "foot", where, sheet.footX, sheet.footY);
  sheet.pixelsPerUnit = Number(Need(doc, "pixelsPerUnit", where), where, "pixelsPerUnit");
  if (sheet.pixelsPerUnit <= 0) Fail(where, "\"pixelsPerUnit\" must be positive");
  const Json& clips = Need(doc, "clips", where);
  if (!clips.is_array() || clips.empty()) Fail(where, "\"clips\" must be a non-empty array");
  for (std::size_t i = 0; i < clips.size(); ++i) {
    // Names the clip by its index, since its own name may be what is missing.
    const std::string at = where + " clip " + std::to_string(i);
    const Json& c = clips[i];
    if (!c.is_object()) Fail(at, "must be an object");
    Clip clip;
    const Json& name = Need(c, "name", at);
    if (!name.is_string()) Fail(at, "\"name\" must be text");
    clip.name = name.get<std::string>();
    clip.frames = static_cast<int>(Number(Need(c, "frames", at), at, "frames"));
    clip.fps = Number(Need(c, "fps", at), at, "fps");
    // Tested after the cut to a whole number, so 0.5 frames counts as 0 and fails.
    if (clip.frames < 1 || clip.fps <= 0) Fail(at, "needs at least one frame and a positive fps");
    const Json& loop = Need(c, "loop", at);
    if (!loop.is_boolean()) Fail(at, "\"loop\" must be true or false");
    clip.loop = loop.get<bool>();
    if (auto hit = c.find("hit"); hit != c.end()) {
      clip.hit = static_cast<int>(Number(*hit, at, "hit"));
      // Frames count from 0, so a clip of 6 frames takes 0 to 5.
      if (clip.hit < -1 || clip.hit >= clip.frames) Fail(at, "\"hit\" must name one of its frames (or be -1)");
    }
    sheet.clips.push_back(std::move(clip));
  }
  return sheet;
}

ClipSheet ClipSheet::ForSprite(const std::string& spriteAddress) {
  const ManifestEntry* entry = Assets::Entry(spriteAddress);
  if (!entry) Fail(spriteAddress, "the manifest has no such entry");
  // The field holds the sheet's JSON text itself, not a path to it.
  const std::string sheet = entry->Field("sheet");
  if (sheet.empty()) Fail(spriteAddress, "its manifest entry has no \"sheet\"");
  return Parse(sheet, spriteAddress);
}

// Each clip is a row and each frame a column: with 64 x 48 cells, clip 2 frame 3 starts at (192,
// 96). Neither index is checked here.
SpriteRenderer::PixelRect ClipSheet::Cell(int clip, int frame) const {
  return {frame * cellWidth, clip * cellHeight, cellWidth, cellHeight};
}

// A cell 64 pixels wide at 32 pixels per unit is 2 units wide.
Vector2 ClipSheet::WorldSize() const {
  return {static_cast<float>(cellWidth) / pixelsPerUnit, static_cast<float>(cellHeight) / pixelsPerUnit};
}

Vector2 ClipSheet::FootPivot() const {
  // The namespace is needed, as the plain name would find this member, which takes no arguments.
  return Engine::FootPivot({footX, footY}, static_cast<float>(cellWidth), static_cast<float>(cellHeight));
}

}  // namespace Engine
