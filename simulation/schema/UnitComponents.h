#pragma once
// Components of a unit's body, movement and identity.
#include "simulation/schema/AssetRefs.h"
#include "simulation/schema/Enums.h"
#include "simulation/schema/FlowFieldRecords.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/Types.h"

namespace Sim {

class Frame;

#define SIM_FIELDS_TempBonus(F)         \
  F(Fixed, TempBonusMaxHealth, 3)       \
  F(Fixed, TempBonusDamage, 2)          \
  F(Fixed, TempBonusAtkSpeed, 1)        \
  F(Fixed, TempBonusArmor, 0)           \
  F(Fixed, TempBonusReduceCountDown, 5) \
  F(Fixed, TempBonusMoveSpeed, 4)
// Six temporary bonuses of a unit; authored, copied and hashed, read by no rule.
struct TempBonus {
  SIM_RECORD(TempBonus, 509, SIM_FIELDS_TempBonus)
};

#define SIM_FIELDS_HealthComp(F)      \
  F(Clan, clan, 0)                    \
  F(Fixed, ArmorValue, 7)             \
  F(Fixed, BlockDamageChance, 8)      \
  F(Fixed, RateBlockDmg, 12)          \
  F(Fixed, HealthValue, 10)           \
  F(Fixed, MaxHealth, 11)             \
  F(Fixed, DamageFromEntityDamage, 9) \
  F(bool32, IsGetHit, 3)              \
  F(bool32, CantTakeDamage, 1)        \
  F(bool32, IsDead, 2)                \
  F(TeamID, TeamID, 4)                \
  F(EntityHandle, EntityDmg, 6)       \
  F(AssetRefHeathCompConfig, HeathConfig, 5)
// Life of any damageable entity (unit, construction, wall, base).
struct HealthComp {
  SIM_RECORD(HealthComp, 641, SIM_FIELDS_HealthComp)

  // Damage intake of the taker: counter bonus, block roll, then its health behaviour.
  static void OnTakeDamage(Frame& frame, Fixed damage, EntityHandle taker, EntityHandle dealer);
};

#define SIM_FIELDS_MoveComp(F)         \
  F(Fixed, MaxSpeed, 13)               \
  F(Fixed, CurSpeed, 12)               \
  F(Fixed, Accelation, 11)             \
  F(Fixed, RotationSpeed, 14)          \
  F(Fixed, TimeBackToFlag, 15)         \
  F(bool32, IsCanMove, 2)              \
  F(bool32, IsDeploy, 3)               \
  F(bool32, IsHavePosition, 4)         \
  F(bool32, IsSetPosition, 8)          \
  F(bool32, IsStartMoving, 9)          \
  F(FixedVector3, DefaultPosition, 16) \
  F(bool32, IsMoving, 5)               \
  F(bool32, IsSetOrderPosition, 7)     \
  F(FixedVector3, MovePosition, 17)    \
  F(bool32, IsBaking, 1)               \
  F(MoveState, MoveState, 0)           \
  F(bool32, IsOdered, 6)               \
  F(Vector2Int, CurMoveDir, 10)
// Movement state of a mover (troop, enemy, boss).
struct MoveComp {
  SIM_RECORD(MoveComp, 643, SIM_FIELDS_MoveComp)
};

#define SIM_FIELDS_TroopStats(F)     \
  F(EntityHandle, ConstructorRef, 4) \
  F(bool32, IsBoss, 2)               \
  F(byte, Level, 0)                  \
  F(byte, Star, 1)                   \
  F(TempBonus, TempBonusStats, 5)    \
  F(AssetRefTroopStatsDataConfig, TroopConfig, 3)
// Identity of a troop, enemy or boss.
struct TroopStats {
  SIM_RECORD(TroopStats, 683, SIM_FIELDS_TroopStats)
};

#define SIM_FIELDS_WallBaseComp(F) \
  F(bool32, IsEnemyWallAttack, 3)  \
  F(bool32, IsEnemyWall, 2)        \
  F(bool32, IsEnemyBase, 1)        \
  F(bool32, IsWall, 4)             \
  F(bool32, IsWallAttack, 5)       \
  F(bool32, IsBase, 0)
// Marks a base or wall and which side owns it.
struct WallBaseComp {
  SIM_RECORD(WallBaseComp, 701, SIM_FIELDS_WallBaseComp)
};

#define SIM_FIELDS_CheckPosition(F) \
  F(byte, IndexPosition, 1)         \
  F(byte, IndexAttackPosition, 0)
// A ground marker telling a unit standing on it where to go.
struct CheckPosition {
  SIM_RECORD(CheckPosition, 593, SIM_FIELDS_CheckPosition)
};

#define SIM_FIELDS_SkeletonComp(F)   \
  F(FixedVector3, MovePos, 3)        \
  F(FixedVector3, DefaultPos, 2)     \
  F(EntityHandle, ConstructorRef, 1) \
  F(AssetRefTroopStatsDataConfig, TroopConfig, 0)
// Marks a unit that target searches pass over.
struct SkeletonComp {
  SIM_RECORD(SkeletonComp, 653, SIM_FIELDS_SkeletonComp)
};

#define SIM_FIELDS_FollowEntityComp(F) F(EntityHandle, Target, 0)
// An entity to follow; exists for templates, read by no rule.
struct FollowEntityComp {
  SIM_RECORD(FollowEntityComp, 613, SIM_FIELDS_FollowEntityComp)
};

// A marker component without data.
struct Formations {
  SIM_EMPTY_RECORD(Formations, 617)
};

}  // namespace Sim
