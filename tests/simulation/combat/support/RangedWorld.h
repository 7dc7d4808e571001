#pragma once
// A small battlefield for the ranged-combat tests: a frame of the game's layout, config assets by
// id, and units, skill entities and projectiles placed by hand.
#include <memory>
#include <vector>

#include "platform/sim/Frame.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/Signals.h"
#include "simulation/schema/config/AttrEffectDataConfig.h"
#include "simulation/combat/skills/SkillDataConfig.h"

namespace Sim::Testing {

// An effect that acts at once and only records what it was given.
class RecordingEffect : public AttrEffectDataConfig {
 public:
  struct Application {
    EntityHandle Giver, Taker;
    Fixed Value;
  };
  void ApplyEffectForPlayer(Frame&, EntityHandle giver, EntityHandle taker, Fixed value) const override {
    Applied.push_back({giver, taker, value});
  }
  // How often `taker` got it.
  int On(EntityHandle taker) const {
    int n = 0;
    for (const Application& a : Applied) n += a.Taker == taker;
    return n;
  }
  mutable std::vector<Application> Applied;
};

// Records the casts that skills raise instead of casting them.
class CastRecorder : public SignalSystem, public ISignalOnAttackCompCastSkill, public ISignalOnPlayerCastSkill {
 public:
  struct Cast {
    EntityHandle Caster, Target;
    const SkillDataConfig* Skill;
    Fixed Damage;
    bool Passive;
    PassiveType Type;
    FixedVector3 Position;
  };
  void OnAttackCompCastSkill(Frame&, EntityHandle troop, const SkillDataConfig& skill, EntityHandle target,
                             Fixed damage, bool32 passive, PassiveType type) override {
    Casts.push_back({troop, target, &skill, damage, static_cast<bool>(passive), type, {}});
  }
  void OnPlayerCastSkill(Frame&, const SkillDataConfig& skill, FixedVector3 position, Fixed damage) override {
    Casts.push_back({{}, {}, &skill, damage, false, PassiveType::NONE, position});
  }
  std::vector<Cast> Casts;
};

inline std::shared_ptr<SystemList> Systems(std::unique_ptr<SystemBase> system) {
  std::vector<std::unique_ptr<SystemBase>> list;
  list.push_back(std::move(system));
  return std::make_shared<SystemList>(std::move(list));
}

class RangedWorld {
 public:
  explicit RangedWorld(std::shared_ptr<SystemList> systems = nullptr) {
    RegisterGameSchema();
    context_ = std::make_shared<FrameContext>();
    context_->Assets = std::make_shared<AssetDatabase>();
    context_->Systems = std::move(systems);
    context_->EntityCapacity = 256;
    config_ = std::make_shared<RuntimeConfig>();
    context_->Config = config_;
    frame_ = std::make_unique<Frame>(context_);
    for (int i = 0; context_->Systems && i < context_->Systems->Count(); ++i) frame_->Globals().Systems.Set(i);
  }

  Frame& F() { return *frame_; }

  // The skill entity's casts when the world was made with a CastRecorder.
  CastRecorder& Recorder() { return static_cast<CastRecorder&>(context_->Systems->At(0)); }

  // A recording effect of the kind, found by the effect lookups of the match.
  RecordingEffect& Effect(AttrEffectType type) {
    auto& effect = Asset<RecordingEffect>();
    effect.type = type;
    effect.group = AttrEffectGroup::RIGHT_NOW;
    config_->AttrEffectConfig.push_back(AssetRefAttrEffectDataConfig{effect.Id});
    return effect;
  }
  static SkillEffectDataConfig Entry(AttrEffectType type, Fixed amount = Fixed::One()) {
    SkillEffectDataConfig entry;
    entry.type = type;
    entry.amount = amount;
    return entry;
  }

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

  // A skill entity as a cast leaves it, at NONE until its skill is activated.
  EntityHandle SkillEntity(EntityHandle owner, EntityHandle target, FixedVector3 firePos, int32_t layerMask,
                           AssetId skill = {}) {
    EntityHandle e = frame_->Create();
    frame_->Add(e, Transform3D::At(firePos));
    SkillFieldsInfoComp s;
    s.Owner = owner;
    s.Target = target;
    s.FirePos = firePos;
    s.Layer = layerMask;
    s.SkillDataRef = AssetRefSkillDataConfig{skill};
    frame_->Add(e, s);
    return e;
  }

  // Updates the skill entity like the skill system does, `ticks` times or until it is gone;
  // answers the number of updates it got.
  int Run(const SkillDataConfig& config, EntityHandle skill, int ticks) {
    int updates = 0;
    for (; updates < ticks; ++updates) {
      SkillFieldsInfoComp* comp = frame_->Get<SkillFieldsInfoComp>(skill);
      if (!comp) break;
      if (comp->StepSkill != StepSkill::NONE) config.UpdateSkill(*frame_, skill, *comp);
    }
    return updates;
  }
  void Activate(const SkillDataConfig& config, EntityHandle skill) {
    config.ActiveSkill(*frame_, skill, *frame_->Get<SkillFieldsInfoComp>(skill));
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
  std::shared_ptr<RuntimeConfig> config_;
  std::unique_ptr<Frame> frame_;
  uint64_t nextAsset_ = 1;
};

}  // namespace Sim::Testing
