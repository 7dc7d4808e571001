#pragma once

#include "platform/engine/SceneObject.h"

// A projectile's two looks: the bullet while it flies and the collision (its impact) once it is
// removed, shown through the view's despawn delay. Either may be missing; each carries an
// EffectByTime over its parts.
class SkillWithBulletComp : public Engine::Component {
 public:
  Engine::GameObject* Bullet = nullptr;
  Engine::GameObject* Collision = nullptr;

  void OnActive();
  void OnDeActive();
};
