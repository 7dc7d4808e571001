/*
 * Builds a small battle around one frame and lets a test drive it tick by tick or by sending
 * signals itself. A World is used in a fixed order: first assets, effects and skills are added,
 * then Start builds the systems and the frame, and only then can units be made and ticks run,
 * because both need the frame. Signals reach the recorders as well as the real systems, so a test
 * can compare what was sent with what became of it. The assets, configuration and system list are
 * shared between the World and the frame's context.
 */
#pragma once
// A small world for the combat tests: the schema registered, an asset database the test fills,
// the combat systems plus recorders of damage and casts, and helpers that make units.
#include <memory>
#include <vector>

#include "platform/hfsm/HFSM.h"
#include "platform/sim/Frame.h"
#include "platform/sim/Physics3D.h"
#include "platform/sim/Transform3D.h"
#include "simulation/combat/attack/AttackSystem.h"
#include "simulation/combat/effects/AttrSystem.h"
#include "simulation/combat/effects/EffectCatalogue.h"
#include "simulation/combat/skills/SkillDataConfig.h"
#include "simulation/combat/skills/SkillSystem.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/config/AttackLogicConfig.h"

namespace Sim::CombatTest {

// One hit as it was signalled, before anything is taken from the taker's health.
struct DamageRecord {
  Fixed Damage;
  EntityHandle Taker, Dealer;
};

// One cast as it was signalled. Damage is the amount passed in, so a crit or miss rolled later by
// the skill system does not show here.
struct CastRecord {
  EntityHandle Owner;
  AssetId Skill;
  EntityHandle Target;
  Fixed Damage;
  bool Passive;
  PassiveType Type;
};

// Stands in for the battle rules' intake: records every hit and subtracts it from the taker's
// health; with KillAtZero a taker at zero dies as the death handlers do it (its effect list
// freed, the entity destroyed).
class DamageRecorder : public SignalSystem, public ISignalOnDamaged {
 public:
  std::vector<DamageRecord> Hits;
  // Off by default, so a unit can go below zero health and still take the hits that follow.
  bool KillAtZero = false;
  void OnDamaged(Frame& f, Fixed damage, EntityHandle taker, EntityHandle dealer) override {
    // Recorded before the health check, so a hit on a taker that is gone or has no health still
    // counts.
    Hits.push_back({damage, taker, dealer});
    HealthComp* health = f.Get<HealthComp>(taker);
    if (!health) return;
    health->HealthValue -= damage;
    if (!KillAtZero || health->HealthValue > Fixed::Zero()) return;
    // The list is freed first, because its handle is stored in a component that goes with the
    // entity.
    if (AttrEffectController* controller = f.Get<AttrEffectController>(taker)) f.FreeList(controller->EffectEntity);
    f.Destroy(taker);
  }
};

// Sees every unit cast before the skill system does.
class CastRecorder : public SignalSystem, public ISignalOnAttackCompCastSkill {
 public:
  std::vector<CastRecord> Casts;
  void OnAttackCompCastSkill(Frame&, EntityHandle troop, const SkillDataConfig& skill, EntityHandle target,
                             Fixed damage, bool32 passive, PassiveType type) override {
    Casts.push_back({troop, skill.Id, target, damage, bool(passive), type});
  }
};

// Tests fill this with designated initialisers, which must follow the order of declaration, so
// moving a field can break their build.
struct UnitSpec {
  FixedVector3 Position = {};
  int32_t ColliderLayer = 10;  // ally troops
  int32_t TargetMask = Constant::LayerEnemy;
  Fixed Radius = Fixed::FromRatio(1, 2);
  Fixed Health = Fixed::FromInt(100);
  Fixed Damage = Fixed::FromInt(10);
  Fixed AttackRange = Fixed::FromInt(1);
  Fixed AttackSpeed = Fixed::FromInt(1);
  byte Star = 1;
  AssetId AttackConfig = {};
};

class World {
 public:
  World() {
    RegisterGameSchema();
    HFSM::RegisterComponents();
    assets = std::make_shared<AssetDatabase>();
    config = std::make_shared<RuntimeConfig>();
    // A fixed seed gives the same random draws in each run.
    config->Seed = 7;
  }

  template <class T>
  T& Add(std::shared_ptr<T> asset) {
    // Ids count up, so two assets of one World never share one. The id is set before the asset is
    // handed to the database.
    asset->Id = AssetId{nextId_++};
    assets->Add(asset);
    return *asset;
  }
  template <class T>
  T& Make() {
    return Add(std::make_shared<T>());
  }

  // An effect behaviour listed in the match configuration under its type.
  template <class T>
  T& Effect(AttrEffectType type, EffectApplyType apply = EffectApplyType::UNIQUE) {
    T& effect = Make<T>();
    effect.type = type;
    effect.applyType = apply;
    // Listing it here is what lets ApplyEffect find a behaviour for an entry of this type; an
    // entry of an unlisted type does nothing.
    config->AttrEffectConfig.push_back(RefOf<AttrEffectDataConfig>(&effect));
    return effect;
  }

