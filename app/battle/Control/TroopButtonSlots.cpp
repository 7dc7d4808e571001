/*
 * Keeps buttons stable by working from the old layout: first it drops lost constructions, then it
 * gives new ones the empty entries. With slots A, B, C, none and constructions A, C, D, the result
 * is A, C, D, none.
 */
#include "app/battle/Control/TroopButtonSlots.h"

#include <algorithm>

namespace {

bool Holds(const std::vector<Sim::EntityHandle>& list, Sim::EntityHandle e) {
  return std::find(list.begin(), list.end(), e) != list.end();
}

}  // namespace

std::vector<Sim::EntityHandle> AssignTroopButtons(const std::vector<Sim::EntityHandle>& slots,
                                                  const std::vector<Sim::EntityHandle>& constructions) {
  std::vector<Sim::EntityHandle> kept;
  bool lost = false;
  for (Sim::EntityHandle e : slots) {
    if (e == Sim::EntityHandle{}) continue;
    if (Holds(constructions, e))
      kept.push_back(e);
    else
      lost = true;
  }
  std::vector<Sim::EntityHandle> result = slots;
  // Entries are packed only after a loss; otherwise each construction keeps its button, even with
  // a gap before it.
  if (lost) {
    std::fill(result.begin(), result.end(), Sim::EntityHandle{});
    std::copy(kept.begin(), kept.end(), result.begin());
  }
  for (Sim::EntityHandle e : constructions) {
    if (Holds(result, e)) continue;
    auto free = std::find(result.begin(), result.end(), Sim::EntityHandle{});
    if (free == result.end()) break;
    *free = e;
  }
  return result;
}
