/*
 * Collects mouse, wheel, touch and key events in a queue and hands them to subscribers once per
 * frame. DeliverQueued takes each due event through Deliver; a finger event passes the interface
 * hook, the finger subscribers, the world drags and then the gesture recogniser. Two sets decide
 * who owns a finger during a press: those that landed on the interface and those claimed by a
 * handler. All of this lives in one shared state without locks, so it must be used from a single
 * thread.
 */
#include "platform/engine/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/engine/InputGestures.h"
#include "platform/engine/Screen.h"

namespace Engine {

float Input::wheelZoomStep = 1.1f;
int Input::dragThreshold = 10;

namespace {

// The mouse's right and middle buttons pan like a free finger, but press nothing.
constexpr int kMousePanFinger = -1;

enum class Kind { Finger, Wheel, Key };

// The kind decides which fields count: a finger uses id, position and phase, a wheel position and
// amount, a key only its name. delayFrames is the number of deliveries that pass the event over
// first.
struct Queued {
  Kind kind = Kind::Finger;
  int fingerId = 0;
  Vector2 position;
  TouchPhase phase = TouchPhase::Began;
  int delayFrames = 0;
  float amount = 0;
  std::string key;
};

// The map is ordered by id and ids only grow, so walking it visits handlers in the order they
// subscribed.
template <class Handler>
using Handlers = std::map<InputSubscription, Handler>;

struct InputState {
  Handlers<std::function<void(const Touch&)>> down, move, up;
  Handlers<std::function<void(float, Vector2)>> zoom;
  Handlers<std::function<void(const PanGesture&)>> pan;
  Handlers<WorldDragHandlers> worldDrags;
  Handlers<std::function<void(const std::string&)>> keys;
  Handlers<std::function<bool()>> back;
  // One counter serves all the maps, so an id is found in at most one of them and Unsubscribe need
  // not know its kind.
  InputSubscription nextId = 1;
  std::vector<Queued> queue;
  std::vector<Touch> active;
  std::set<int> onUi;  // fingers that went down on the interface
  std::set<int> claimed;
  std::map<int, InputSubscription> drags;  // finger -> the world drag that took it
  GestureRecognizer gestures;
  InterfaceHooks interface;
};

// Built on first use, so subscribing works even while other static objects are being initialised.
InputState& S() {
  static InputState state;
  return state;
}

// Calls every handler; a handler may subscribe or unsubscribe others meanwhile.
template <class Handler, class Call>
void Each(Handlers<Handler>& handlers, Call call) {
  // The ids are copied first, so changes to the map cannot break the loop. A handler removed
  // meanwhile is skipped, and one added meanwhile waits for the next event.
  std::vector<InputSubscription> ids;
  for (auto& [id, h] : handlers) ids.push_back(id);
  for (auto id : ids) {
    auto it = handlers.find(id);
    if (it == handlers.end()) continue;
    // Called through a copy, so a handler may unsubscribe itself while it runs.
    auto handler = it->second;
    call(handler);
  }
}

template <class Handler>
InputSubscription Add(Handlers<Handler>& m, Handler h) {
  const auto id = S().nextId++;
  m[id] = std::move(h);
  return id;
}

GestureRecognizer::Outputs GestureOutputs() {
  return {[](const PanGesture& g) { Each(S().pan, [&](auto& h) { h(g); }); },
          [](float factor, Vector2 centre) { Each(S().zoom, [&](auto& h) { h(factor, centre); }); }};
}

bool IsOverInterface(Vector2 p) { return S().interface.isOver && S().interface.isOver(p); }

// A new free finger: the first world drag that wants it takes it.
void OfferToWorldDrags(const Touch& touch) {
  auto& s = S();
  if (s.claimed.count(touch.fingerId)) return;  // a finger subscriber took it first
  std::vector<InputSubscription> ids;
  for (auto& [id, h] : s.worldDrags) ids.push_back(id);
  for (auto id : ids) {
    auto it = s.worldDrags.find(id);
    if (it == s.worldDrags.end() || !it->second.press) continue;
    // Copied for the same reason: press may remove its own subscription.
    const auto press = it->second.press;
    if (!press(touch)) continue;
    s.drags[touch.fingerId] = id;
    s.claimed.insert(touch.fingerId);
    return;
  }
}

void FollowWorldDrag(const Touch& touch) {
  auto& s = S();
  auto it = s.drags.find(touch.fingerId);
  if (it == s.drags.end()) return;
  auto handler = s.worldDrags.find(it->second);
  const bool ends = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  // The link is dropped before the callback runs. If the subscription itself has gone, the
  // finger's moves reach no drag, but it stays claimed until it lifts and so does not start a pan
  // halfway.
  if (ends) s.drags.erase(it);
  if (handler == s.worldDrags.end()) return;
  const auto h = handler->second;
  if (ends && h.release) h.release(touch);
  if (!ends && h.drag) h.drag(touch);
}

void DeliverFinger(const Queued& q, double now) {
  auto& s = S();
  Touch touch;
  touch.fingerId = q.fingerId;
  touch.position = q.position;
  touch.phase = q.phase;
  touch.time = now;
  if (q.fingerId == kMousePanFinger) {
    // This finger skips the active list, the interface's touch hook and the finger subscribers.
    // Each press decides anew whether it may pan: started over the interface, it is claimed and
    // stays so until the next press.
    if (q.phase == TouchPhase::Began) s.claimed.erase(kMousePanFinger);
    if (q.phase == TouchPhase::Began && IsOverInterface(q.position)) s.claimed.insert(kMousePanFinger);
    s.gestures.Feed(touch, !s.claimed.count(kMousePanFinger), static_cast<float>(Input::dragThreshold),
                    GestureOutputs());
    return;
  }
  auto it = std::find_if(s.active.begin(), s.active.end(), [&](const Touch& t) { return t.fingerId == q.fingerId; });
  if (q.phase == TouchPhase::Began) {
    if (it != s.active.end()) s.active.erase(it);  // a lost release: start afresh
    // State left from an earlier press must not decide who owns this one.
    s.onUi.erase(q.fingerId);
    s.claimed.erase(q.fingerId);
    s.drags.erase(q.fingerId);
    s.active.push_back(touch);
  } else {
    if (it == s.active.end()) return;  // moves and releases of unknown fingers are dropped
    // Measured from the last stored report: from (100, 50) to (108, 50) gives (8, 0). The list is
    // updated before any handler runs, so a lifted finger is already missing from ActiveTouches in
    // its own up handlers.
    touch.deltaPosition = q.position - it->position;
    if (q.phase == TouchPhase::Moved) {
      *it = touch;
    } else {
      s.active.erase(it);
    }
  }
  const bool landed = s.interface.touch && s.interface.touch(touch);
  // Only the answer at the press counts. A finger that went down on the interface belongs to it
  // until it lifts, even after sliding off, and one that slides onto it later does not.
  if (q.phase == TouchPhase::Began && landed) s.onUi.insert(q.fingerId);
  touch.overUi = s.onUi.count(q.fingerId) > 0;
  switch (q.phase) {
    case TouchPhase::Began:
      // Finger subscribers run first so that one of them can Claim the finger before the world
      // drags are offered it.
      Each(s.down, [&](auto& h) { h(touch); });
      if (!touch.overUi) OfferToWorldDrags(touch);
      break;
    case TouchPhase::Moved:
      Each(s.move, [&](auto& h) { h(touch); });
      break;
    default:
      Each(s.up, [&](auto& h) { h(touch); });
      break;
  }
  if (q.phase != TouchPhase::Began) FollowWorldDrag(touch);
  // Worked out after the handlers, so a claim made during this very event already keeps the finger
  // out of the gestures.
  const bool free = !touch.overUi && !s.claimed.count(q.fingerId);
  s.gestures.Feed(touch, free, static_cast<float>(Input::dragThreshold), GestureOutputs());
  // Cleared only after the recogniser has seen the release; earlier, a claimed finger would look
  // free at its last event.
  if (q.phase != TouchPhase::Began && q.phase != TouchPhase::Moved) {
    s.onUi.erase(q.fingerId);
    s.claimed.erase(q.fingerId);
  }
}

void DeliverKey(const std::string& name) {
  Each(S().keys, [&](auto& h) { h(name); });
  // The key subscribers have already seen the key, and the back handlers run as well whatever
  // those did.
  if (name == "Escape" || name == "AC Back") Input::Back();
}

void Deliver(const Queued& q, double now) {
  switch (q.kind) {
    case Kind::Finger:
      DeliverFinger(q, now);
      break;
    case Kind::Wheel:
      // The interface gets the wheel first, and zoom follows only if it declines or no hook is
      // set.
      if (q.amount != 0 && !(S().interface.wheel && S().interface.wheel(q.amount, q.position))) {
        // A power makes notches add up evenly: with a step of 1.1, two notches give 1.21 and one
        // back gives 0.909, which exactly undoes one forward.
        const float factor = std::pow(Input::wheelZoomStep, q.amount);
        Each(S().zoom, [&](auto& h) { h(factor, q.position); });
      }
      break;
    case Kind::Key:
      DeliverKey(q.key);
      break;
  }
}

void QueueFinger(int fingerId, Vector2 p, TouchPhase phase, int delayFrames = 0) {
  Queued q;
  q.fingerId = fingerId;
  q.position = p;
  q.phase = phase;
  q.delayFrames = delayFrames;
  S().queue.push_back(q);
}

// Window y grows downwards: with a height of 720, y = 20 becomes 700.
Vector2 WindowToScreen(float x, float y) { return {x, static_cast<float>(Screen::Height()) - y}; }

}  // namespace

InputSubscription Input::OnFingerDown(std::function<void(const Touch&)> h) { return Add(S().down, std::move(h)); }
InputSubscription Input::OnFingerMove(std::function<void(const Touch&)> h) { return Add(S().move, std::move(h)); }
InputSubscription Input::OnFingerUp(std::function<void(const Touch&)> h) { return Add(S().up, std::move(h)); }
InputSubscription Input::OnZoom(std::function<void(float, Vector2)> h) { return Add(S().zoom, std::move(h)); }
InputSubscription Input::OnPan(std::function<void(const PanGesture&)> h) { return Add(S().pan, std::move(h)); }
InputSubscription Input::OnWorldDrag(WorldDragHandlers h) { return Add(S().worldDrags, std::move(h)); }
InputSubscription Input::OnKey(std::function<void(const std::string&)> h) { return Add(S().keys, std::move(h)); }
InputSubscription Input::OnBack(std::function<bool()> h) { return Add(S().back, std::move(h)); }

void Input::Unsubscribe(InputSubscription id) {
  auto& s = S();
  s.down.erase(id);
  s.move.erase(id);
  s.up.erase(id);
  s.zoom.erase(id);
  s.pan.erase(id);
  s.worldDrags.erase(id);
  s.keys.erase(id);
  s.back.erase(id);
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

// Meant for a finger that is down: its release clears the claim, and so does the next press, so
// claiming ahead of a press has no effect.
void Input::Claim(int fingerId) { S().claimed.insert(fingerId); }
bool Input::IsClaimed(int fingerId) { return S().claimed.count(fingerId) > 0; }

bool Input::Back() {
  auto& back = S().back;
  std::vector<InputSubscription> ids;
  for (auto& [id, h] : back) ids.push_back(id);
  // Ids grow with each subscription, so walking them backwards asks the newest first. As in Each,
  // the copied ids and handler allow changes to the subscriptions during the call.
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    auto found = back.find(*it);
    if (found == back.end()) continue;
    auto handler = found->second;
    if (handler()) return true;
  }
  return false;
}

void Input::QueueDown(int fingerId, Vector2 p) { QueueFinger(fingerId, p, TouchPhase::Began); }
void Input::QueueMove(int fingerId, Vector2 p) { QueueFinger(fingerId, p, TouchPhase::Moved); }
void Input::QueueUp(int fingerId, Vector2 p) { QueueFinger(fingerId, p, TouchPhase::Ended); }

void Input::QueueTap(int fingerId, Vector2 p) {
  QueueDown(fingerId, p);
  // With a delay of 1 the first delivery only counts the release down to 0 and the second one
  // sends it, so the press lasts a full frame.
  QueueFinger(fingerId, p, TouchPhase::Ended, 1);
}

void Input::QueueWheel(float dy, Vector2 p) {
  Queued q;
  q.kind = Kind::Wheel;
  q.position = p;
  q.amount = dy;
  S().queue.push_back(q);
}

void Input::QueueKey(const std::string& name) {
  Queued q;
  q.kind = Kind::Key;
  q.key = name;
  S().queue.push_back(q);
}

void Input::QueueWindowEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const Vector2 p = WindowToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      const int finger = e.button.button == SDL_BUTTON_LEFT ? 0 : kMousePanFinger;
      // Other mouse buttons are ignored. Right and middle share one finger id, so the recogniser
      // cannot tell them apart.
      if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT ||
          e.button.button == SDL_BUTTON_MIDDLE) {
        QueueFinger(finger, p, e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      const Vector2 p = WindowToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      // Two separate tests, because with the left and another button held one motion moves both
      // fingers.
      if (e.motion.state & SDL_BUTTON_LMASK) QueueMove(0, p);
      if (e.motion.state & (SDL_BUTTON_RMASK | SDL_BUTTON_MMASK)) QueueMove(kMousePanFinger, p);
      break;
    }
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // The precise value keeps the fractions of smooth scrolling, and whole notches are used when
      // it is zero. A flipped direction is negated below, so positive still means away from the
      // player.
      const float dy = e.wheel.preciseY != 0 ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      QueueWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -dy : dy,
                 WindowToScreen(static_cast<float>(x), static_cast<float>(y)));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Keeps touch fingers at 1 and above, clear of the mouse's 0 and -1: SDL's id 0 becomes 1
      // and 2005 becomes 6.
      const int id = 1 + static_cast<int>(e.tfinger.fingerId % 1000);
      // SDL reports touches as fractions of the window, so they are scaled to pixels before the
      // flip.
      const Vector2 p = WindowToScreen(e.tfinger.x * static_cast<float>(Screen::Width()),
                                       e.tfinger.y * static_cast<float>(Screen::Height()));
      const TouchPhase phase = e.type == SDL_FINGERDOWN     ? TouchPhase::Began
                               : e.type == SDL_FINGERMOTION ? TouchPhase::Moved
                                                            : TouchPhase::Ended;
      QueueFinger(id, p, phase);
      break;
    }
    case SDL_KEYDOWN:
      // Holding a key down queues it once, as automatic repeats are dropped.
      if (!e.key.repeat) QueueKey(SDL_GetKeyName(e.key.keysym.sym));
      break;
    default:
      break;
  }
}

