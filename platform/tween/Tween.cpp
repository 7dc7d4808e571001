/*
 * Runs animations from one process-wide map keyed by tween id. Start stores an entry and returns
 * its id in a Handle; Tick lists the ids, and Advance adds time, lets begin build the setter once
 * the delay is over, applies eased progress and ends the tween through Finish. The apply and
 * update callbacks can remove the entry, so Advance looks it up again by id after them. The map
 * has no lock, so calls must not overlap between threads.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <map>
#include <vector>

namespace Tween {
namespace {

struct Tweener {
  float duration = 0;
  float delay = 0;
  float elapsed = 0;  // since the start, delay included
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  const void* target = nullptr;
  bool linked = false;
  std::weak_ptr<const void> link;
  // Builds apply; an empty apply marks a tween that has not begun.
  std::function<std::function<void(float)>()> begin;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
};

struct Registry {
  std::map<TweenId, Tweener> tweens;
  // Starts at 1, so a default Handle with id 0 finds no tween.
  TweenId nextId = 1;
};

Registry& R() {
  static Registry registry;
  return registry;
}

Tweener* Find(TweenId id) {
  auto it = R().tweens.find(id);
  return it == R().tweens.end() ? nullptr : &it->second;
}

// Progress of the current loop pass, eased, with yoyo passes running backwards.
float Progress(const Tweener& t, float played) {
  // Answers the end value before the division below could divide by zero.
  if (t.duration <= 0) return 1;
  const float passes = played / t.duration;
  int pass = static_cast<int>(passes);
  float local = passes - static_cast<float>(pass);
  // A finished tween is held at the end of its last pass instead of the start of a next one. With
  // duration 1, loops 2 and played 2.1, pass becomes 1 and local 1: Restart ends at 1, Yoyo at 0,
  // back where it began.
  const bool finished = t.loops >= 0 && pass >= t.loops;
  if (finished) {
    pass = t.loops - 1;
    local = 1;
  }
  const float eased = Evaluate(t.ease, local);
  return (t.loopType == LoopType::Yoyo && pass % 2 == 1) ? 1 - eased : eased;
}

bool IsFinished(const Tweener& t, float played) {
  // An endless tween never finishes by time, even with duration 0.
  if (t.loops < 0) return false;
  return t.duration <= 0 || played >= t.duration * static_cast<float>(t.loops);
}

void EnsureBegun(Tweener& t) {
  // Waiting until now lets the start value be read after the delay, not when the tween was
  // created.
  if (!t.apply && t.begin) t.apply = t.begin();
}

// Removes the tween and then runs its callback, so the callback may start a new tween.
void Finish(TweenId id, bool runCallback) {
  auto it = R().tweens.find(id);
  if (it == R().tweens.end()) return;
  // Moved out first, because the erase destroys the entry that holds it.
  auto callback = std::move(it->second.onComplete);
  R().tweens.erase(it);
  if (runCallback && callback) callback();
}

void Advance(TweenId id, float delta) {
  Tweener* t = Find(id);
  if (!t) return;
  // Tested before anything else runs, so no callback is called once the link has expired.
  if (t->linked && t->link.expired()) {
    Finish(id, false);
    return;
  }
  t->elapsed += delta;
  // Time beyond the delay is kept: delay 0.5 and elapsed 0.6 give played 0.1 in this same tick.
  if (t->elapsed < t->delay) return;
  EnsureBegun(*t);
  const float played = t->elapsed - t->delay;
  if (t->apply) t->apply(Progress(*t, played));
  if (auto* again = Find(id); again && again->onUpdate) again->onUpdate();
  // On the last tick the update callback therefore runs before the completion callback.
  if (Tweener* still = Find(id); still && IsFinished(*still, played)) Finish(id, true);
}

}  // namespace

bool Handle::IsActive() const { return Find(id_) != nullptr; }

Handle& Handle::SetEase(Ease ease) {
  if (auto* t = Find(id_)) t->ease = ease;
  return *this;
}
Handle& Handle::SetDelay(float seconds) {
  if (auto* t = Find(id_)) t->delay = std::max(0.0f, seconds);
  return *this;
}
Handle& Handle::SetLoops(int count, LoopType type) {
  if (auto* t = Find(id_)) {
    // Any negative count is stored as -1, and 0 plays once.
    t->loops = count < 0 ? -1 : std::max(1, count);
    t->loopType = type;
  }
  return *this;
}
Handle& Handle::SetUnscaled(bool unscaled) {
  if (auto* t = Find(id_)) t->unscaled = unscaled;
  return *this;
}
Handle& Handle::SetTarget(const void* target) {
  if (auto* t = Find(id_)) t->target = target;
  return *this;
}
Handle& Handle::SetLink(std::weak_ptr<const void> link) {
  if (auto* t = Find(id_)) {
    t->link = std::move(link);
    t->linked = true;
  }
  return *this;
}
Handle& Handle::OnComplete(std::function<void()> callback) {
  if (auto* t = Find(id_)) t->onComplete = std::move(callback);
  return *this;
}
Handle& Handle::OnUpdate(std::function<void()> callback) {
  if (auto* t = Find(id_)) t->onUpdate = std::move(callback);
  return *this;
}

void Handle::Kill() { Finish(id_, false); }

void Handle::Complete() {
  Tweener* t = Find(id_);
  if (!t) return;
  if (t->linked && t->link.expired()) {
    Finish(id_, false);
    return;
  }
  EnsureBegun(*t);
  // A tween still in its delay begins here first. A finite one lands where its last pass ends, so
  // a Yoyo with 2 loops returns to its start value; an endless one has no last pass and takes
  // progress 1.
  if (t->apply) t->apply(t->loops > 0 ? Progress(*t, t->duration * static_cast<float>(t->loops)) : 1.0f);
  Finish(id_, true);
}

Handle Start(float duration, std::function<std::function<void(float)>()> begin) {
  auto& r = R();
  // Ids count up and are not reused, so an old handle cannot reach a newer tween.
  const TweenId id = r.nextId++;
  Tweener t;
  t.duration = std::max(0.0f, duration);
  t.begin = std::move(begin);
  r.tweens.emplace(id, std::move(t));
  return Handle(id);
}

Handle To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
  return Start(duration, [getter = std::move(getter), setter = std::move(setter), endValue]() {
    // Read once per tween and kept: from 10 to 20, p = 0.25 sets 12.5, and p above 1 passes 20.
    const float from = getter();
    return std::function<void(float)>([setter, from, endValue](float p) { setter(from + (endValue - from) * p); });
  });
}

void Tick(float scaledDelta, float unscaledDelta) {
  // A copy of the ids, since callbacks may add or erase entries during the walk. A tween started
  // in this tick first advances in the next, and Advance skips one that was removed.
  std::vector<std::pair<TweenId, bool>> ids;
  ids.reserve(R().tweens.size());
  for (auto& [id, t] : R().tweens) ids.emplace_back(id, t.unscaled);
  for (auto [id, unscaled] : ids) Advance(id, unscaled ? unscaledDelta : scaledDelta);
}

int KillTarget(const void* target, bool complete) {
  // Collected first, because Kill and Complete erase from the map being walked. A null target
  // matches the tweens that were given no target.
  std::vector<TweenId> ids;
  for (auto& [id, t] : R().tweens) {
    if (t.target == target) ids.push_back(id);
  }
  for (TweenId id : ids) {
    Handle h(id);
    if (complete) {
      h.Complete();
    } else {
      h.Kill();
    }
  }
  return static_cast<int>(ids.size());
}

int CountActive() { return static_cast<int>(R().tweens.size()); }

// Drops the entries without completion callbacks; nextId goes on counting, so old handles stay
// inert.
void KillAll() { R().tweens.clear(); }

}  // namespace Tween
