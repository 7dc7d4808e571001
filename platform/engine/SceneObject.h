#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

class GameObject;
class World;
class Template;

// Weak reference to a scene object or component: Exists() answers false as
// soon as the target has been destroyed, even before its memory goes away.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target);  // NOLINT: references are taken implicitly, like pointers
  bool Exists() const { return ptr_ && !life_.expired(); }
  explicit operator bool() const { return Exists(); }
  T* Get() const { return Exists() ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  // The raw pointer even when stale (only to compare identities).
  const T* Raw() const { return ptr_; }
  bool operator==(const Ref& o) const { return ptr_ == o.ptr_; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

// Base of every behaviour attached to a scene object. The world calls the
// hooks: creation (once the object is active), first frame (before the first
// update, after every component created alongside has had its creation
// hook), update, late update (after all updates), pause, and destruction
// (at the end of the frame in which the object was destroyed).
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  GameObject& Object() const { return *object_; }
  class Transform& GetTransform() const;
  template <class T>
  T* GetComponent() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return !life_; }
  // Expires when the component's object is destroyed; coroutines and tweens
  // bound to it stop instead of calling back into a dead object.
  std::weak_ptr<const void> LifeToken() const { return life_; }

 protected:
  virtual void OnCreate() {}
  virtual void OnFirstFrame() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class World;
  friend class GameObject;
  GameObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool callbacksEnabled_ = false;  // OnEnable has run without a matching OnDisable
  std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

// Position, rotation and scale relative to the parent object.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vector3 localPosition;
  Quaternion localRotation;
  Vector3 localScale = Vector3::One();

  GameObject& Object() const { return *owner_; }
  Transform* Parent() const { return parent_; }
  // worldPositionStays keeps the world position (scale and rotation are taken as they are).
  void SetParent(Transform* parent, bool worldPositionStays = false);
  const std::vector<Transform*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* Child(int index) const { return children_.at(static_cast<std::size_t>(index)); }

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 LossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
  void LookAt(Vector3 target);

 private:
  friend class World;
  void Detach();
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

// A node of a scene: name, layer, active state, transform and components.
class GameObject {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  int layer = 0;

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  World& GetWorld() const { return *world_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }
  std::weak_ptr<const void> LifeToken() const { return life_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The template this object was built from (copies of the object rebuild it).
  const std::shared_ptr<const Template>& Origin() const { return origin_; }

 private:
  friend class World;
  friend class Transform;
  void Attach(Component& component);
  World* world_;
  Transform transform_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;  // survives scene loads
  int sceneId_ = 0;
  std::shared_ptr<const Template> origin_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<const char> life_ = std::make_shared<const char>(0);
};

template <class T>
Ref<T>::Ref(T* target) : ptr_(target) {
  if (target) life_ = target->LifeToken();
}

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T& component = *owned;
  components_.push_back(std::move(owned));
  Attach(component);
  return component;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (!c->IsDestroyed()) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !ActiveInHierarchy()) return found;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) found.push_back(t);
  }
  for (Transform* child : transform_.Children()) {
    if (!includeInactive && !child->Object().ActiveSelf()) continue;
    auto more = child->Object().GetComponentsInChildren<T>(includeInactive);
    found.insert(found.end(), more.begin(), more.end());
  }
  return found;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  auto all = GetComponentsInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace Engine