void Input::SetInterface(InterfaceHooks hooks) { S().interface = std::move(hooks); }

void Input::DeliverQueued(double now) {
  auto& s = S();
  std::vector<Queued> later;
  // The queue is taken away first, so events queued by a handler wait for the next call and cannot
  // keep this loop running.
  auto queue = std::move(s.queue);
  s.queue.clear();
  for (auto& q : queue) {
    if (q.delayFrames > 0) {
      --q.delayFrames;
      later.push_back(q);
      continue;
    }
    // Events after a delayed one of the same finger wait behind it, so their order holds.
    if (q.kind == Kind::Finger &&
        std::any_of(later.begin(), later.end(), [&](const Queued& l) { return l.fingerId == q.fingerId; })) {
      // After a tap followed by another press of the same finger, this call delivers the first
      // press and holds both the release and the second press; the next call sends them in that
      // order. Other fingers, wheel and keys are not held up.
      later.push_back(q);
      continue;
    }
    Deliver(q, now);
  }
  // Held events go in front of anything handlers queued meanwhile, because they happened earlier.
  s.queue.insert(s.queue.begin(), later.begin(), later.end());
}

// Drops subscriptions, hooks and queued events alike and restarts ids at 1, so an id kept from
// before may now name someone else's handler and must not be unsubscribed. The zoom step and drag
// threshold keep their values.
void Input::Reset() { S() = InputState{}; }

}  // namespace Engine
