#pragma once
// The global battle record.
#include "simulation/schema/AssetRefs.h"
#include "simulation/schema/Enums.h"
#include "simulation/schema/FlowFieldRecords.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/Types.h"

namespace Sim {

#define SIM_FIELDS_GameController(F)        \
  F(byte, CurPhase, 0)                      \
  F(byte, LevelBase, 1)                     \
  F(byte, LevelGoldMine, 2)                 \
  F(ColorGoldTrigger, ColorTrigger, 3)      \
  F(GameResuilt, Resuilt, 4)                \
  F(GameState, GameState, 5)                \
  F(MapMode, MapMode, 6)                    \
  F(I16Array3952, NeighborArray, 7)         \
  F(i16, NeighborArrayIndex, 8)             \
  F(i32, CurLevel, 9)                       \
  F(i32, CurrentGold, 10)                   \
  F(i32, MaxGold, 11)                       \
  F(i32, MaxTroops, 12)                     \
  F(i32, TotalEnemies, 13)                  \
  F(i32, TotalTroops, 14)                   \
  F(ModeState, ModeState, 15)               \
  F(i32, Player, 16)                        \
  F(bool32, IsDoneSpawn, 17)                \
  F(bool32, IsNewEnemy, 18)                 \
  F(bool32, IsRepeat, 19)                   \
  F(bool32, IsSpawn, 20)                    \
  F(AssetRefGameDataConfig, GameData, 21)   \
  F(AssetRefMapEnemyConfig, MapData, 22)    \
  F(AssetRefPhaseDataConfig, PhaseData, 23) \
  F(EntityHandle, Boss, 24)                 \
  F(EntityHandle, Tutorial, 25)             \
  F(Fixed, CurGoldTrigger, 26)              \
  F(Fixed, CurTimeSpawn, 27)                \
  F(Fixed, CurrentTime, 28)                 \
  F(Fixed, CurrentTimeGold, 29)             \
  F(Fixed, Multi, 30)                       \
  F(Fixed, RealGoldTrigger, 31)             \
  F(Fixed, TimeMapMode, 32)                 \
  F(FlowField, FlowFields, 33)
// The global battle record, held once in the frame globals. NeighborArray,
// NeighborArrayIndex, CurLevel, CurrentTime and IsNewEnemy are slots no rule uses;
// they are serialised, copied and hashed like the rest.
struct GameController {
  SIM_RECORD(GameController, 467, SIM_FIELDS_GameController)
};

// The per-player input: player actions travel as commands, so it holds nothing.
struct Input {
  SIM_EMPTY_RECORD(Input, 487)
};

#define SIM_FIELDS_FountainEnemyStat(F) \
  F(Fixed, BaseDamage, 0)               \
  F(Fixed, BaseHP, 1)                   \
  F(Fixed, WallDamage, 2)               \
  F(Fixed, WallHP, 3)
// Enemy building stats of one level; hashed, held nowhere in the state.
struct FountainEnemyStat {
  SIM_RECORD(FountainEnemyStat, 461, SIM_FIELDS_FountainEnemyStat)
};

}  // namespace Sim
