#pragma once
// A troop or enemy row of a stat sheet, and the troop config it bakes into.
#include <nlohmann/json.hpp>
#include <string>

#include "content/loader/tables/TroopStatEntity.h"
#include "tools/bakers/Sheet.h"

namespace Bake {

TroopStatEntity ReadStatEntity(const SheetRow& row);

enum class Side { Own, Enemy };

// The troop config's fields from row E (own-troop or enemy rules), with the templates given.
nlohmann::json TroopConfigFields(const SheetRow& row, const TroopStatEntity& e, int index, Side side,
                                 const nlohmann::json& troopTemplates, const nlohmann::json& constructor);

// A unit's entity template on the given physics layer.
nlohmann::json UnitTemplate(const SheetRow& row, int layer, const std::string& view);

}  // namespace Bake
