#include "content/loader/tables/TroopNameConfig.h"

#include "content/loader/tables/StatFormulas.h"

std::array<float, 5> TroopNameConfig::GetCurrentValueStat(const TroopStatEntity& e, int level) {
  return {MyMathFrontUtility::RealValue(e.HP, level, e.PercentHP),
          MyMathFrontUtility::RealValue(e.Damage, level, e.PercentDamage), e.AttackSpeed, e.MoveSpeed, e.AttackRange};
}

const std::string* TroopNameConfig::GetModel(int index, int star) const {
  const std::string& m = TroopInfos.at(static_cast<size_t>(index)).TroopPassives.at(static_cast<size_t>(star)).models;
  return m.empty() ? nullptr : &m;
}
