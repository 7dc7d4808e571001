#pragma once
// The stat figures the menus show: a stat at a level, troop power, stat-bar limit and star.
// Front-end float arithmetic; the battle has its own fixed-point stats.
#include <array>

#include "content/loader/tables/CoreGameConfig.h"
#include "content/loader/tables/MaxStatConfig.h"
#include "content/loader/tables/TroopStatEntity.h"

struct MyMathFrontUtility {
  static float RealValue(float value, int CurLevel, float Percent);
  // Damage per second rounded down; 0 for an attack speed that is not positive.
  static int CalculateDPS(float ATKSpeed, float Damage);
  static float ExtraDmgByRange(const CoreGameConfig& core, float Dmg, float ATKRange, float ATKSpeed);
  static float ExtraDmgBySpeed(const CoreGameConfig& core, float MoveSpeed, float Dmg, float ATKSpeed);
  static int CalculatePower(const CoreGameConfig& core, float HP, float ATKSpeed, float RealDmg, float Damage,
                            float ATKRange, float MoveSpeed);
  // The power of a kind at a level, with the arguments the troop panels pass.
  static int PowerAt(const CoreGameConfig& core, const TroopStatEntity& e, int level);
  // The bar's maximum: the first row's limit the value does not pass. A value above the
  // last row fills its bar (answers the value itself), so a bar never divides by a negative
  // or zero maximum.
  static float CheckReachLimit(const MaxStatConfig& limits, Stat stat, float value, int CurLevel, float Percent);
  // Rows the value reaches (0..rows).
  static int CheckStar(const MaxStatConfig& limits, Stat stat, float value, int CurLevel, float Percent);

  // The five stat values of the kind at a level, in Stat order (the attack speed as it is).
  static std::array<float, 5> GetCurrentValueStat(const TroopStatEntity& e, int level);
  static std::array<float, 5> GetMaxValueStat(const MaxStatConfig& limits, const TroopStatEntity& e, int level);
  static std::array<int, 5> GetStar(const MaxStatConfig& limits, const TroopStatEntity& e, int level);
};
