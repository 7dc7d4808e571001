/*
 * Builds the aim marker as one object carrying both the disc and the rim, so moving or hiding that
 * object affects the two together.
 */
#include "app/battle/PlayerSkills/UltiGUIDetect.h"

#include "platform/engine/World.h"

// Both shapes take the same radius, which keeps the rim on the disc's edge.
void UltiGUIDetect::SetRange(float radius) {
  if (Area) Area->radius = radius;
  if (Rim) Rim->radius = radius;
}

UltiGUIDetect& CreateRangeMarker(Engine::World& world) {
  Engine::GameObject& marker = world.CreateObject("SkillRangeMarker");
  auto& detect = marker.AddComponent<UltiGUIDetect>();
  detect.Area = &marker.AddComponent<Engine::GroundGradientDisc>();
  detect.Area->color = Engine::Color(1.0f, 0.55f, 0.15f, 0.1f);
  detect.Area->edgeColor = Engine::Color(1.0f, 0.35f, 0.1f, 0.4f);
  detect.Rim = &marker.AddComponent<Engine::GroundRing>();
  detect.Rim->color = Engine::Color(1.0f, 0.85f, 0.35f, 0.95f);
  detect.Rim->width = 0.25f;
  marker.SetActive(false);
  return detect;
}
