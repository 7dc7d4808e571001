#pragma once

#include <functional>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"

namespace Engine {

class Scrollbar;

// Critically damped approach of `current` to `target` (velocity carried between calls).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

// A view that scrolls its content by dragging, with an elastic edge and
// inertia on real time. Subclasses may take over the drag and late-frame steps.
// Every move of the content announces the normalized position (0 at the left
// and bottom edges, 1 at the right and top) and moves the scroll bars; moving
// a scroll bar scrolls the view.
class ScrollRect : public Component, public PointerHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // none: the scroll view's own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  Vector2 velocity;
  std::vector<std::function<void(Vector2)>> onValueChanged;

  bool WantsDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

  bool IsDragging() const { return dragging_; }
  // The view's and the content's rectangles in the view's own coordinates.
  Rect ViewBounds() const;
  Rect ContentBounds() const;
  // How far the content must move (after moving by delta) to sit inside the view again.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  // Binds a bar both ways (none to unbind); its size follows the visible share.
  void SetHorizontalScrollbar(Scrollbar* bar);
  void SetVerticalScrollbar(Scrollbar* bar);

 protected:
  void OnLateUpdate() override;
  // While dragging, follows how fast the content moves (for the inertia after release).
  void TrackDragVelocity();
  RectTransform* View() const;

  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Vector2 previousPosition_;

 private:
  void BindBar(Ref<Scrollbar>& slot, Scrollbar* bar, bool vertical);
  void UpdateBars();
  Ref<Scrollbar> horizontalBar_;
  Ref<Scrollbar> verticalBar_;
};

}  // namespace Engine
