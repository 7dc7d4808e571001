/*
 * Each function here builds a getter and a setter for one property of a scene object and hands
 * them to Animate, which starts the tween. The tween reads its start value through the getter,
 * then writes a blend of start and goal through the setter at each progress it is given. The
 * object's address is the tween's key, and its life token is the link that ends it.
 */
#include "platform/engine/Tweens.h"

#include "platform/engine/Audio.h"

namespace Engine {
namespace {

// Eased progress may overshoot 0..1 (back and elastic eases); values follow it.
template <class V>
V Blend(V from, V to, float p) {
  // Not clamped: from 2 to 4 at p 1.1 gives 4.2.
  return from + (to - from) * p;
}
Color Blend(Color from, Color to, float p) {
  return {from.r + (to.r - from.r) * p, from.g + (to.g - from.g) * p, from.b + (to.b - from.b) * p,
          from.a + (to.a - from.a) * p};
}

// One tween of a value of type V reached through `ref` on an object.
template <class V, class Get, class Set>
Tween::Handle Animate(const void* target, std::weak_ptr<const void> life, V to, float seconds, Get get, Set set) {
  // `from` is read when the tween system calls this outer function, then stays fixed for the inner
  // one.
  auto handle = Tween::Start(seconds, [get, set, to]() {
    const V from = get();
    return std::function<void(float)>([set, from, to](float p) { set(Blend(from, to, p)); });
  });
  // The getter and setter hold a plain reference to the object, so the link must expire before the
  // object's memory goes.
  handle.SetTarget(target).SetLink(std::move(life));
  return handle;
}

}  // namespace

Tween::Handle DoFade(CanvasGroup& g, float to, float seconds) {
  return Animate<float>(
      &g, g.LifeToken(), to, seconds, [&g] { return g.alpha; }, [&g](float v) { g.alpha = v; });
}

// A transform has no token of its own to offer here, so its object's is used.
Tween::Handle DoScale(Transform& t, Vector3 to, float seconds) {
  return Animate<Vector3>(
      &t, t.Object().LifeToken(), to, seconds, [&t] { return t.localScale; }, [&t](Vector3 v) { t.localScale = v; });
}

Tween::Handle DoMove(Transform& t, Vector3 to, float seconds) {
  return Animate<Vector3>(
      &t, t.Object().LifeToken(), to, seconds, [&t] { return t.Position(); }, [&t](Vector3 v) { t.SetPosition(v); });
}

Tween::Handle DoAnchorPos(RectTransform& r, Vector2 to, float seconds) {
  return Animate<Vector2>(
      &r, r.LifeToken(), to, seconds, [&r] { return r.AnchoredPosition(); },
      [&r](Vector2 v) { r.SetAnchoredPosition(v); });
}

Tween::Handle DoFill(Image& i, float to, float seconds) {
  return Animate<float>(
      &i, i.LifeToken(), to, seconds, [&i] { return i.fillAmount; }, [&i](float v) { i.fillAmount = v; });
}

Tween::Handle DoColor(Graphic& g, Color to, float seconds) {
  return Animate<Color>(
      &g, g.LifeToken(), to, seconds, [&g] { return g.color; }, [&g](Color v) { g.color = v; });
}

Tween::Handle DoFieldOfView(Camera& c, float to, float seconds) {
  return Animate<float>(
      &c, c.LifeToken(), to, seconds, [&c] { return c.fieldOfView; }, [&c](float v) { c.fieldOfView = v; });
}

Tween::Handle DoVolume(AudioSource& s, float to, float seconds) {
  return Animate<float>(
      &s, s.LifeToken(), to, seconds, [&s] { return s.volume; }, [&s](float v) { s.volume = v; });
}

}  // namespace Engine
