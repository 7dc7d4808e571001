#pragma once

#include "app/framework/DataStore/BaseDataManager.h"
#include "app/framework/DataStore/MapModeModel.h"

// The campaign progress store ("NewMapMode.dat"). Every operation saves;
// an index outside the lists throws std::out_of_range before any change.
class MapModeDataManager : public BaseDataManager<MapModeDataManager, MapModeModel> {
 public:
  void LevelUp();
  void SetFinished();
  void SetNewEnemy(int index);

 protected:
  void OnInitData() override;
};
