/*
 * Compares the entities shown last time with those in the latest frame and reports the differences
 * through callbacks, despawns first.
 */
#include "platform/sim/ViewUpdater.h"

#include <algorithm>

namespace Sim {

void ViewUpdater::Update(Frame& latest) {
  Cur_F = &latest;
  std::vector<EntityHandle> kept;
  for (EntityHandle e : shown_) {
    if (latest.Has<View>(e)) {
      kept.push_back(e);
    } else if (callbacks_.Despawn) {
      callbacks_.Despawn(e);
    }
  }
  std::vector<EntityHandle> now;
  size_t k = 0;
  for (auto [e, view] : latest.Filter<View>()) {
    while (k < kept.size() && kept[k].Index < e.Index) ++k;
    bool known = k < kept.size() && kept[k] == e;
    const auto& call = known ? callbacks_.Update : callbacks_.Create;
    if (call) call(latest, e, *view);
    now.push_back(e);
  }
  shown_ = std::move(now);
}

void ViewUpdater::Clear() {
  if (callbacks_.Despawn)
    for (EntityHandle e : shown_) callbacks_.Despawn(e);
  shown_.clear();
  Cur_F = nullptr;
}

}  // namespace Sim
