/*
 * Holds the campaign's state as plain data: the current map and level, a flag for each enemy kind
 * and a dot for each level. CurLevel indexes LevelDots, which is why Fit repairs both together.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/framework/DataStore/BaseDataModel.h"

struct StateDot {
  static constexpr const char* ClassName = "StateDot";
  bool IsFinished = false;

  template <class A, class Self>
  static void Fields(A& a, Self& m) {
    a.Field("IsFinished", m.IsFinished);
  }
  bool operator==(const StateDot&) const = default;
};

// The campaign progress ("NewMapMode.dat").
struct MapModeModel : BaseDataModel {
  static constexpr const char* ClassName = "MapModeModel";
  static constexpr size_t EnemyKinds = 100;
  // Levels count from 0, so the last one is 239.
  static constexpr size_t LevelCount = 240;

  int32_t CurMap = 0;
  int32_t CurLevel = 0;
  std::vector<bool> NewEnemy;
  std::vector<StateDot> LevelDots;

  template <class A, class Self>
  static void Fields(A& a, Self& m) {
    // These calls fix the member order in the file, for reading and writing alike.
    a.Field("CurMap", m.CurMap);
    a.Field("CurLevel", m.CurLevel);
    a.Field("NewEnemy", m.NewEnemy);
    a.Field("LevelDots", m.LevelDots);
  }

  void OnInit();
  // After a load: lists to the model's sizes and the level inside them.
  void Fit();
};
