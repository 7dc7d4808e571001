#pragma once
// Front-end side of the simulation: keeps the latest frame (Cur_F) and tells the views which
// entities appeared (create), are still there (update) and are gone (despawn). Entities with a
// View component have views; they are reported in ascending entity index.
#include <functional>
#include <vector>

#include "platform/sim/Frame.h"

namespace Sim {

class ViewUpdater {
 public:
  struct Callbacks {
    std::function<void(Frame&, EntityHandle, const View&)> Create;
    std::function<void(Frame&, EntityHandle, const View&)> Update;
    std::function<void(EntityHandle)> Despawn;
  };

  explicit ViewUpdater(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}

  // Despawns the views of entities that are gone (in the order they were created), then creates
  // or updates the views of the live ones.
  void Update(Frame& latest);
  // Despawns every view (end of battle).
  void Clear();

  Frame* Cur_F = nullptr;  // the latest frame, writable by the front end

 private:
  Callbacks callbacks_;
  std::vector<EntityHandle> shown_;  // ascending index
};

}  // namespace Sim
