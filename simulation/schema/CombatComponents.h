#pragma once
// Components of attacks, casting, skills, projectiles and effects.
#include "simulation/schema/AssetRefs.h"
#include "simulation/schema/Enums.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/Types.h"

namespace Sim {

class Frame;
class SkillDataConfig;
struct SkillEffectDataConfig;
class AttrEffectDataConfig;
class TroopStatsDataConfig;
struct CastSkillComp;

#define SIM_FIELDS_Attack(F)   \
  F(bool32, IsChangeTarget, 3) \
  F(bool32, IsCanAttack, 2)    \
  F(Fixed, AttackRange, 4)     \
  F(Fixed, MaxAttackSpeed, 9)  \
  F(Fixed, DetectedRange, 8)   \
  F(bool32, IsAttacking, 1)    \
  F(Fixed, AttackSpeed, 5)     \
  F(Fixed, Damage, 7)          \
  F(Fixed, MaxDamage, 10)      \
  F(Fixed, CritChance, 6)      \
  F(FixedVector3, PosFire, 11) \
  F(i32, QueryIndex, 0)
// An attacker's current stats inside AttackComp. QueryIndex is this tick's target
// query, NoQuery when none was scheduled.
struct Attack {
  SIM_RECORD(Attack, 421, SIM_FIELDS_Attack)
};

#define SIM_FIELDS_AttackComp(F)                     \
  F(Fixed, IntervalAttackTime, 13)                   \
  F(i32, Layer, 4)                                   \
  F(Clan, clan, 1)                                   \
  F(byte, IndexSkill, 0)                             \
  F(i32, CountAttack, 2)                             \
  F(Fixed, PercentOneHit, 16)                        \
  F(Fixed, MultiCritDamage, 15)                      \
  F(Fixed, DamageBuilding, 12)                       \
  F(Fixed, MissChance, 14)                           \
  F(i32, CountPassive, 3)                            \
  F(bool32, IsCrit, 5)                               \
  F(bool32, IsOneHit, 8)                             \
  F(bool32, IsInRange, 7)                            \
  F(bool32, IsHaveTargetPosition, 6)                 \
  F(StateAttack, StateAttack, 9)                     \
  F(EntityHandle, Target, 11)                        \
  F(FixedVector3, TargetPos, 17)                     \
  F(AssetRefAttackCompLogicConfig, AttackConfig, 10) \
  F(Attack, attack, 18)
// Attack state of an attacker (troop, enemy, boss, attacking wall).
struct AttackComp {
  SIM_RECORD(AttackComp, 563, SIM_FIELDS_AttackComp)

  // Defined in simulation/combat/attack/.
  static void Init(AttackComp& comp, const TroopStatsDataConfig& troopConfig, Fixed Multi);
  static void FindTarget(Frame& f, EntityHandle e);
  static void EnemyFindTarget(Frame& f, EntityHandle e);
  static void WallFindTarget(Frame& f, EntityHandle e);
  static bool TroopCheckWall(Frame& f, EntityHandle entity);
  static bool EnemyCheckWall(Frame& f, EntityHandle entity);
  static void ActiveWhenFound(Frame& f, EntityHandle e);
  static void AttackByGroup(Frame& f, EntityHandle e, EntityHandle TargetGr);
  static void OrderAttack(Frame& f, EntityHandle e);
  static void MoveToTarget(Frame& f, EntityHandle e);
  static void RestartAttackTimer(AttackComp& comp);
  static void UpdateAttackComp(Frame& f, EntityHandle e, const CastSkillComp& castingComp);
};

#define SIM_FIELDS_CastSkillComp(F)     \
  F(Fixed, CastSkillTime, 5)            \
  F(EntityHandle, CastingSkill, 4)      \
  F(bool32, IsPassiveSkill, 3)          \
  F(bool32, IsCasting, 2)               \
  F(bool32, CanMoveWhenCastingSkill, 0) \
  F(bool32, IsCanCancel, 1)
// Casting state of a caster.
struct CastSkillComp {
  SIM_RECORD(CastSkillComp, 587, SIM_FIELDS_CastSkillComp)

  // Defined in simulation/combat/casting/.
  void OnCastSkill(EntityHandle skillEntityRef, const SkillDataConfig& skilldata, bool isPassive);
  static void DoUpdate(Frame& f, EntityHandle entityCastSkill);
  // Ends the caster's cast at once, dropping its skill entity.
  static void ForceCancelCasting(Frame& frame, EntityHandle caster);
};

#define SIM_FIELDS_QueryComp(F) \
  F(Fixed, RadiusOverlap, 3)    \
  F(Fixed, DistanceRaycast, 2)  \
  F(i32, QueryOverlap, 0)       \
  F(i32, QueryRaycast, 1)
// The physics queries of a skill: radius, distance and the two query handles.
struct QueryComp {
  SIM_RECORD(QueryComp, 491, SIM_FIELDS_QueryComp)
};

#define SIM_FIELDS_SkillFieldsInfoComp(F)     \
  F(Clan, clan, 4)                            \
  F(byte, AmountTarget, 0)                    \
  F(Fixed, Damage, 12)                        \
  F(i32, Layer, 5)                            \
  F(i16, SkillType, 3)                        \
  F(Fixed, ActivationTime, 10)                \
  F(Fixed, TimeInterval, 13)                  \
  F(byte, LevelSkill, 1)                      \
  F(Fixed, CurResolution, 11)                 \
  F(StepSkill, StepSkill, 6)                  \
  F(FixedVector3, FirePos, 14)                \
  F(FixedVector3, TargetPos, 15)              \
  F(EntityHandle, Owner, 8)                   \
  F(EntityHandle, Target, 9)                  \
  F(AssetRefSkillDataConfig, SkillDataRef, 7) \
  F(QueryComp, Query, 16)                     \
  F(PassiveType, Type, 2)
// One live skill instance, carried by an entity of its own.
struct SkillFieldsInfoComp {
  SIM_RECORD(SkillFieldsInfoComp, 659, SIM_FIELDS_SkillFieldsInfoComp)