  // A skill of class T whose entities carry a transform and a SkillFieldsInfoComp.
  template <class T>
  T& Skill() {
    auto prototype = std::make_shared<EntityPrototype>();
    prototype->With(Transform3D::At({})).With(SkillFieldsInfoComp{});
    // Gives the prototype its id, which the skill's reference below copies.
    Add(prototype);
    T& skill = Make<T>();
    skill.SkillEntityPrototype = AssetRef<EntityPrototype>{prototype->Id};
    return skill;
  }

  // Call once the assets pointer is final: the context keeps its own copy, so replacing the member
  // later has no effect on the frame. The order of the list is the order of the ticks, and the
  // recorders stand before the skill system.
  Frame& Start() {
    std::vector<std::unique_ptr<SystemBase>> list;
    list.push_back(std::make_unique<PhysicsSystem3D>());
    list.push_back(std::make_unique<DamageRecorder>());
    list.push_back(std::make_unique<CastRecorder>());
    list.push_back(std::make_unique<SkillSystem>());
    list.push_back(std::make_unique<AttackSystem>());
    list.push_back(std::make_unique<AttrSystem>());
    // The indices follow the order of the pushes above, and the casts are unchecked, so a system
    // inserted earlier must shift them. Both pointers are taken before the list is moved from.
    damage = static_cast<DamageRecorder*>(list[1].get());
    casts = static_cast<CastRecorder*>(list[2].get());
    auto context = std::make_shared<FrameContext>();
    context->Assets = assets;
    context->Config = config;
    context->Systems = std::make_shared<SystemList>(std::move(list));
    systems = context->Systems;
    frame = std::make_unique<Frame>(context);
    return *frame;
  }

  EntityHandle Unit(const UnitSpec& spec) {
    Frame& f = *frame;
    const EntityHandle e = f.Create();
    f.Add(e, Transform3D::At(spec.Position));
    f.Add(e, PhysicsCollider3D::Create(Shape3D::Sphere(spec.Radius), spec.ColliderLayer));
    HealthComp health;
    // Current and maximum values start equal here and for damage and attack speed below, so a test
    // can tell a changed value from its base.
    health.HealthValue = health.MaxHealth = spec.Health;
    f.Add(e, health);
    AttackComp attack;
    attack.Layer = spec.TargetMask;
    attack.attack.Damage = attack.attack.MaxDamage = spec.Damage;
    attack.attack.AttackRange = spec.AttackRange;
    attack.attack.AttackSpeed = attack.attack.MaxAttackSpeed = spec.AttackSpeed;
    attack.attack.DetectedRange = Fixed::FromInt(10);
    attack.attack.IsCanAttack = true;
    attack.MultiCritDamage = Fixed::FromInt(2);
    attack.AttackConfig = AssetRef<AttackCompLogicConfig>{spec.AttackConfig};
    f.Add(e, attack);
    f.Add(e, CastSkillComp{});
    MoveComp move;
    move.IsCanMove = true;
    move.MaxSpeed = Fixed::FromInt(3);
    f.Add(e, move);
    TroopStats stats;
    stats.Star = spec.Star;
    f.Add(e, stats);
    AttrEffectController controller;
    // Each unit owns a list on the frame's heap. Destroying a unit has to go with freeing this
    // list, as DamageRecorder does.
    controller.EffectEntity = f.AllocateList<EntityHandle>(3);
    f.Add(e, controller);
    return e;
  }

  // Runs the systems of one tick in list order.
  void Tick() {
    Frame& f = *frame;
    // Only tick systems are updated; the recorders act on signals alone and are passed over.
    for (int32_t i = 0; i < systems->Count(); ++i)
      if (auto* tick = dynamic_cast<TickSystem*>(&systems->At(i))) tick->Update(f);
    ++f.Number;
  }

  std::shared_ptr<AssetDatabase> assets;
  std::shared_ptr<RuntimeConfig> config;
  std::shared_ptr<SystemList> systems;
  std::unique_ptr<Frame> frame;
  // Null until Start. The system list owns both recorders, so these are plain views into it.
  DamageRecorder* damage = nullptr;
  CastRecorder* casts = nullptr;

 private:
  uint64_t nextId_ = 1000;
};

// Tick does not clear the queue, so the count also takes in events raised before it, such as those
// of ApplyEffect.
template <class E>
int CountEvents(const Frame& f) {
  int n = 0;
  for (const EventQueue::Record& r : f.Events().Records()) n += r.Id == E::Id;
  return n;
}

// An effect entry.
inline SkillEffectDataConfig Entry(AttrEffectType type, Fixed amount, Fixed expire = Fixed::FromInt(1),
                                   Fixed interval = {}, bool periodic = false) {
  SkillEffectDataConfig e;
  e.type = type;
  e.amount = amount;
  e.expireTime = expire;
  e.Interval = interval;
  // A flag of its own, because a period of zero is valid and means every tick.
  e.IsInterval = periodic;
  return e;
}

}  // namespace Sim::CombatTest
