#pragma once

#include <functional>

#include "platform/engine/ui/ScrollRect.h"

// The game's scroll view: an elastic return of its own (measured from the
// content's anchored position, with a clamped margin) and inertia scaled by
// sudVelocity, in place of the base view's.
class DuskveilScrollRect : public Engine::ScrollRect {
 public:
  MovementType realMovementType = MovementType::Elastic;
  bool needElasticReturn = true;
  Engine::Vector2 clampedPosition;
  bool mDragging = false;
  Engine::Vector2 mPointerStartLocalCursor;
  float sudVelocity = 1;
  std::function<void()> OnBeginHandle;
  float deltaTime = 0;
  Engine::Vector2 position;
  Engine::Vector2 vel;
  Engine::Vector2 offset;

  void OnBeginDrag(const Engine::PointerEvent& e) override;
  void OnEndDrag(const Engine::PointerEvent& e) override;
  Engine::Vector2 ElasticOffset(Engine::Vector2 delta) const;

 protected:
  void OnLateUpdate() override;
};

// The menus' scroll view behaves exactly like it.
using EmberholdScrollRect = DuskveilScrollRect;
