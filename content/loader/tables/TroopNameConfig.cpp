#include "content/loader/tables/TroopNameConfig.h"

const std::string* TroopNameConfig::GetModel(int index, int star) const {
  const std::string& m = TroopInfos.at(static_cast<size_t>(index)).TroopPassives.at(static_cast<size_t>(star)).models;
  return m.empty() ? nullptr : &m;
}
