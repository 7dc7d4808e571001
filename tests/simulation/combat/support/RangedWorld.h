#pragma once
// A small battlefield for the ranged-combat tests: a frame of the game's layout, config assets by
// id, and units, skill entities and projectiles placed by hand.
#include <memory>

#include "platform/sim/Frame.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/GameSchema.h"

namespace Sim::Testing {

class RangedWorld {
 public:
  explicit RangedWorld(std::shared_ptr<SystemList> systems = nullptr) {
    RegisterGameSchema();
    context_ = std::make_shared<FrameContext>();
    context_->Assets = std::make_shared<AssetDatabase>();
    context_->Systems = std::move(systems);
    context_->EntityCapacity = 256;
    frame_ = std::make_unique<Frame>(context_);
    for (int i = 0; context_->Systems && i < context_->Systems->Count(); ++i) frame_->Globals().Systems.Set(i);
  }

  Frame& F() { return *frame_; }

  // Adds the asset under the next free id and answers it.
  template <class T>
  T& Asset(std::shared_ptr<T> asset = std::make_shared<T>()) {
    asset->Id = AssetId{nextAsset_++};
    context_->Assets->Add(asset);
    return *asset;
  }

  // A unit on collider layer `layer` (a layer number) with a sphere collider and health.
  EntityHandle Unit(FixedVector3 position, int32_t layer, Fixed health = Fixed::FromInt(100)) {
    EntityHandle e = frame_->Create();
    frame_->Add(e, Transform3D::At(position));
    frame_->Add(e, PhysicsCollider3D::Create(Shape3D::Sphere(Fixed::FromRaw(32768)), layer));
    HealthComp hp;
    hp.HealthValue = health;
    hp.MaxHealth = Fixed::FromInt(100);
    frame_->Add(e, hp);
    frame_->Add(e, AttrEffectController{});
    return e;
  }

  // Scenery: a collider without health.
  EntityHandle Rock(FixedVector3 position, int32_t layer) {
    EntityHandle e = frame_->Create();
    frame_->Add(e, Transform3D::At(position));
    frame_->Add(e, PhysicsCollider3D::Create(Shape3D::Sphere(Fixed::One()), layer));
    return e;
  }

  EntityHandle SkillEntity(EntityHandle owner, EntityHandle target, FixedVector3 firePos, int32_t layerMask,
                           AssetId skill = {}) {
    EntityHandle e = frame_->Create();
    frame_->Add(e, Transform3D::At(firePos));
    SkillFieldsInfoComp s;
    s.Owner = owner;
    s.Target = target;
    s.FirePos = firePos;
    s.Layer = layerMask;
    s.StepSkill = StepSkill::ACTIVE_SKILL;
    s.SkillDataRef = AssetRefSkillDataConfig{skill};
    frame_->Add(e, s);
    return e;
  }

  EntityHandle Projectile(EntityHandle skillEntity, AssetId config, FixedVector3 from, FixedVector3 to) {
    EntityHandle e = frame_->Create();
    frame_->Add(e, Transform3D::At(from));
    ProjectileComp p;
    p.SkillEntity = skillEntity;
    p.ProjectileDataRef = AssetRefProjectileDataConfig{config};
    p.FirePos = from;
    p.TargetPos = to;
    frame_->Add(e, p);
    return e;
  }

 private:
  std::shared_ptr<FrameContext> context_;
  std::unique_ptr<Frame> frame_;
  uint64_t nextAsset_ = 1;
};

}  // namespace Sim::Testing
