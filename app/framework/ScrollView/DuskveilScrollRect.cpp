/*
 * Moves the content after a drag, working out its own spring and inertia in the late update. The
 * drag handlers set a flag that pauses this motion while the pointer holds the content. Each frame
 * the elastic offset says how far the content is out of bounds; an axis with an offset springs
 * back, and an axis without one coasts on its velocity.
 */
#include "app/framework/ScrollView/DuskveilScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/engine/Time.h"

using Engine::Vector2;

void DuskveilScrollRect::OnBeginDrag(const Engine::PointerEvent& e) {
  ScrollRect::OnBeginDrag(e);
  // Set even when the view is inactive or missing; only the cursor position and the callback
  // depend on those.
  mDragging = true;
  if (IsActiveAndEnabled() && View()) {
    mPointerStartLocalCursor = View()->ScreenToLocal(e.position);
    if (OnBeginHandle) OnBeginHandle();
  }
}

void DuskveilScrollRect::OnEndDrag(const Engine::PointerEvent& e) {
  mDragging = false;
  ScrollRect::OnEndDrag(e);
}

// Answers the move that would bring the content back to the view's edge, zero on an axis that
// needs none. The argument is a trial displacement, counted only on axes that may scroll.
Vector2 DuskveilScrollRect::ElasticOffset(Vector2 d) const {
  Vector2 result;
  if (!needElasticReturn || !content) return result;
  const Engine::Rect view = ViewBounds();
  const Vector2 viewMin = view.Center() - view.Size() / 2;
  const Vector2 viewMax = view.Center() + view.Size() / 2;
  const Vector2 p = content->AnchoredPosition();
  const Vector2 size = content->LocalRect().Size();
  // The anchored position is taken as the content's centre. A positive clampedPosition moves the
  // counted bottom edge down and the counted right edge left.
  Vector2 lower{p.x - size.x / 2, p.y - clampedPosition.y - size.y / 2};
  Vector2 upper{p.x - clampedPosition.x + size.x / 2, p.y + size.y / 2};
  if (horizontal) {
    lower.x += d.x;
    upper.x += d.x;
    // For a view from -100 to 100 and content 400 wide at x 150, the left edge is at -50, so the
    // result is -50.
    if (lower.x > viewMin.x) {
      result.x = viewMin.x - lower.x;
    } else if (upper.x < viewMax.x) {
      result.x = viewMax.x - upper.x;
    }
  }
  if (vertical) {
    lower.y += d.y;
    upper.y += d.y;
    if (upper.y < viewMax.y) {
      result.y = viewMax.y - upper.y;
    } else if (lower.y > viewMin.y) {
      result.y = viewMin.y - lower.y;
    }
  }
  return result;
}

void DuskveilScrollRect::OnLateUpdate() {
  if (content) {
    deltaTime = Engine::Time::UnscaledDeltaTime();
    offset = ElasticOffset({});
    if (!mDragging && (offset.SqrLength() > 0 || velocity.SqrLength() > 0)) {
      position = content->AnchoredPosition();
      vel = velocity;
      const Vector2 previous = velocity;
      const Vector2 start = content->AnchoredPosition();
      float* pos[2] = {&position.x, &position.y};
      float* v[2] = {&vel.x, &vel.y};
      const float off[2] = {offset.x, offset.y};
      const float from[2] = {start.x, start.y};
      const float prev[2] = {previous.x, previous.y};
      for (int axis = 0; axis < 2; ++axis) {
        // Each axis is handled alone, so one can spring back while the other coasts.
        if (off[axis] != 0) {
          // SmoothDamp updates this speed as it eases towards the in-bounds position; a result
          // below 1 is cut to zero so the motion ends.
          float speed = *v[axis];
          *pos[axis] = Engine::SmoothDamp(from[axis], *pos[axis] + off[axis], speed, elasticity,
                                          std::numeric_limits<float>::infinity(), deltaTime);
          *v[axis] = std::abs(speed) < 1 ? 0 : speed;
        } else if (inertia) {
          *v[axis] *= std::pow(decelerationRate, deltaTime);
          // The test and the step use the velocity from before this frame's damping.
          if (std::abs(prev[axis]) < 1) *v[axis] = 0;
          *pos[axis] += prev[axis] * deltaTime;
        } else {
          *v[axis] = 0;
        }
      }
      // The divided velocity is stored and read again next frame, so a factor of 2 halves it every
      // frame on top of the damping; zero means no scaling and avoids a division by zero.
      velocity = sudVelocity != 0 ? vel / sudVelocity : vel;
      SetContentAnchoredPosition(position);
    }
  }
  // The base view's own step: its elastic return and inertia are replaced by the ones above.
  TrackDragVelocity();
}
