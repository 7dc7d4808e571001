#pragma once

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"

// A pool of reusable copies of one component template T (effects, health
// bars, floating texts, positioned sounds). It never destroys what it made:
// spawning takes the oldest free copy or makes a new one as a child of the
// pool's object. A copy is either free or handed out, never both: returning
// a copy that is not handed out (a second return) does nothing.
template <class T>
class ScriptObjectPool : public Engine::Component {
 public:
  int preloadSource = 0;
  int poolID = 0;
  std::deque<T*> queue_Remain;
  std::vector<T*> stack_Spawned;
  T* source = nullptr;

  void Init(T* _source, int _id, int _preload) {
    source = _source;
    poolID = _id;
    preloadSource = _preload;
  }

  virtual T* Spawn(Engine::Vector3 pos) {
    auto [copy, fresh] = Take();
    stack_Spawned.push_back(copy);
    if (fresh) copy->Object().SetActive(true);
    copy->GetTransform().SetPosition(pos);
    copy->Object().SetActive(true);
    return copy;
  }

  virtual T* Spawn(bool isActiveWhenSpawn) {
    T* copy = Take().first;
    stack_Spawned.push_back(copy);
    copy->Object().SetActive(isActiveWhenSpawn);
    return copy;
  }

  // `index` is the copy's place in stack_Spawned (a wrong place is an error).
  void DesSpawn(T* au, int index, bool isNeedDeActive) {
    if (!au) return;
    if (index < 0 || index >= static_cast<int>(stack_Spawned.size())) throw std::out_of_range("DesSpawn: index");
    if (stack_Spawned[static_cast<std::size_t>(index)] != au) return;  // not handed out at that place
    stack_Spawned.erase(stack_Spawned.begin() + index);
    Return(au, isNeedDeActive);
  }

  void DesSpawn(T* au, bool isNeedDeActive) {
    if (!au) return;
    auto it = std::find(stack_Spawned.begin(), stack_Spawned.end(), au);
    if (it == stack_Spawned.end()) return;
    stack_Spawned.erase(it);
    Return(au, isNeedDeActive);
  }

  void DesSpawnAll() {
    auto spawned = std::move(stack_Spawned);
    stack_Spawned.clear();
    for (T* copy : spawned) Return(copy, true);
  }

 private:
  std::pair<T*, bool> Take() {
    if (!queue_Remain.empty()) {
      T* copy = queue_Remain.front();
      queue_Remain.pop_front();
      return {copy, false};
    }
    if (!source) throw std::logic_error("ScriptObjectPool: no source (call Init first)");
    Engine::GameObject& made = Engine::World::Current().Instantiate(source->Object(), &GetTransform());
    T* copy = made.GetComponent<T>();
    if (!copy) throw std::logic_error("ScriptObjectPool: the copy lacks the pooled component");
    return {copy, true};
  }

  void Return(T* copy, bool deactivate) {
    queue_Remain.push_back(copy);
    if (deactivate) copy->Object().SetActive(false);
  }
};
