/*
 * Recycles the views of one template. A spawned view goes back through Despawn, waits in waiting_
 * if it has a delay, and ends deactivated in free_, from where Spawn takes it again. The returned_
 * flag is true from Despawn until the next Spawn.
 */
#include "platform/engine/views/ViewPool.h"

#include "platform/engine/World.h"

namespace Engine {

ViewPool::ViewPool(std::shared_ptr<const Template> source, Transform* parent)
    : source_(std::move(source)), parent_(parent) {
  const GameObject* prototype = source_->Prototype();
  const BoundView* settings = prototype ? prototype->GetComponent<BoundView>() : nullptr;
  // Without a BoundView on the prototype, settings is null and nothing is preloaded.
  for (int i = 0; settings && i < settings->preload; ++i) Free(Make());
}

BoundView& ViewPool::Make() {
  GameObject& copy = World::Current().Instantiate(source_, parent_);
  BoundView* view = copy.GetComponent<BoundView>();
  return view ? *view : copy.AddComponent<BoundView>();
}

BoundView& ViewPool::Spawn() {
  while (!free_.empty()) {
    BoundView* reused = free_.front().Get();
    free_.pop_front();
    if (!reused) continue;  // destroyed behind the pool's back
    reused->despawnLeft_ = 0;
    // Left set, this flag would make the view's next Despawn do nothing.
    reused->returned_ = false;
    reused->Object().SetActive(true);
    return *reused;
  }
  return Make();
}

void ViewPool::Despawn(BoundView& view) {
  if (view.returned_) return;  // a second return would hand the view out twice
  view.returned_ = true;
  if (view.delayToDespawn > 0) {
    view.despawnLeft_ = view.delayToDespawn;
    waiting_.emplace_back(&view);
    return;
  }
  Free(view);
}

void ViewPool::Free(BoundView& view) {
  view.despawnLeft_ = 0;
  view.returned_ = true;
  view.Object().SetActive(false);
  free_.emplace_back(&view);
}

void ViewPool::Tick(float seconds) {
  for (std::size_t i = 0; i < waiting_.size();) {
    BoundView* view = waiting_[i].Get();
    if (view && (view->despawnLeft_ -= seconds) > 0) {
      ++i;
      continue;
    }
    // A view destroyed while waiting is just dropped. The index stays put, because the erase moves
    // the next entry into this slot.
    if (view) Free(*view);
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace Engine
