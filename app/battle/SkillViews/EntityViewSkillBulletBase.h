#pragma once

#include <string>
#include <vector>

#include "app/battle/SkillViews/SkillWithBulletComp.h"
#include "platform/engine/views/BoundView.h"
#include "platform/engine/world/SpriteRenderer.h"

// A projectile: its bullet while it flies (facing the way it goes), its impact and the impact's
// sound when it is removed.
class EntityViewSkillBulletBase : public Engine::BoundView {
 public:
  SkillWithBulletComp* BulletComp = nullptr;
  Engine::SpriteRenderer* BulletLook = nullptr;
  std::vector<std::string> impactSounds;  // takes of one sound, played in turn

  void OnInstantiated(Sim::Frame& frame) override;
  void OnUpdateFromFrame(Sim::Frame& frame) override;
  void OnDespawn() override;

 protected:
  // One of the impact's takes, in turn, at a point.
  void PlayImpactSound(Engine::Vector3 at);

 private:
  std::size_t nextTake_ = 0;
};
