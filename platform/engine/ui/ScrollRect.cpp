/*
 * Moves a content rectangle behind a view by dragging, coasting, springing back and scrollbars.
 * Bounds are compared in the view's own coordinates, and one function computes the correction that
 * closes a gap at an edge. Drags, late updates and normalized positions all end in one setter,
 * which updates the bars and then tells the listeners. The late update moves the content when no
 * finger holds it and afterwards samples its speed, so a released drag carries on as inertia.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Time.h"
#include "platform/engine/ui/Scrollbar.h"

namespace Engine {
namespace {

// How far a pulled edge moves for a pull of overStretch: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result approaches viewSize but never reaches it: with a view of 100, a pull of 100 moves
  // the edge about 35.5. The sign follows the pull.
  return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// r (in canvas units) in the coordinates of `space`.
Rect InSpaceOf(Rect r, const RectTransform& space) {
  UiLayout l;
  if (!LayoutOf(space.Object(), l)) return r;
  // An axis scaled to zero yields 0 instead of a division by zero.
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(r.x - l.offset.x, l.scale.x), div(r.y - l.offset.y, l.scale.y), div(r.width, l.scale.x),
          div(r.height, l.scale.y)};
}

}  // namespace

// Eases towards the target like a damped spring. `velocity` is read and written, so the caller
// must carry it from one step to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  if (deltaTime <= 0) return current;
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // A cheap approximation of exp(-x), which keeps the motion stable on long frames.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  // The real target is saved because the next line replaces it with one limited by the top speed.
  const float goal = target;
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((goal - current > 0) == (output > goal)) {  // never overshoot the goal
    output = goal;
    velocity = (output - goal) / deltaTime;
  }
  return output;
}

RectTransform* ScrollRect::View() const { return viewport ? viewport : GetComponent<RectTransform>(); }

Rect ScrollRect::ViewBounds() const {
  const RectTransform* view = View();
  return view ? view->LocalRect() : Rect{};
}

// Brings the content into the view's coordinates so that the edges of both can be compared
// directly.
Rect ScrollRect::ContentBounds() const {
  const RectTransform* view = View();
  if (!content || !view) return {};
  return InSpaceOf(content->CanvasRect(), *view);
}

// Returns the shift that would close a gap at an edge once the content has moved by `delta`. With
// a view from 0 to 100, a content 300 wide at -190 and a delta of -20, the right edge lands at 90
// and the offset is 10.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  const Rect view = ViewBounds();
  Rect c = ContentBounds();
  if (horizontal) {
    c.x += delta.x;
    if (c.x > view.x) {
      offset.x = view.x - c.x;
    } else if (c.xMax() < view.xMax()) {
      offset.x = view.xMax() - c.xMax();
    }
  }
  if (vertical) {
    c.y += delta.y;
    if (c.yMax() < view.yMax()) {
      offset.y = view.yMax() - c.yMax();
    } else if (c.y > view.y) {
      offset.y = view.y - c.y;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  if (!content) return;
  const Vector2 now = content->AnchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  // Listeners hear of real moves only, and a bar that sets the current position again ends here.
  if (position == now) return;
  content->SetAnchoredPosition(position);
  UpdateBars();
  const Vector2 normalized = NormalizedPosition();
  // Iterates over a copy, so a callback may add or remove listeners without breaking the loop.
  const auto callbacks = onValueChanged;
  for (const auto& c : callbacks) c(normalized);
}

// 0 shows the left or bottom end and 1 the right or top. A content 300 wide at -50 in a view of
// 100 starting at 0 gives 50 / 200 = 0.25. Values leave 0 to 1 while the content is pulled past an
// edge.
Vector2 ScrollRect::NormalizedPosition() const {
  const Rect view = ViewBounds(), c = ContentBounds();
  auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
    const float room = contentSize - viewSize;
    return room <= 0 ? (viewMin > contentMin ? 1.0f : 0.0f) : (viewMin - contentMin) / room;
  };
  return {axis(view.x, view.width, c.x, c.width), axis(view.y, view.height, c.y, c.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
  if (!content) return;
  const Rect view = ViewBounds(), c = ContentBounds();
  // The content moves by how far its edge must go for the asked position.
  const Vector2 want{view.x - n.x * (c.width - view.width), view.y - n.y * (c.height - view.height)};
  Vector2 shift{want.x - c.x, want.y - c.y};
  // Content that fits the view has no room to scroll, so that axis stays where it is.
  if (c.width <= view.width) shift.x = 0;
  if (c.height <= view.height) shift.y = 0;
  SetContentAnchoredPosition(content->AnchoredPosition() + shift);
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) { BindBar(horizontalBar_, bar, false); }
void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) { BindBar(verticalBar_, bar, true); }

void ScrollRect::BindBar(Ref<Scrollbar>& slot, Scrollbar* bar, bool verticalAxis) {
  slot = Ref<Scrollbar>(bar);
  if (!bar) return;
  Ref<ScrollRect> self(this);
  // The callback stays in the bar's list after another bar is bound, so it first checks that the
  // scroll view still exists and still uses this bar.
  bar->onValueChanged.push_back([self, bar, verticalAxis](float v) {
    if (!self.Exists() || (verticalAxis ? self->verticalBar_ : self->horizontalBar_).Raw() != bar) return;
    Vector2 n = self->NormalizedPosition();
    (verticalAxis ? n.y : n.x) = v;
    self->SetNormalizedPosition(n);
  });
  UpdateBars();
}

// Writes the bars without notifying them. Otherwise the bar's callback would set the position
// again in answer to the content's own move.
void ScrollRect::UpdateBars() {
  const Rect view = ViewBounds(), c = ContentBounds();
  const Vector2 n = NormalizedPosition();
  auto follow = [](Scrollbar* bar, float viewSize, float contentSize, float value) {
    if (!bar) return;
    bar->SetSize(contentSize > 0 ? std::min(1.0f, viewSize / contentSize) : 1);
    // An elastic pull takes the value outside 0 to 1, which a bar cannot show.
    bar->SetValueWithoutNotify(std::clamp(value, 0.0f, 1.0f));
  };
  follow(horizontalBar_.Get(), view.width, c.width, n.x);
  follow(verticalBar_.Get(), view.height, c.height, n.y);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!View() || !content) return;
  // Touching a coasting list stops it, and speed is then gathered afresh from this drag.
  velocity = {};
  dragging_ = true;
  pointerStartLocal_ = View()->ScreenToLocal(e.position);
  contentStartPosition_ = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (!dragging_ || !View() || !content) return;
  const Vector2 local = View()->ScreenToLocal(e.position);
  // Measured from where the drag began rather than summed from steps, so rounding and edge
  // corrections do not pile up.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // The bounds describe the content where it is now, so the move is passed relative to its current
  // position.
  const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
  position += offset;
  // The offset has put the content exactly on the edge. Elastic movement gives back a damped part
  // of the pull: 100 too far in a view of 100 leaves about 35.5 showing.
  if (movementType == MovementType::Elastic) {
    const Rect view = ViewBounds();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollRect::OnLateUpdate() {
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset.SqrLength() > 0 || velocity.SqrLength() > 0)) {
    Vector2 position = content->AnchoredPosition();
    float* pos[2] = {&position.x, &position.y};
    float* vel[2] = {&velocity.x, &velocity.y};
    const float off[2] = {offset.x, offset.y};
    const float now[2] = {content->AnchoredPosition().x, content->AnchoredPosition().y};
    for (int axis = 0; axis < 2; ++axis) {
      // The axes are settled separately, so one can spring back while the other still coasts.
      if (movementType == MovementType::Elastic && off[axis] != 0) {
        float speed = *vel[axis];
        *pos[axis] =
            SmoothDamp(now[axis], now[axis] + off[axis], speed, elasticity, std::numeric_limits<float>::infinity(), dt);
        *vel[axis] = std::abs(speed) < 1 ? 0 : speed;
      } else if (inertia) {
        *vel[axis] *= std::pow(decelerationRate, dt);
        // The rate is raised to the frame time, so slowing does not depend on the frame rate.
        // Decay alone would never reach zero, so speeds below one unit per second are cut off.
        if (std::abs(*vel[axis]) < 1) *vel[axis] = 0;
        *pos[axis] += *vel[axis] * dt;
      } else {
        *vel[axis] = 0;
      }
    }
    // Clamped content that coasts past an edge is set back on it within the same frame.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
  }
  TrackDragVelocity();
}

void ScrollRect::TrackDragVelocity() {
  if (!content) return;
  const float dt = Time::UnscaledDeltaTime();
  if (dragging_ && inertia && dt > 0) {
    const Vector2 fresh = (content->AnchoredPosition() - previousPosition_) / dt;
    // Blending smooths uneven finger movement: a frame of 0.016 seconds takes 16% of the fresh
    // speed.
    velocity = Vector2::Lerp(velocity, fresh, dt * 10);
  }
  // Recorded outside drags as well, so the first sample of a new drag does not include older
  // movement.
  previousPosition_ = content->AnchoredPosition();
}

}  // namespace Engine
