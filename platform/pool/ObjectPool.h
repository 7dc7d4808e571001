#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"

namespace Pool {

// Reusable copies of templates, kept under this component's object. Spawning
// hands out a free copy of the template (oldest first) or makes a new one;
// despawning deactivates the copy and makes it free again. A copy is handed
// out at most once at a time: despawning what is not spawned does nothing.
class ObjectPool : public Engine::Component {
 public:
  Engine::GameObject& Spawn(const std::shared_ptr<const Engine::Template>& source, Engine::Transform* parent = nullptr);
  Engine::GameObject& Spawn(const std::shared_ptr<const Engine::Template>& source, Engine::Vector3 position,
                            Engine::Quaternion rotation, Engine::Transform* parent = nullptr);
  // Answers false when the object is not a spawned copy of this pool.
  bool Despawn(Engine::GameObject& instance);
  bool IsSpawned(const Engine::GameObject& instance) const;
  void DespawnAll();
  // Makes free copies until the template has at least `count` of them.
  void Preload(const std::shared_ptr<const Engine::Template>& source, int count);

  int SpawnedCount() const;
  int FreeCount(const std::shared_ptr<const Engine::Template>& source) const;

 private:
  Engine::GameObject& Take(const std::shared_ptr<const Engine::Template>& source, Engine::Transform* parent);
  void Prune();

  struct Copy {
    Engine::Ref<Engine::GameObject> object;
    const Engine::Template* source;
  };
  std::vector<Copy> spawned_;
  std::map<const Engine::Template*, std::deque<Engine::Ref<Engine::GameObject>>> free_;
};

}  // namespace Pool
