#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/engine/world/HealthBar.h"

// A pooled screen-space health bar over a point of a view: the fill, and the health just lost
// trailing behind it. Once emptied and its trail has caught up it is no longer active and
// its pool takes it back.
class HeathBarGUI : public Engine::Component {
 public:
  Engine::Transform* transformTarget = nullptr;
  Engine::Ref<Engine::Component> targetOwner;  // the target is followed while this lives
  bool IsActive = false;

  void InitHealthView(Engine::Transform& target, Engine::Component& owner, Engine::Color healthBarColor);
  void UpdateCurHp(float percent);
  // Follows the target; called by the pool after the frame's updates.
  void DoLateUpdate();

 protected:
  void OnCreate() override;

 private:
  Engine::HealthBar* bar_ = nullptr;
};

// The bars of the battle: taken by the views' health binders on a first loss of health.
class HeathBarPool : public Engine::Component {
 public:
  static HeathBarPool* Current();
  HeathBarGUI& SpawnHeathBar(Engine::Transform& target, Engine::Component& owner, bool ally);
  int ActiveCount() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnLateUpdate() override;

 private:
  std::vector<Engine::Ref<HeathBarGUI>> bars_;
};
