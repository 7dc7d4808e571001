#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Audio.h"
#include "platform/engine/SceneObject.h"
#include "platform/sim/Fixed.h"
#include "simulation/schema/UnitComponents.h"

class HeathBarGUI;

// A view's health binder: a unit shows no bar until it has lost health; the first loss takes a
// bar from the battle's pool, which then stays until the view goes and empties it.
class ComponentHeathFront : public Engine::Component {
 public:
  Engine::Transform* heathTransform = nullptr;  // the point the bar follows

  virtual void Init() {}
  virtual void OnDeSpawn() {}
  virtual void DoUpdate(const Sim::HealthComp& health);
  // The view is gone: the bar empties and goes back to its pool.
  void OnParentDespawn();
  bool HasBar() const { return heathGui_.Exists(); }

 private:
  Sim::Fixed curHeath_;  // 0: nothing seen yet
  Engine::Ref<HeathBarGUI> heathGui_;
};

// A step of a burning construction: below this share of its health the fire grows to `Scale`.
struct HeathValueKeyPair {
  Sim::Fixed HeathPercent;
  float Scale = 1;
};

// A construction's binder also sets it on fire as it loses health, one step a frame, with its
// damaged picture and a burning sound from the first step on.
class ComponentHeathConstructorFront : public ComponentHeathFront {
 public:
  Engine::GameObject* FireEffect = nullptr;  // the fire and smoke over the roof
  Engine::GameObject* Intact = nullptr;      // the picture while whole
  Engine::GameObject* Damaged = nullptr;     // the picture once burning
  std::vector<HeathValueKeyPair> arrHeathKeyScale;
  std::shared_ptr<Engine::AudioClip> burning;

  void Init() override;
  void OnDeSpawn() override;
  void DoUpdate(const Sim::HealthComp& health) override;
  int Step() const { return curIndex_; }
  bool Burning() const { return FireEffect && FireEffect->ActiveSelf(); }
  const Engine::AudioSource* BurningSound() const { return sound_; }

 protected:
  void OnDisable() override;

 private:
  void ShowFire(float scale);
  void StopBurningSound();
  int curIndex_ = 0;
  bool needCheck_ = true;
  bool isPlaySoundEffect_ = false;
  Sim::Fixed seen_;
  Engine::AudioSource* sound_ = nullptr;
};
