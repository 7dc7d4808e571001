#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/sim/Frame.h"

namespace Engine {

// The scene side of one simulation entity: placed where the entity is, between the two latest
// ticks when the screen runs faster than the simulation. Game views derive from it; a template
// without one gets a plain one.
class BoundView : public Component {
 public:
  float delayToDespawn = 0;  // seconds a removed view stays visible (a unit playing its death)
  int preload = 0;           // copies made when the template's pool is made

  Sim::EntityHandle Entity() const { return entity_; }
  // Seconds left before a removed view goes; 0 while it is live.
  float DespawnTimeLeft() const { return despawnLeft_; }

  // Hooks, in the order a view meets them. OnInstantiated runs for every entity the instance is
  // given (pooled instances are reused); OnUpdateFromFrame every rendered frame while the
  // entity lives; OnDespawn once when it is gone.
  virtual void OnInstantiated(Sim::Frame& /*frame*/) {}
  virtual void OnUpdateFromFrame(Sim::Frame& /*frame*/) {}
  virtual void OnDespawn() {}

  // The entity's pose at the latest tick; `snap` shows it at once (a new view).
  void SetTarget(Vector3 position, Quaternion rotation, bool snap);
  // Places the transform `alpha` of the way from the tick before to the latest (0..1).
  virtual void ApplyTransform(float alpha);
  Vector3 TargetPosition() const { return to_; }
  // How far the entity went in the latest tick.
  Vector3 TickStep() const { return to_ - from_; }

 private:
  friend class EntityViews;
  friend class ViewPool;
  Sim::EntityHandle entity_;
  float despawnLeft_ = 0;
  bool returned_ = false;  // back in its pool (waiting or free): not to be returned again
  Vector3 from_, to_;
  Quaternion fromRotation_, toRotation_;
};

}  // namespace Engine
