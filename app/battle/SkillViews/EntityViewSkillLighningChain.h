#pragma once

#include <vector>

#include "app/battle/SkillViews/EntityViewSkillBulletBase.h"
#include "app/battle/SkillViews/LightningArc.h"
#include "app/battle/SkillViews/SkillHitPool.h"

// A projectile that jumps from target to target: a hit effect on each target it struck, in the
// order it struck them and at least hitIntervalHit apart, with a bolt along each jump.
class EntityViewSkillLighningChain : public EntityViewSkillBulletBase {
 public:
  std::string ObjHit = "fx/battle/chain-hit";
  float hitIntervalHit = 0.1f;
  float tempTime = 0;
  int curHit = 0;
  std::vector<LightningArc*> arcs;  // one per jump a chain can make

  void OnInstantiated(Sim::Frame& frame) override;
  void OnUpdateFromFrame(Sim::Frame& frame) override;
  void OnDespawn() override;
  int ShownHits() const { return hits_.SpawnedCount(); }

 private:
  SkillHitPool hits_;
  Engine::Vector3 lastHit_;
};
