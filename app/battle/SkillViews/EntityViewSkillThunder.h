#pragma once

#include <string>

#include "app/battle/SkillViews/SkillHitPool.h"
#include "platform/engine/views/BoundView.h"

// A storm of strikes: one strike effect (and its thunder) at each position the skill records in
// its ring of ten, one a frame, catching up with the ring from wherever it stands.
class EntityViewSkillThunder : public Engine::BoundView {
 public:
  static constexpr int kRing = 10;
  std::string Thunder = "fx/battle/thunder-strike";
  int curHit = 0;
  int curPos = 0;

  void OnInstantiated(Sim::Frame& frame) override;
  void OnUpdateFromFrame(Sim::Frame& frame) override;
  void OnDespawn() override;
  int ShownStrikes() const { return strikes_.SpawnedCount(); }

 private:
  SkillHitPool strikes_;
};
