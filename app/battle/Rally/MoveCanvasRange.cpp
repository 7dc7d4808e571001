/*
 * Draws a line on the ground from a fixed start to a moving end. Create builds the parts hidden,
 * Init places the start and hands the end on, and after that DoUpdateEndPos alone follows the end.
 * Showing and hiding are separate calls and leave the positions as they are.
 */
#include "app/battle/Rally/MoveCanvasRange.h"

#include "platform/engine/World.h"

using Engine::Vector2;
using Engine::Vector3;

namespace {

const Engine::Color kLine{1.0f, 0.92f, 0.6f, 0.8f};
constexpr float kHeight = 0.2f;

}  // namespace

MoveCanvasRange& MoveCanvasRange::Create(Engine::GameObject& parent) {
  Engine::World& world = parent.GetWorld();
  Engine::GameObject& root = world.CreateObject("FlagLine", &parent.GetTransform());
  auto& range = root.AddComponent<MoveCanvasRange>();
  Engine::GameObject& plate = world.CreateObject("Start", &root.GetTransform());
  auto& rect = plate.AddComponent<Engine::GroundRectangle>();
  rect.size = {1.6f, 1.6f};
  rect.color = kLine;
  // Turning the square by 45 degrees about the vertical axis makes it a diamond, about 2.26 across
  // its corners for sides of 1.6.
  plate.GetTransform().localRotation = Engine::Quaternion::Euler(0, 45, 0);
  range.rectTangle = &rect;
  Engine::GameObject& path = world.CreateObject("Line", &root.GetTransform());
  auto& line = path.AddComponent<Engine::GroundLine>();
  line.width = 0.35f;
  line.color = kLine;
  range.line = &line;
  Engine::GameObject& end = world.CreateObject("End", &root.GetTransform());
  auto& ring = end.AddComponent<Engine::GroundRing>();
  ring.radius = 0.9f;
  ring.width = 0.22f;
  ring.color = kLine;
  range.targetContain = &end.GetTransform();
  root.SetActive(false);
  return range;
}

void MoveCanvasRange::Init(Vector3 StartPos, Vector3 EndPos) {
  // Kept because DoUpdateEndPos writes both points anew each time.
  start_ = {StartPos.x, StartPos.z};
  rectTangle->GetTransform().localPosition = {StartPos.x, kHeight, StartPos.z};
  // The points already carry x and z, so the line's object adds only the height.
  line->GetTransform().localPosition = {0, kHeight, 0};
  DoUpdateEndPos(EndPos);
}

void MoveCanvasRange::DoUpdateEndPos(Vector3 EndPos) {
  targetContain->localPosition = {EndPos.x, kHeight, EndPos.z};
  line->points = {start_, Vector2{EndPos.x, EndPos.z}};
}

void MoveCanvasRange::OnShowShape() {
  isShow = true;
  Object().SetActive(true);
}

void MoveCanvasRange::OnHideShape() {
  isShow = false;
  Object().SetActive(false);
}
