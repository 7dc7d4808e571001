/*
 * Turns a troop kind's base stats into menu figures and keeps no state. RealValue scales a stat to
 * a level, and power, bar limits and stars build on its result. The bar and star arrays run the
 * same argument table from BarArgs through CheckReachLimit or CheckStar, so both judge the same
 * values.
 */
#include "app/progression/StatFormulas.h"

#include <cmath>

// Growth is linear on the base value, not compounded: 100 at level 3 with Percent 0.1 gives 100 +
// 0.3 * 100 = 130.
float MyMathFrontUtility::RealValue(float value, int CurLevel, float Percent) {
  return value + (static_cast<float>(CurLevel) * Percent) * value;
}

int MyMathFrontUtility::CalculateDPS(float ATKSpeed, float Damage) {
  if (!(ATKSpeed > 0)) return 0;
  return static_cast<int>(std::floor(Damage / ATKSpeed));
}

float MyMathFrontUtility::ExtraDmgByRange(const CoreGameConfig& core, float Dmg, float ATKRange, float ATKSpeed) {
  if (!(core.StandardSpeed > 0) || !(ATKSpeed > 0)) return 0;
  // Whole steps count, cut toward zero: a lead of 5 over StandardRange with StandardSpeed 2 is
  // 2.5, so 2 steps.
  const float t = std::trunc((ATKRange - core.StandardRange) / core.StandardSpeed);
  return t / ATKSpeed * Dmg;
}

float MyMathFrontUtility::ExtraDmgBySpeed(const CoreGameConfig& core, float MoveSpeed, float Dmg, float ATKSpeed) {
  return (MoveSpeed - core.StandardSpeed) * static_cast<float>(CalculateDPS(ATKSpeed, Dmg));
}

int MyMathFrontUtility::CalculatePower(const CoreGameConfig& core, float HP, float ATKSpeed, float RealDmg,
                                       float Damage, float ATKRange, float MoveSpeed) {
  const int dps = CalculateDPS(ATKSpeed, Damage);
  float a = core.DmgWeight * static_cast<float>(dps) + core.HPWeight * HP;
  a = ExtraDmgByRange(core, RealDmg, ATKRange, ATKSpeed) + a;
  a = ExtraDmgBySpeed(core, MoveSpeed, Damage, ATKSpeed) + a;
  return static_cast<int>(a);
}

int MyMathFrontUtility::PowerAt(const CoreGameConfig& core, const TroopStatEntity& e, int level) {
  // The range extra gets the unscaled damage, so that part does not grow with the level.
  return CalculatePower(core, RealValue(e.HP, level, e.PercentHP), e.AttackSpeed, e.Damage,
                        RealValue(e.Damage, level, e.PercentDamage), e.AttackRange, e.MoveSpeed);
}

float MyMathFrontUtility::CheckReachLimit(const MaxStatConfig& limits, Stat stat, float value, int CurLevel,
                                          float Percent) {
  const float v = RealValue(value, CurLevel, Percent);
  // Rows must rise for the first match to be the tightest limit: with 100, 200, 300 a value of 150
  // answers 200.
  for (const StatLimit& row : limits.StatLimit)
    if (v <= row.Stats[static_cast<int>(stat)]) return row.Stats[static_cast<int>(stat)];
  return v > 0 ? v : 1;
}

int MyMathFrontUtility::CheckStar(const MaxStatConfig& limits, Stat stat, float value, int CurLevel, float Percent) {
  const float v = RealValue(value, CurLevel, Percent);
  // Runs from the last row down; the test reads r before the decrement, so the body sees no
  // wrapped index. With 100, 200, 300 a value of 200 stops at r = 1 and earns 2.
  for (size_t r = limits.StatLimit.size(); r-- > 0;)
    if (v >= limits.StatLimit[r].Stats[static_cast<int>(stat)]) return static_cast<int>(r) + 1;
  return 0;
}

namespace {
struct StatArgs {
  float value;
  int level;
  float percent;
};
// The order must match Stat, since the callers cast the array index to it. Level and percent 0
// make RealValue return speeds and range unchanged.
std::array<StatArgs, 5> BarArgs(const TroopStatEntity& e, int level) {
  return {{{e.HP, level, e.PercentHP},
           {e.Damage, level, e.PercentDamage},
           {e.TempSpeed, 0, 0},
           {e.MoveSpeed, 0, 0},
           {e.AttackRange, 0, 0}}};
}
}  // namespace

std::array<float, 5> MyMathFrontUtility::GetCurrentValueStat(const TroopStatEntity& e, int level) {
  return {RealValue(e.HP, level, e.PercentHP), RealValue(e.Damage, level, e.PercentDamage), e.AttackSpeed, e.MoveSpeed,
          e.AttackRange};
}

std::array<float, 5> MyMathFrontUtility::GetMaxValueStat(const MaxStatConfig& limits, const TroopStatEntity& e,
                                                         int level) {
  std::array<float, 5> out{};
  const auto args = BarArgs(e, level);
  for (int s = 0; s < 5; ++s)
    out[s] = CheckReachLimit(limits, static_cast<Stat>(s), args[s].value, args[s].level, args[s].percent);
  return out;
}

std::array<int, 5> MyMathFrontUtility::GetStar(const MaxStatConfig& limits, const TroopStatEntity& e, int level) {
  std::array<int, 5> out{};
  const auto args = BarArgs(e, level);
  for (int s = 0; s < 5; ++s)
    out[s] = CheckStar(limits, static_cast<Stat>(s), args[s].value, args[s].level, args[s].percent);
  return out;
}
