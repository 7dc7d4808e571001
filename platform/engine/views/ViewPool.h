#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/engine/views/BoundView.h"

namespace Engine {

// The views of one template: spawning reuses a deactivated copy (oldest first) or makes one;
// a despawned view with a delay stays visible until its delay has run, then is deactivated
// and free again.
class ViewPool {
 public:
  ViewPool(std::shared_ptr<const Template> source, Transform* parent);

  BoundView& Spawn();
  // Takes a spawned view back; a view already back is left alone.
  void Despawn(BoundView& view);
  // Runs the delays of the despawned views by `seconds` of scaled time.
  void Tick(float seconds);

  int FreeCount() const { return static_cast<int>(free_.size()); }
  int WaitingCount() const { return static_cast<int>(waiting_.size()); }

 private:
  BoundView& Make();
  void Free(BoundView& view);
  std::shared_ptr<const Template> source_;
  Transform* parent_;
  std::deque<Ref<BoundView>> free_;
  std::vector<Ref<BoundView>> waiting_;
};

}  // namespace Engine
