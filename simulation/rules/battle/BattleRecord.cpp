/*
 * Loads the map's cost grid into the global battle record and updates that record when a wall or
 * base falls or the last wave is forced.
 */
#include "simulation/rules/battle/BattleRecord.h"

#include "simulation/rules/battle/BattleEnd.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/waves/WaveControl.h"

namespace Sim {

void LoadFlowFieldGrid(GameController& game, const FlowFieldsData& data) {
  // A map with 2,000 costs fills 1,920 cells; one with fewer leaves the remaining cells as they
  // were.
  size_t cells = std::min<size_t>(FlowFieldCellCount, data.CostMap.size());
  for (size_t i = 0; i < cells; ++i) game.FlowFields.BaseFlowFields[i] = data.CostMap[i];
  game.FlowFields.CellSize = data.CellSize;
  game.FlowFields.GridSizeX = data.GridSizeX;
  game.FlowFields.GridSizeZ = data.GridSizeZ;
}

void CheckModeState(Frame& f, EntityHandle entity) {
  const WallBaseComp* marks = f.Get<WallBaseComp>(entity);
  if (!marks) return;
  GameController& game = Game(f);
  // The first matching mark decides, so an entity carrying several flags triggers one outcome
  // only.
  if (marks->IsEnemyWall) {
    const auto* waves = f.FindAsset<PhaseDataConfig>(game.PhaseData.Id);
    if (!game.IsRepeat && waves) ForceLastPhase(f, game, *waves);
    game.ModeState = SetFlag(game.ModeState, ModeState::ENEMYWALLDENY);
  } else if (marks->IsWall) {
    game.ModeState = SetFlag(game.ModeState, ModeState::WALLDENY);
  } else if (marks->IsEnemyBase) {
    EndBattle(f, GameResuilt::VICTORY);
  } else if (marks->IsBase) {
    EndBattle(f, GameResuilt::DEFEAT);
  }
}

void BossMoveCondition(Frame& f) {
  GameController& game = Game(f);
  const auto* waves = f.FindAsset<PhaseDataConfig>(game.PhaseData.Id);
  if (!waves || game.IsRepeat) return;
  size_t phases = waves->CurPhase(f).phaseDatas.size();
  // CurPhase counts from 0: with 3 phases, 2 + 1 == 3 means the last is already current, and an
  // empty row has none to force.
  if (phases == 0 || game.CurPhase + size_t{1} == phases) return;
  ForceLastPhase(f, game, *waves);
  game.ModeState = SetFlag(game.ModeState, ModeState::ENEMYWALLDENY);
}

}  // namespace Sim
