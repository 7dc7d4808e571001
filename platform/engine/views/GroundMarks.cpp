/*
 * Creates the ground marks as child objects of a unit or building and returns the shape for
 * further changes. Each call adds another mark, without looking for an earlier one.
 */
#include "platform/engine/views/GroundMarks.h"

#include "platform/engine/World.h"
#include "platform/engine/anim/SpriteAssets.h"

namespace Engine {
namespace {

template <class Shape>
Shape& AddMark(GameObject& parent, const char* name) {
  GameObject& mark = parent.GetWorld().CreateObject(name, &parent.GetTransform());
  return mark.AddComponent<Shape>();
}

}  // namespace

GroundQuad& AddContactShadow(GameObject& parent, Vector2 size) {
  auto& shadow = AddMark<GroundQuad>(parent, "Shadow");
  shadow.sprite = SoftDotSprite();
  shadow.color = Color(0.02f, 0.03f, 0.05f, 0.55f);
  shadow.size = size;
  return shadow;
}

GroundRing& AddTeamRing(GameObject& parent, float diameter, Color team) {
  auto& ring = AddMark<GroundRing>(parent, "Ring");
  ring.radius = diameter / 2;
  ring.width = diameter * 0.05f;
  ring.color = team;
  return ring;
}

}  // namespace Engine