  // Defined in simulation/combat/skills/.
  void SetClan(Frame& f);
  void CoolDown(Frame& f, EntityHandle skillEntityRef, Fixed TimeCoolDown);
};

#define SIM_FIELDS_SkillTrackingHitComp(F) \
  F(EntityHandleArray10, EntityHit, 2)     \
  F(FixedVector3Array10, PosHit, 3)        \
  F(i32, CurIndexPos, 1)                   \
  F(i32, CurIndex, 0)
// What a skill has already hit: up to 9 entities and a ring of 10 positions.
struct SkillTrackingHitComp {
  SIM_RECORD(SkillTrackingHitComp, 661, SIM_FIELDS_SkillTrackingHitComp)

  // Defined in simulation/combat/skills/.
  bool Contain(EntityHandle hitEntity) const;
  void OnHit(EntityHandle hitEntity);
  void OnPosion(FixedVector3 Pos);
};

struct LaunchData;
struct Transform3D;
class ProjectileRaycastDataConfig;

#define SIM_FIELDS_ProjectileComp(F)          \
  F(Fixed, ActiveTime, 3)                     \
  F(EntityHandle, SkillEntity, 2)             \
  F(FixedVector3, TargetPos, 5)               \
  F(FixedVector3, FirePos, 4)                 \
  F(AssetRefSkillDataConfig, SkillDataRef, 1) \
  F(AssetRefProjectileDataConfig, ProjectileDataRef, 0)
// One projectile.
struct ProjectileComp {
  SIM_RECORD(ProjectileComp, 647, SIM_FIELDS_ProjectileComp)

  // Defined in simulation/combat/projectiles/: the ballistic launch data from FirePos to TargetPos,
  // one path step (turning to face the travel, or not), the forward ray test and the life timer.
  LaunchData CalculateLaunchData(Frame& f, Fixed H, Fixed Gravity) const;
  void DrawPath(Frame& f, Fixed H, Fixed Gravity, Fixed Resolution, Transform3D& transform) const;
  void DrawPathNoRotate(Frame& f, Fixed H, Fixed Gravity, Fixed Resolution, Transform3D& transform) const;
  // onHit's ApplyEffect is called for a hit on a unit; it may be none.
  static void RayCast(Frame& f, EntityHandle projectile, Fixed DistanceRayCast,
                      const ProjectileRaycastDataConfig* onHit);
  static void CoolDown(Frame& f, EntityHandle projectile, Fixed TimeCoolDown);
};

#define SIM_FIELDS_TraccingComp(F) \
  F(EntityHandle, Target, 0)       \
  F(Fixed, CurSpeed, 2)            \
  F(Fixed, MaxSpeed, 3)            \
  F(Fixed, Accelation, 1)
// A homing mover; exists for templates, read by no rule.
struct TraccingComp {
  SIM_RECORD(TraccingComp, 677, SIM_FIELDS_TraccingComp)
};

#define SIM_FIELDS_AttrEffectController(F) \
  F(Effects, EffectHero, 0)                \
  F(EntityListRef, EffectEntity, 1)
// The effects on an entity: its effect states and its list of effect entities.
struct AttrEffectController {
  SIM_RECORD(AttrEffectController, 569, SIM_FIELDS_AttrEffectController)

  // Defined in simulation/combat/effects/; all take the taker (the controller's own entity).
  static void ApplyEffect(Frame& f, EntityHandle EntityTake, EntityHandle EntityGive,
                          const SkillEffectDataConfig& effectData, EntityHandle SkillEntityref);
  static bool CheckApplyEffectByIndexByValue(Frame& f, EntityHandle entity, const AttrEffectDataConfig& Attrconfig,
                                             const SkillEffectDataConfig& effect);
  static void SetStunEffect(Frame& f, EntityHandle e);
  static void RemoveStunEffect(Frame& f, EntityHandle e);
  static void SetCastingNormad(Frame& f, EntityHandle e);
  static void RemoveCastingNormad(Frame& f, EntityHandle e);
};

#define SIM_FIELDS_AttrEffectFieldsComp(F)                 \
  F(Fixed, ExpireTime, 5)                                  \
  F(Fixed, Value, 8)                                       \
  F(Fixed, Interval, 6)                                    \
  F(Fixed, MaxInterval, 7)                                 \
  F(bool32, IsIntervalRoutine, 0)                          \
  F(AssetRefAttrEffectDataConfig, AttrEffectDataConfig, 2) \
  F(EntityHandle, EntityRefGiveAttrEffect, 3)              \
  F(EntityHandle, EntityRefTakeAttrEffect, 4)              \
  F(FrontFxType, FxType, 1)
// One timed effect, carried by an entity of its own.
struct AttrEffectFieldsComp {
  SIM_RECORD(AttrEffectFieldsComp, 571, SIM_FIELDS_AttrEffectFieldsComp)

  // Defined in simulation/combat/effects/.
  static void ActiveRealValue(Frame& f, EntityHandle effect, EntityHandle entityGive, EntityHandle entityTake,
                              Fixed value);
  static void Update(Frame& f, EntityHandle EffectEntityRef);
};

}  // namespace Sim
