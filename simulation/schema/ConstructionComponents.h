/*
 * Declares four records, each from a field list that SIM_RECORD expands into the struct. List
 * order matters beyond layout: ComponentAuthoring walks the declared fields in step with its
 * EntityRefs array, so moving a field shifts which authored references it receives. The third
 * entry of each field is a separate number, unique within its list and running from 0 without
 * gaps.
 */
#pragma once
// Components of constructions, wave spawners and the tutorial, and map placements.
#include "simulation/schema/AssetRefs.h"
#include "simulation/schema/Enums.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/Types.h"

namespace Sim {

// Allies is the eleventh field, so its authored references sit in EntityRefs[10], although its own
// number is 6. Inserting a field above it moves that index.
#define SIM_FIELDS_ConstructorComp(F)                        \
  F(byte, ConstructorID, 0)                                  \
  F(byte, MaxColumn, 3)                                      \
  F(byte, MaxTroop, 4)                                       \
  F(byte, CurTroop, 1)                                       \
  F(byte, IndexConstruct, 2)                                 \
  F(FixedVector3, SpawnPos, 13)                              \
  F(FixedVector3, FlagStartPos, 11)                          \
  F(FixedVector3, DefaultSpawnPos, 10)                       \
  F(FixedVector3, PosFrontWall, 12)                          \
  F(ConstructState, State, 5)                                \
  F(EntityListRef, Allies, 6)                                \
  F(AssetRefDeployConfig, DeployConfigData, 8)               \
  F(AssetRefConstructorDataConfig, ConstructorConfigData, 7) \
  F(AssetRefTroopStatsDataConfig, TroopConfigData, 9)
// A construction that owns troops. The front end writes DefaultSpawnPos and SpawnPos
// directly into the latest frame (the rally flag).
struct ConstructorComp {
  // With no authored allies, Materialize leaves Allies as none, so a list has to be allocated
  // before anything can be added.
  SIM_RECORD(ConstructorComp, 599, SIM_FIELDS_ConstructorComp)
};

// Enemies comes first, so its authored references are in EntityRefs[0]; its own number is 3.
#define SIM_FIELDS_SpawnEnemy(F) \
  F(EntityListRef, Enemies, 3)   \
  F(bool32, IsInit, 4)           \
  F(byte, IndexConstruct, 0)     \
  F(byte, IndexEnemy, 1)         \
  F(Fixed, TimeInterval, 5)      \
  F(Fixed, TimeSpawn, 6)         \
  F(i16, CurAmountEnemyPerPhase, 2)
// The wave spawner of one enemy construction.
struct SpawnEnemy {
  SIM_RECORD(SpawnEnemy, 673, SIM_FIELDS_SpawnEnemy)
};

// Shaman is a single handle and ShamanEntity a list, and DestroyEntity is a list too despite its
// singular name. The five entity fields occupy EntityRefs[1] to EntityRefs[5]. A single handle
// takes only the first authored reference.
#define SIM_FIELDS_TutorialComp(F)             \
  F(StepToDo, StepToDo, 2)                     \
  F(EntityHandle, BOSS, 5)                     \
  F(EntityHandle, Shaman, 7)                   \
  F(EntityHandle, Scout, 6)                    \
  F(EntityListRef, DestroyEntity, 0)           \
  F(EntityListRef, ShamanEntity, 1)            \
  F(FixedVector3, PosScout, 8)                 \
  F(AssetRefTutorialConfig, TutorialConfig, 4) \
  F(TutorialStep, CurStep, 3)
// The scripted tutorial battle's state.
struct TutorialComp {
  SIM_RECORD(TutorialComp, 691, SIM_FIELDS_TutorialComp)
};

// Here the numbers follow the list order, 0 to 15. TeamID declares no value 0, so a placement left
// at zero belongs to no declared team, whereas a zero Type is NONE.
#define SIM_FIELDS_SpawnData(F)                     \
  F(AssetRefAttackCompLogicConfig, AttackConfig, 0) \
  F(bool32, CantTakeDamage, 1)                      \
  F(AssetRefHeathCompConfig, HeathConfig, 2)        \
  F(AssetRefEntityPrototype, IDPrototype, 3)        \
  F(byte, IndexPrototype, 4)                        \
  F(bool32, IsBoss, 5)                              \
  F(bool32, IsDestroy, 6)                           \
  F(bool32, IsScout, 7)                             \
  F(i32, Layer, 8)                                  \
  F(Fixed, MultiStat, 9)                            \
  F(AssetRefHFSMRoot, RootConfig, 10)               \
  F(FixedVector3, Rotate, 11)                       \
  F(FixedVector3, SpawnPos, 12)                     \
  F(TeamID, TeamID, 13)                             \
  F(AssetRefTroopStatsDataConfig, TroopConfig, 14)  \
  F(TypeSpawnData, Type, 15)
// One authored map placement; it travels inside the map config, never on the frame.
struct SpawnData {
  SIM_RECORD(SpawnData, 503, SIM_FIELDS_SpawnData)
};

}  // namespace Sim
