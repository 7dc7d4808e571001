/*
 * Sizes the campaign lists and keeps the level on a dot: a stored 500 becomes 239.
 */
#include "app/framework/DataStore/MapModeModel.h"

#include <algorithm>

void MapModeModel::OnInit() {
  LevelDots.assign(LevelCount, StateDot{});
  NewEnemy.assign(EnemyKinds, false);
  CurMap = 0;
  CurLevel = 0;
}

void MapModeModel::Fit() {
  LevelDots.resize(LevelCount);
  NewEnemy.resize(EnemyKinds, false);
  CurLevel = std::clamp<int32_t>(CurLevel, 0, static_cast<int32_t>(LevelCount) - 1);
}
