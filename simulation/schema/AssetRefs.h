/*
 * Gives the config classes short aliases for their typed references, and seeds that HashOf in
 * AssetRef.h multiplies by 31 and adds to the id's hash, so one id hashes differently under
 * different types. The classes are only declared, because a reference holds an id and needs none
 * of their members. A seed is an explicit specialisation and must be visible before anything uses
 * that type's seed. A new type needs a declaration, an alias, an unused seed and a row in
 * SIM_ASSET_REFS; without the row, code expanding that list passes it over.
 */
#pragma once
// The game's 48 asset-reference types, each with its hash seed. The state-machine
// decision and action types are the agents' node assets.
#include "simulation/schema/AssetRef.h"

namespace Sim {

// A declaration is enough to hold a reference as a field, as the combat components do. RefOf reads
// config->Id, so code calling it needs the class's full definition.
class AttackAction;
class AttackCompLogicConfig;
class AttrEffectDataConfig;
class ChangeToDefaultTarget;
class ConstructStatConfig;
class ConstructStatDataConfig;
class ConstructorDataConfig;
class ConstructorExist;
class CounterConfig;
class DeployConfig;
class FakeProjectileConfig;
// AttackComp has a static method of this name, which hides the class inside AttackComp; there the
// class must be written Sim::FindTarget.
class FindTarget;
class FlowFieldsData;
class FountainDataConfig;
class FountainEnemyDataConfig;
class GameDataConfig;
class GoldMineDataConfig;
class HealthBelow;
// Spelled differently from HealthCompConfig, whose TROOP and ENEMY values select the config that a
// unit's HealthComp then refers to.
class HeathCompConfig;
class InRangeAttackDecision;
class IsAttackByGroup;
class IsAttacking;
class IsCanAttack;
// Distinct from the MoveComp flag of the same name, which InitDefaultLevel sets to true.
class IsCanMove;
class IsCastingSkill;
class IsDeploy;
// AttackComp also has a field of this name; the field is unit state, while this class is an asset
// type.
class IsHaveTargetPosition;
class IsMoving;
class IsOrderAttack;
class IsOrderPostion;
// GameController has a flag of this name too, set by SpawnPhase when the row of phases has
// wrapped.
class IsRepeat;
class IsSetPosition;
class IsStartMoving;
class IsTroopOrderAttack;
class LastPhase;
class MapEnemyConfig;
// The name is also a static method of AttackComp and a StateAttack flag, the one a purchase sets
// on troops of an attacking construction.
class OrderAttack;
// SimplePhaseDataConfig passes itself where this type is expected, and InitEnemy looks the asset
// up under this type.
class PhaseDataConfig;
class ProjectileDataConfig;
class ResetMoveState;
class SetPositionNavMeshAction;
class SetTargetNavMeshAction;
class SkillDataConfig;
class TargetExist;
class TroopPosSkillDataConfig;
class TroopStatsDataConfig;
class TutorialConfig;
class WallDataConfig;

using AssetRefAttackAction = AssetRef<AttackAction>;
// Adds 31 x 83 = 2573 to the id's hash; the next type's 89 adds 2759, so the same id lands 186
// apart. The sum is done unsigned, so overflow wraps instead of being undefined. Being inline, the
// constant may be included by many source files.
template <>
inline constexpr std::int32_t AssetRefSeed<AttackAction> = 83;
using AssetRefAttackCompLogicConfig = AssetRef<AttackCompLogicConfig>;
// InitPassvie resolves this reference from the troop config and calls OnSpawn on the result; an id
// that finds no asset means no spawn passive.
template <>
inline constexpr std::int32_t AssetRefSeed<AttackCompLogicConfig> = 89;
using AssetRefAttrEffectDataConfig = AssetRef<AttrEffectDataConfig>;
template <>
inline constexpr std::int32_t AssetRefSeed<AttrEffectDataConfig> = 97;
using AssetRefChangeToDefaultTarget = AssetRef<ChangeToDefaultTarget>;
template <>
inline constexpr std::int32_t AssetRefSeed<ChangeToDefaultTarget> = 127;
using AssetRefConstructStatConfig = AssetRef<ConstructStatConfig>;
// Easily confused with ConstructStatDataConfig below, but a separate type: this seed adds 4061 and
// that one 4247.
template <>
inline constexpr std::int32_t AssetRefSeed<ConstructStatConfig> = 131;
using AssetRefConstructStatDataConfig = AssetRef<ConstructStatDataConfig>;
template <>
inline constexpr std::int32_t AssetRefSeed<ConstructStatDataConfig> = 137;
using AssetRefConstructorDataConfig = AssetRef<ConstructorDataConfig>;
// Reached in two ways: a purchase follows the construction's own reference, while UpdateSpawner
// picks an entry of the match's Constructors by the enemy's IDDeploy. Both use it for SpawnOffset.
template <>
inline constexpr std::int32_t AssetRefSeed<ConstructorDataConfig> = 139;
using AssetRefConstructorExist = AssetRef<ConstructorExist>;
template <>
inline constexpr std::int32_t AssetRefSeed<ConstructorExist> = 149;
using AssetRefCounterConfig = AssetRef<CounterConfig>;
template <>
inline constexpr std::int32_t AssetRefSeed<CounterConfig> = 151;
using AssetRefDeployConfig = AssetRef<DeployConfig>;
// Optional for purchases and enemy spawns alike: when the lookup gives null, the unit is still
// created but gets no formation step.
template <>
inline constexpr std::int32_t AssetRefSeed<DeployConfig> = 157;
using AssetRefFakeProjectileConfig = AssetRef<FakeProjectileConfig>;
template <>
inline constexpr std::int32_t AssetRefSeed<FakeProjectileConfig> = 163;
using AssetRefFindTarget = AssetRef<FindTarget>;
template <>
inline constexpr std::int32_t AssetRefSeed<FindTarget> = 167;
using AssetRefFlowFieldsData = AssetRef<FlowFieldsData>;
template <>
inline constexpr std::int32_t AssetRefSeed<FlowFieldsData> = 173;
using AssetRefFountainDataConfig = AssetRef<FountainDataConfig>;
template <>
inline constexpr std::int32_t AssetRefSeed<FountainDataConfig> = 179;
using AssetRefFountainEnemyDataConfig = AssetRef<FountainEnemyDataConfig>;
// Seeds need only differ, not lie far apart: 181 against the 179 above still moves equal ids 62
// apart.
template <>
inline constexpr std::int32_t AssetRefSeed<FountainEnemyDataConfig> = 181;
using AssetRefGameDataConfig = AssetRef<GameDataConfig>;
template <>
inline constexpr std::int32_t AssetRefSeed<GameDataConfig> = 197;
using AssetRefGoldMineDataConfig = AssetRef<GoldMineDataConfig>;
template <>
inline constexpr std::int32_t AssetRefSeed<GoldMineDataConfig> = 199;
using AssetRefHealthBelow = AssetRef<HealthBelow>;
template <>
inline constexpr std::int32_t AssetRefSeed<HealthBelow> = 233;
using AssetRefHeathCompConfig = AssetRef<HeathCompConfig>;
// HealthComp keeps this reference in HeathConfig; InitDefaultLevel writes it together with the
// starting health.
template <>
inline constexpr std::int32_t AssetRefSeed<HeathCompConfig> = 239;
using AssetRefInRangeAttackDecision = AssetRef<InRangeAttackDecision>;
template <>
inline constexpr std::int32_t AssetRefSeed<InRangeAttackDecision> = 241;
using AssetRefIsAttackByGroup = AssetRef<IsAttackByGroup>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsAttackByGroup> = 251;
using AssetRefIsAttacking = AssetRef<IsAttacking>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsAttacking> = 257;
using AssetRefIsCanAttack = AssetRef<IsCanAttack>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsCanAttack> = 263;
using AssetRefIsCanMove = AssetRef<IsCanMove>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsCanMove> = 269;
using AssetRefIsCastingSkill = AssetRef<IsCastingSkill>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsCastingSkill> = 271;
using AssetRefIsDeploy = AssetRef<IsDeploy>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsDeploy> = 277;
using AssetRefIsHaveTargetPosition = AssetRef<IsHaveTargetPosition>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsHaveTargetPosition> = 281;
using AssetRefIsMoving = AssetRef<IsMoving>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsMoving> = 283;
using AssetRefIsOrderAttack = AssetRef<IsOrderAttack>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsOrderAttack> = 293;
using AssetRefIsOrderPostion = AssetRef<IsOrderPostion>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsOrderPostion> = 307;
using AssetRefIsRepeat = AssetRef<IsRepeat>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsRepeat> = 311;
using AssetRefIsSetPosition = AssetRef<IsSetPosition>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsSetPosition> = 313;
using AssetRefIsStartMoving = AssetRef<IsStartMoving>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsStartMoving> = 317;
using AssetRefIsTroopOrderAttack = AssetRef<IsTroopOrderAttack>;
template <>
inline constexpr std::int32_t AssetRefSeed<IsTroopOrderAttack> = 331;
using AssetRefLastPhase = AssetRef<LastPhase>;
template <>
inline constexpr std::int32_t AssetRefSeed<LastPhase> = 337;
using AssetRefMapEnemyConfig = AssetRef<MapEnemyConfig>;
template <>
inline constexpr std::int32_t AssetRefSeed<MapEnemyConfig> = 347;
using AssetRefOrderAttack = AssetRef<OrderAttack>;
template <>
inline constexpr std::int32_t AssetRefSeed<OrderAttack> = 349;
using AssetRefPhaseDataConfig = AssetRef<PhaseDataConfig>;
// The asset is shared config, so the battle's current level row is kept in the frame and
// CurPhase(f) fetches it from there.
template <>
inline constexpr std::int32_t AssetRefSeed<PhaseDataConfig> = 353;
using AssetRefProjectileDataConfig = AssetRef<ProjectileDataConfig>;
template <>
inline constexpr std::int32_t AssetRefSeed<ProjectileDataConfig> = 359;
using AssetRefResetMoveState = AssetRef<ResetMoveState>;
template <>
inline constexpr std::int32_t AssetRefSeed<ResetMoveState> = 367;
using AssetRefSetPositionNavMeshAction = AssetRef<SetPositionNavMeshAction>;
template <>
inline constexpr std::int32_t AssetRefSeed<SetPositionNavMeshAction> = 373;
using AssetRefSetTargetNavMeshAction = AssetRef<SetTargetNavMeshAction>;
template <>
inline constexpr std::int32_t AssetRefSeed<SetTargetNavMeshAction> = 379;
using AssetRefSkillDataConfig = AssetRef<SkillDataConfig>;
// ProjectileComp holds both a skill and a projectile reference; with 383 against 359, equal ids in
// the two hash 744 apart.
template <>
inline constexpr std::int32_t AssetRefSeed<SkillDataConfig> = 383;
using AssetRefTargetExist = AssetRef<TargetExist>;
template <>
inline constexpr std::int32_t AssetRefSeed<TargetExist> = 389;
using AssetRefTroopPosSkillDataConfig = AssetRef<TroopPosSkillDataConfig>;
template <>
inline constexpr std::int32_t AssetRefSeed<TroopPosSkillDataConfig> = 397;
using AssetRefTroopStatsDataConfig = AssetRef<TroopStatsDataConfig>;
// InitDefaultLevel stores this reference in TroopStats, so a unit can name its config without
// holding a pointer to it.
template <>
inline constexpr std::int32_t AssetRefSeed<TroopStatsDataConfig> = 401;
using AssetRefTutorialConfig = AssetRef<TutorialConfig>;
template <>
inline constexpr std::int32_t AssetRefSeed<TutorialConfig> = 409;
using AssetRefWallDataConfig = AssetRef<WallDataConfig>;
// The seeds rise down the list, but HashOf does not depend on that order. Leave existing values
// alone when adding a type: changing one shifts every hash of that type by 31 times the
// difference.
template <>
inline constexpr std::int32_t AssetRefSeed<WallDataConfig> = 419;

// An entity template (prototype) asset of the platform.
class EntityPrototype;
using AssetRefEntityPrototype = AssetRef<EntityPrototype>;

// The state-machine add-on's root graph asset (placements and the match
// configuration name the machines of the units).
class HFSMRoot;
using AssetRefHFSMRoot = AssetRef<HFSMRoot>;
// Adds 31 x 431 = 13361. Purchased troops are set up with the match's HFSMRoot and spawned enemies
// with its HFSMRootEnemy.
template <>
inline constexpr std::int32_t AssetRefSeed<HFSMRoot> = 431;

// Every reference type, for the printer and the type registry.
#define SIM_ASSET_REFS(X)     \
  X(AttackAction)             \
  X(AttackCompLogicConfig)    \
  X(AttrEffectDataConfig)     \
  X(ChangeToDefaultTarget)    \
  X(ConstructStatConfig)      \
  X(ConstructStatDataConfig)  \
  X(ConstructorDataConfig)    \
  X(ConstructorExist)         \
  X(CounterConfig)            \
  X(DeployConfig)             \
  X(FakeProjectileConfig)     \
  X(FindTarget)               \
  X(FlowFieldsData)           \
  X(FountainDataConfig)       \
  X(FountainEnemyDataConfig)  \
  X(GameDataConfig)           \
  X(GoldMineDataConfig)       \
  X(HealthBelow)              \
  X(HeathCompConfig)          \
  X(InRangeAttackDecision)    \
  X(IsAttackByGroup)          \
  X(IsAttacking)              \
  X(IsCanAttack)              \
  X(IsCanMove)                \
  X(IsCastingSkill)           \
  X(IsDeploy)                 \
  X(IsHaveTargetPosition)     \
  X(IsMoving)                 \
  X(IsOrderAttack)            \
  X(IsOrderPostion)           \
  X(IsRepeat)                 \
  X(IsSetPosition)            \
  X(IsStartMoving)            \
  X(IsTroopOrderAttack)       \
  X(LastPhase)                \
  X(MapEnemyConfig)           \
  X(OrderAttack)              \
  X(PhaseDataConfig)          \
  X(ProjectileDataConfig)     \
  X(ResetMoveState)           \
  X(SetPositionNavMeshAction) \
  X(SetTargetNavMeshAction)   \
  X(SkillDataConfig)          \
  X(TargetExist)              \
  X(TroopPosSkillDataConfig)  \
  X(TroopStatsDataConfig)     \
  X(TutorialConfig)           \
  X(WallDataConfig)           \
  X(HFSMRoot)

}  // namespace Sim
