/*
 * Keeps one list of popup rows per scene for the whole run. Adding checks the list afresh for
 * every row, so a type repeated within one batch is also skipped; reading goes through a returned
 * copy.
 */
#include "app/framework/Popup/PopupRows.h"

#include <array>

namespace {
std::vector<PUConfig>& RowsOf(PopupScene scene) {
  static std::array<std::vector<PUConfig>, 2> rows;
  return rows[static_cast<std::size_t>(scene)];
}
}  // namespace

void AddPopupRows(PopupScene scene, const std::vector<PUConfig>& rows) {
  std::vector<PUConfig>& table = RowsOf(scene);
  for (const PUConfig& row : rows) {
    if (!PUConfigs{table}.GetPUByType(row.type)) table.push_back(row);  // a second registration adds nothing
  }
}

std::vector<PUConfig> PopupRowsOf(PopupScene scene) { return RowsOf(scene); }
