/*
 * Runs the life of components: creation, enabling, first frame, updates, disabling and
 * destruction. A new component goes through Register, which creates it at once, or leaves it to
 * EndBatch or to ActivationChanged when its object is inactive. Create then queues it for
 * RunFirstFrames, and only started components get updates. Destruction has two steps:
 * MarkDestroyed disables and flags a tree at once, and FinishFrame runs the last hooks and frees
 * the memory. Raw component pointers in the lists stay valid between those steps, so FinishFrame
 * must clear them from every list before it frees the objects.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tasks/Runtime.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/Tween.h"

namespace Engine {
namespace {
World* g_current = nullptr;

template <class F>
void ForEachInTree(GameObject& object, F&& f) {
  f(object);
  // A copy, so a hook run by `f` may add or move children without upsetting this loop.
  const auto children = object.GetTransform().Children();
  for (Transform* child : children) ForEachInTree(child->Object(), f);
}
}  // namespace

World::World() {
  if (g_current) throw std::logic_error("only one world may exist at a time");
  g_current = this;
}

// `g_current` is cleared last, so destruction hooks and shutdown callbacks can still call
// Current().
World::~World() {
  for (auto& o : objects_) MarkDestroyed(*o);
  FinishFrame();
  for (auto& callback : shutdown_) callback();
  // Coroutines and tweens still waiting belong to this run.
  Tasks::Runtime::DestroyAll();
  Tasks::Scheduler::Reset();
  Tween::KillAll();
  g_current = nullptr;
}

World& World::Current() {
  if (!g_current) throw std::logic_error("no world exists");
  return *g_current;
}

bool World::Exists() { return g_current != nullptr; }

GameObject& World::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  object.sceneId_ = sceneId_;
  if (parent) object.GetTransform().SetParent(parent);
  return object;
}

GameObject& World::Instantiate(const std::shared_ptr<const Template>& source, Transform* parent) {
  if (!source) throw std::invalid_argument("Instantiate: no template");
  BeginBatch();
  GameObject* root = nullptr;
  try {
    root = &CreateObject(source->Address(), parent);
    root->origin_ = source;
    source->Build(*root);
  } catch (...) {
    // The batch is closed on this path too; otherwise the depth would stay above zero and later
    // components would wait for their creation hooks forever.
    EndBatch();
    throw;
  }
  EndBatch();
  return *root;
}

GameObject& World::Instantiate(const GameObject& original, Transform* parent) {
  if (!original.Origin()) throw std::logic_error("Instantiate: '" + original.name + "' was not built from a template");
  return Instantiate(original.Origin(), parent);
}

void World::Destroy(GameObject& object) { MarkDestroyed(object); }

void World::MarkDestroyed(GameObject& object) {
  ForEachInTree(object, [this](GameObject& o) {
    // An object already marked is skipped, so it enters `destroyed_` once and its hooks do not run
    // twice.
    if (o.destroyed_) return;
    for (auto& c : o.components_) {
      if (c->callbacksEnabled_) {
        c->callbacksEnabled_ = false;
        c->OnDisable();
      }
    }
    o.destroyed_ = true;
    // Dropping the tokens expires the weak links held by tweens now, although the memory stays
    // until FinishFrame.
    o.life_.reset();
    for (auto& c : o.components_) c->life_.reset();
    destroyed_.push_back(&o);
  });
}

void World::KeepAcrossScenes(GameObject& object) {
  // ReplaceScene looks at the flag on root objects only, so a kept child must first become a root
  // or it would go with its parent.
  if (object.GetTransform().Parent()) object.GetTransform().SetParent(nullptr, true);
  object.persistent_ = true;
}

void World::BeginBatch() { ++batchDepth_; }

void World::EndBatch() {
  if (batchDepth_ == 0) return;
  // Batches nest, and only the outermost end creates anything: at depth 2 the first EndBatch just
  // lowers it to 1.
  if (--batchDepth_ > 0) return;
  auto pending = std::move(pendingCreate_);
  pendingCreate_.clear();
  for (Component* c : pending) {
    // Things may have changed since the component was queued. It can be listed twice after its
    // object was switched off and on, or now be inactive, in which case ActivationChanged picks it
    // up later.
    if (!c->created_ && !c->IsDestroyed() && c->Object().ActiveInHierarchy()) Create(*c);
  }
}

void World::Register(Component& component) {
  components_.push_back(&component);
  if (!component.Object().ActiveInHierarchy()) return;
  if (batchDepth_ > 0) {
    pendingCreate_.push_back(&component);
  } else {
    Create(component);
  }
}

void World::Create(Component& c) {
  // Set before the hook, so an activation change made inside OnCreate cannot create the component
  // a second time.
  c.created_ = true;
  c.OnCreate();
  if (c.IsDestroyed()) return;
  RefreshCallbacks(c);
  pendingFirstFrame_.push_back(&c);
}

void World::RefreshCallbacks(Component& c) {
  if (!c.created_) return;
  const bool should = c.IsActiveAndEnabled();
  if (should == c.callbacksEnabled_) return;
  // The new state is stored before the hook runs, so a hook that switches the component again
  // comes back here with the right state to compare.
  c.callbacksEnabled_ = should;
  if (should) {
    c.OnEnable();
  } else {
    c.OnDisable();
  }
}

void World::ActivationChanged(GameObject& object) {
  // Creation waits until the walk is over, so existing components in the tree hear of the change
  // before new ones are created.
  std::vector<Component*> toCreate;
  ForEachInTree(object, [&](GameObject& o) {
    const bool active = o.ActiveInHierarchy();
    for (auto& c : o.components_) {
      if (c->IsDestroyed()) continue;
      if (active && !c->created_) {
        toCreate.push_back(c.get());
      } else {
        RefreshCallbacks(*c);
      }
    }
  });
  for (Component* c : toCreate) {
    if (batchDepth_ > 0) {
      pendingCreate_.push_back(c);
    } else if (!c->created_ && !c->IsDestroyed()) {
      Create(*c);
    }
  }
}

void World::RunFirstFrames() {
  // First-frame hooks may create components whose first frame also comes now.
  std::vector<Component*> waiting;
  while (!pendingFirstFrame_.empty()) {
    auto batch = std::move(pendingFirstFrame_);
    pendingFirstFrame_.clear();
    for (Component* c : batch) {
      if (c->IsDestroyed() || c->started_) continue;
      if (!c->IsActiveAndEnabled()) {
        waiting.push_back(c);  // starts once it is enabled
        continue;
      }
      c->started_ = true;
      c->OnFirstFrame();
    }
  }
  pendingFirstFrame_ = std::move(waiting);
}

void World::RunUpdates() {
  // Hooks may add components and so move the list's storage. Destroyed ones stay in memory until
  // FinishFrame, so the copied pointers hold for the whole pass.
  const auto snapshot = components_;
  for (Component* c : snapshot) {
    if (c->started_ && c->IsActiveAndEnabled()) c->OnUpdate();
  }
}

void World::RunLateUpdates() {
  const auto snapshot = components_;
  for (Component* c : snapshot) {
    if (c->started_ && c->IsActiveAndEnabled()) c->OnLateUpdate();
  }
}

void World::SetPaused(bool paused) {
  const auto snapshot = components_;
  for (Component* c : snapshot) {
    // Tests `created_`, not `started_`, so a component still waiting for its first frame hears of
    // a pause too.
    if (c->created_ && c->IsActiveAndEnabled()) c->OnPause(paused);
  }
}

void World::FinishFrame() {
  // Destruction hooks may destroy further objects; these land in the emptied list and are handled
  // in another round.
  while (!destroyed_.empty()) {
    auto batch = std::move(destroyed_);
    destroyed_.clear();
    for (GameObject* o : batch) {
      for (auto& c : o->components_) {
        // A component whose OnCreate never ran gets no OnDestroy.
        if (c->created_) c->OnDestroy();
      }
    }
    std::vector<const GameObject*> gone(batch.begin(), batch.end());
    // Sorted by address so that each lookup in the lists below is a binary search.
    std::sort(gone.begin(), gone.end());
    auto isGone = [&](const void* p) { return std::binary_search(gone.begin(), gone.end(), p); };
    components_.erase(
        std::remove_if(components_.begin(), components_.end(), [&](Component* c) { return isGone(&c->Object()); }),
        components_.end());
    auto dropList = [&](std::vector<Component*>& list) {
      list.erase(std::remove_if(list.begin(), list.end(), [&](Component* c) { return isGone(&c->Object()); }),
                 list.end());
    };
    dropList(pendingCreate_);
    dropList(pendingFirstFrame_);
    for (GameObject* o : batch) {
      o->transform_.Detach();
      // A child that is not itself in this batch would otherwise keep a pointer to a freed parent.
      for (Transform* child : o->transform_.children_) child->parent_ = nullptr;
      o->transform_.children_.clear();
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](const std::unique_ptr<GameObject>& o) { return isGone(o.get()); }),
                   objects_.end());
  }
}

void World::ReplaceScene() {
  for (GameObject* root : RootObjects()) {
    if (!root->persistent_) MarkDestroyed(*root);
  }
  ++sceneId_;
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (!o->destroyed_ && !o->GetTransform().Parent()) roots.push_back(o.get());
  }
  return roots;
}

// A linear search in creation order: the oldest active object wins when names repeat.
GameObject* World::Find(const std::string& name) const {
  for (const auto& o : objects_) {
    if (!o->destroyed_ && o->ActiveInHierarchy() && o->name == name) return o.get();
  }
  return nullptr;
}

}  // namespace Engine
