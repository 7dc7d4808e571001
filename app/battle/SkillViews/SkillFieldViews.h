#pragma once

#include "app/battle/Audio/AudioTypes.h"
#include "app/battle/Effects/EffectByTime.h"
#include "platform/engine/views/BoundView.h"

// A skill field that sounds once for every target it hits, one hit a frame, so hits made faster
// than frames are sounded in the frames after. A reused view keeps its count: it stays silent
// until the next skill has made more hits than the last one did.
class SkillFieldView : public Engine::BoundView {
 public:
  UIAudioType Type = UIAudioType::None;
  int curHit = 0;

  void OnUpdateFromFrame(Sim::Frame& frame) override;

 protected:
  virtual void OnNewHit() {}
};

// A hell flame: its hits only sound.
class EntityViewFxHellFlameSkill : public SkillFieldView {};

// A skill whose hits sound and flash its effect.
class EntityViewFxSkill : public SkillFieldView {
 public:
  EffectByTime* Fx = nullptr;
  void OnUpdateFromFrame(Sim::Frame& frame) override;

 protected:
  void OnNewHit() override;
};
