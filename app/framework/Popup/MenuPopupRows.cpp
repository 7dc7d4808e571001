#include "app/framework/Popup/MenuPopupRows.h"

#include <algorithm>

namespace {
std::vector<PUConfig>& Rows() {
  static std::vector<PUConfig> rows;
  return rows;
}
}  // namespace

// A kind added twice keeps its first row (registration may run once per start).
void AddMenuPopupRows(std::vector<PUConfig> rows) {
  for (PUConfig& row : rows) {
    auto& all = Rows();
    if (std::none_of(all.begin(), all.end(), [&](const PUConfig& r) { return r.type == row.type; }))
      all.push_back(std::move(row));
  }
}

std::vector<PUConfig> MenuPopupRows() { return Rows(); }
