#include "platform/engine/views/GroundMarks.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/engine/anim/SpriteAssets.h"

namespace Engine {
namespace {

std::shared_ptr<Sprite> RingSprite() {
  static std::weak_ptr<Sprite> cached;
  if (auto alive = cached.lock()) return alive;
  auto ring = PaintSprite(64, [](float u, float v) {
    const float d = std::sqrt(u * u + v * v);
    const float band = std::clamp(1 - std::abs(d - 0.85f) / 0.11f, 0.0f, 1.0f);
    const float glow = d < 0.85f ? 0.18f * d : 0;  // a faint fill towards the rim
    return Color(1, 1, 1, std::max(band, glow));
  });
  cached = ring;
  return ring;
}

GroundQuad& AddMark(GameObject& parent, const char* name, float lift) {
  GameObject& mark = parent.GetWorld().CreateObject(name, &parent.GetTransform());
  mark.GetTransform().localPosition = {0, lift, 0};
  auto& quad = mark.AddComponent<GroundQuad>();
  quad.sortingOrder = -1;  // on the ground, under whatever stands on it
  return quad;
}

}  // namespace

GroundQuad& AddContactShadow(GameObject& parent, Vector2 size) {
  GroundQuad& shadow = AddMark(parent, "Shadow", 0.01f);
  shadow.sprite = SoftDotSprite();
  shadow.color = Color(0.02f, 0.03f, 0.05f, 0.55f);
  shadow.size = size;
  return shadow;
}

GroundQuad& AddTeamRing(GameObject& parent, float diameter, Color team) {
  GroundQuad& ring = AddMark(parent, "Ring", 0.02f);
  ring.sprite = RingSprite();
  ring.color = team;
  ring.size = {diameter, diameter * 0.8f};
  return ring;
}

}  // namespace Engine
