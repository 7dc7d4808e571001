/*
 * Links scene objects into a tree and works out their world state from it on demand. A Transform
 * stores local values, and world position, rotation and scale come from walking up the parents, so
 * moving a parent needs no update of its children. When a new parent or active flag changes
 * whether an object is active in the tree, the World is told.
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/World.h"

namespace Engine {

// ---- Component ----

Transform& Component::GetTransform() const { return object_->GetTransform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before the component is attached, or once its life token is gone, just the flag changes.
  if (object_ && life_) object_->GetWorld().RefreshCallbacks(*this);
}

bool Component::IsActiveAndEnabled() const { return life_ && enabled_ && object_ && object_->ActiveInHierarchy(); }

// ---- Transform ----

void Transform::Detach() {
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Checked before anything is changed, so a throw leaves the tree as it was. A loop would make
  // the walks up the parents endless.
  for (Transform* p = parent; p; p = p->parent_) {
    if (p == this) throw std::logic_error("SetParent: an object cannot become its own descendant");
  }
  // Position and active state depend on the old parent, so both are read before Detach.
  const Vector3 world = Position();
  const bool wasActive = owner_->ActiveInHierarchy();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) SetPosition(world);
  if (wasActive != owner_->ActiveInHierarchy()) owner_->GetWorld().ActivationChanged(*owner_);
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  // Taken out first, so index counts among the other siblings: moving A to 1 in A, B, C gives B,
  // A, C.
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// Larger than a real child count; the clamp brings it down to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation : localRotation; }

// Multiplies axis by axis and ignores rotations between levels, so it is inexact below a turned
// parent with uneven scale.
Vector3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale().Scaled(localScale) : localScale; }

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then turn, then move. With scale 2, no turn and position x 10, a local x of 1 becomes
  // 12.
  const Vector3 inParent = localPosition + localRotation * local.Scaled(localScale);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint in reverse, outermost parent first: 12 less 10, divided by 2, is 1
  // again. An axis with zero scale cannot be undone and gives 0.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vector3 unrotated = localRotation.Inverse() * (inParent - localPosition);
  auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y), safeDiv(unrotated.z, localScale.z)};
}

// The parent maps this point, since an object's own turn and scale do not move its origin.
Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition) : localPosition; }

void Transform::SetPosition(Vector3 world) { localPosition = parent_ ? parent_->InverseTransformPoint(world) : world; }

void Transform::SetRotation(Quaternion world) {
  // Solves parent rotation * local = world for the local part.
  localRotation = parent_ ? parent_->Rotation().Inverse() * world : world;
}

void Transform::LookAt(Vector3 target) {
  const Vector3 dir = target - Position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (dir.SqrLength() > 0) SetRotation(Quaternion::LookRotation(dir));
}

// ---- GameObject ----

GameObject::GameObject(World& world, std::string name_) : name(std::move(name_)), world_(&world), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
  if (!activeSelf_ || destroyed_) return false;
  const Transform* p = transform_.Parent();
  return p ? p->Object().ActiveInHierarchy() : true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  const bool was = ActiveInHierarchy();
  activeSelf_ = active;
  // Under an inactive parent just the flag changes, and it counts once the parent becomes active.
  if (was != ActiveInHierarchy()) world_->ActivationChanged(*this);
}

void GameObject::Attach(Component& component) {
  // Set before Register, so the component can already reach its object when the World receives it.
  component.object_ = this;
  world_->Register(component);
}

}  // namespace Engine
