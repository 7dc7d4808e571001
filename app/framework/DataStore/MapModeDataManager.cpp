#include "app/framework/DataStore/MapModeDataManager.h"

#include "app/progression/CheckedIndex.h"

void MapModeDataManager::OnInitData() {
  dataModel = MapModeModel{};
  linkData = "NewMapMode.dat";
}

void MapModeDataManager::LevelUp() {
  // The level stays on a dot of the campaign, so the next SetFinished has one.
  if (dataModel.CurLevel + 1 < static_cast<int32_t>(MapModeModel::LevelCount)) ++dataModel.CurLevel;
  Save();
}

void MapModeDataManager::SetFinished() {
  CheckedAt(dataModel.LevelDots, dataModel.CurLevel, "LevelDots").IsFinished = true;
  Save();
}

void MapModeDataManager::SetNewEnemy(int index) {
  CheckedAt(dataModel.NewEnemy, index, "NewEnemy") = true;
  Save();
}
