/*
 * Moves copies of templates between a list of those in use and one queue of free copies per
 * template. Both spawn calls go through Take, which lists the copy as spawned, and Despawn
 * reverses that. Copies can be destroyed elsewhere while still tracked, so lookups and counts
 * check that each still exists.
 */
#include "platform/pool/ObjectPool.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/World.h"

namespace Pool {

using Engine::GameObject;
using Engine::Ref;

void ObjectPool::Prune() {
  spawned_.erase(std::remove_if(spawned_.begin(), spawned_.end(), [](const Copy& c) { return !c.object.Exists(); }),
                 spawned_.end());
}

GameObject& ObjectPool::Take(const std::shared_ptr<const Engine::Template>& source, Engine::Transform* parent) {
  if (!source) throw std::invalid_argument("ObjectPool: no template");
  Engine::Transform* under = parent ? parent : &GetTransform();
  auto& queue = free_[source.get()];
  while (!queue.empty() && !queue.front().Exists()) queue.pop_front();  // destroyed while free
  GameObject* copy = nullptr;
  if (!queue.empty()) {
    copy = queue.front().Get();
    queue.pop_front();
    copy->GetTransform().SetParent(under);
  } else {
    copy = &Engine::World::Current().Instantiate(source, under);
  }
  // Despawn refuses destroyed copies and leaves their entries behind, so without this the list
  // would keep growing.
  Prune();
  spawned_.push_back({copy, source.get()});
  return *copy;
}

GameObject& ObjectPool::Spawn(const std::shared_ptr<const Engine::Template>& source, Engine::Transform* parent) {
  GameObject& copy = Take(source, parent);
  copy.SetActive(true);
  return copy;
}

GameObject& ObjectPool::Spawn(const std::shared_ptr<const Engine::Template>& source, Engine::Vector3 position,
                              Engine::Quaternion rotation, Engine::Transform* parent) {
  GameObject& copy = Take(source, parent);
  // Placed before activation, so a reused copy does not become active at its old position.
  copy.GetTransform().SetPosition(position);
  copy.GetTransform().SetRotation(rotation);
  copy.SetActive(true);
  return copy;
}

bool ObjectPool::Despawn(GameObject& instance) {
  auto it = std::find_if(spawned_.begin(), spawned_.end(), [&](const Copy& c) { return c.object.Raw() == &instance; });
  if (it == spawned_.end() || !it->object.Exists()) return false;
  // Read before the erase, which invalidates the iterator.
  const Engine::Template* source = it->source;
  spawned_.erase(it);
  // The copy is already off the spawned list here, so a nested Despawn of it answers false, and it
  // joins the free queue only once inactive and back under the pool.
  instance.SetActive(false);
  instance.GetTransform().SetParent(&GetTransform());
  free_[source].emplace_back(&instance);
  return true;
}

bool ObjectPool::IsSpawned(const GameObject& instance) const {
  return std::any_of(spawned_.begin(), spawned_.end(),
                     [&](const Copy& c) { return c.object.Raw() == &instance && c.object.Exists(); });
}

void ObjectPool::DespawnAll() {
  // Iterates over a snapshot, because Despawn erases from spawned_ during the loop.
  const auto copies = spawned_;
  for (const auto& c : copies) {
    if (GameObject* o = c.object.Get()) Despawn(*o);
  }
  Prune();
}

void ObjectPool::Preload(const std::shared_ptr<const Engine::Template>& source, int count) {
  // Destroyed copies do not count as free: with 2 live ones and a count of 5, three are made. A
  // count of zero or less makes none.
  while (FreeCount(source) < count) {
    GameObject& copy = Engine::World::Current().Instantiate(source, &GetTransform());
    copy.SetActive(false);
    free_[source.get()].emplace_back(&copy);
  }
}

int ObjectPool::SpawnedCount() const {
  return static_cast<int>(
      std::count_if(spawned_.begin(), spawned_.end(), [](const Copy& c) { return c.object.Exists(); }));
}

int ObjectPool::FreeCount(const std::shared_ptr<const Engine::Template>& source) const {
  // Uses find so that asking about an unknown template adds no empty queue.
  auto it = free_.find(source.get());
  if (it == free_.end()) return 0;
  return static_cast<int>(
      std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return r.Exists(); }));
}

}  // namespace Pool
