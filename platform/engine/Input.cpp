#include "platform/engine/Input.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace Engine {
namespace {

struct Queued {
  int fingerId;
  Vector2 position;
  TouchPhase phase;
  int delayFrames;
  float wheel;      // a wheel turn, not a finger
  std::string key;  // a key press, not a finger
};

struct InputState {
  std::map<InputSubscription, std::function<void(const Touch&)>> down, move, up;
  std::map<InputSubscription, std::function<void(float, Vector2)>> zoom;
  std::map<InputSubscription, std::function<void(const std::string&)>> keys;
  InputSubscription nextId = 1;
  std::vector<Queued> queue;
  std::vector<Touch> active;
  std::function<void(const Touch&)> interfaceHandler;
};

InputState& S() {
  static InputState state;
  return state;
}

template <class Handler, class... Args>
void Dispatch(std::map<InputSubscription, Handler>& handlers, const Args&... args) {
  std::vector<InputSubscription> ids;
  for (auto& [id, h] : handlers) ids.push_back(id);
  for (auto id : ids) {
    auto it = handlers.find(id);  // a handler may unsubscribe others
    if (it != handlers.end()) {
      auto handler = it->second;
      handler(args...);
    }
  }
}

void Deliver(const Queued& q, double now) {
  auto& s = S();
  if (!q.key.empty()) {
    Dispatch(s.keys, q.key);
    return;
  }
  if (q.wheel != 0) {
    Dispatch(s.zoom, std::pow(Input::wheelZoomStep, q.wheel), q.position);
    return;
  }
  auto it = std::find_if(s.active.begin(), s.active.end(), [&](const Touch& t) { return t.fingerId == q.fingerId; });
  Touch touch;
  touch.fingerId = q.fingerId;
  touch.position = q.position;
  touch.phase = q.phase;
  touch.time = now;
  if (q.phase == TouchPhase::Began) {
    if (it != s.active.end()) s.active.erase(it);  // a lost release: start afresh
    s.active.push_back(touch);
  } else {
    if (it == s.active.end()) return;  // moves and releases of unknown fingers are dropped
    touch.deltaPosition = q.position - it->position;
    if (q.phase == TouchPhase::Moved) {
      *it = touch;
    } else {
      s.active.erase(it);
    }
  }
  if (s.interfaceHandler) s.interfaceHandler(touch);
  switch (q.phase) {
    case TouchPhase::Began:
      Dispatch(s.down, touch);
      break;
    case TouchPhase::Moved:
      Dispatch(s.move, touch);
      break;
    default:
      Dispatch(s.up, touch);
      break;
  }
}

template <class Handler>
InputSubscription Add(std::map<InputSubscription, Handler>& m, Handler h) {
  const auto id = S().nextId++;
  m[id] = std::move(h);
  return id;
}

}  // namespace

InputSubscription Input::OnFingerDown(std::function<void(const Touch&)> h) { return Add(S().down, std::move(h)); }
InputSubscription Input::OnFingerMove(std::function<void(const Touch&)> h) { return Add(S().move, std::move(h)); }
InputSubscription Input::OnFingerUp(std::function<void(const Touch&)> h) { return Add(S().up, std::move(h)); }
InputSubscription Input::OnZoom(std::function<void(float, Vector2)> h) { return Add(S().zoom, std::move(h)); }
InputSubscription Input::OnKey(std::function<void(const std::string&)> h) { return Add(S().keys, std::move(h)); }

float Input::wheelZoomStep = 1.1f;

void Input::Unsubscribe(InputSubscription id) {
  S().down.erase(id);
  S().move.erase(id);
  S().up.erase(id);
  S().zoom.erase(id);
  S().keys.erase(id);
}

const std::vector<Touch>& Input::ActiveTouches() { return S().active; }

bool Input::TouchOf(int fingerId, Touch& out) {
  for (const auto& t : S().active) {
    if (t.fingerId == fingerId) {
      out = t;
      return true;
    }
  }
  return false;
}

void Input::QueueDown(int fingerId, Vector2 p) { S().queue.push_back({fingerId, p, TouchPhase::Began, 0, 0, {}}); }
void Input::QueueMove(int fingerId, Vector2 p) { S().queue.push_back({fingerId, p, TouchPhase::Moved, 0, 0, {}}); }
void Input::QueueUp(int fingerId, Vector2 p) { S().queue.push_back({fingerId, p, TouchPhase::Ended, 0, 0, {}}); }

void Input::QueueTap(int fingerId, Vector2 p) {
  QueueDown(fingerId, p);
  S().queue.push_back({fingerId, p, TouchPhase::Ended, 1, 0, {}});
}

void Input::QueueWheel(float dy, Vector2 p) { S().queue.push_back({-1, p, TouchPhase::Moved, 0, dy, {}}); }
void Input::QueueKey(const std::string& name) { S().queue.push_back({-1, {}, TouchPhase::Began, 0, 0, name}); }

void Input::SetInterfaceHandler(std::function<void(const Touch&)> handler) {
  S().interfaceHandler = std::move(handler);
}

void Input::DeliverQueued(double now) {
  auto& s = S();
  std::vector<Queued> later;
  auto queue = std::move(s.queue);
  s.queue.clear();
  for (auto& q : queue) {
    if (q.delayFrames > 0) {
      --q.delayFrames;
      later.push_back(q);
      continue;
    }
    // Events after a delayed one wait behind it, so their order holds.
    if (!later.empty() && later.back().fingerId == q.fingerId) {
      later.push_back(q);
      continue;
    }
    Deliver(q, now);
  }
  s.queue.insert(s.queue.begin(), later.begin(), later.end());
}

void Input::Reset() {
  auto& s = S();
  s.down.clear();
  s.move.clear();
  s.up.clear();
  s.zoom.clear();
  s.keys.clear();
  s.queue.clear();
  s.active.clear();
  s.interfaceHandler = nullptr;
}

}  // namespace Engine
