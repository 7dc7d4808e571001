#include "platform/engine/Template.h"

#include "platform/engine/World.h"

namespace Engine {
namespace {

// Prototypes live under one inactive root that survives scene loads.
GameObject& PrototypeShelf(World& world) {
  static std::weak_ptr<const void> shelfLife;
  static GameObject* shelf = nullptr;
  if (shelf && !shelfLife.expired() && &shelf->GetWorld() == &world) return *shelf;
  shelf = &world.CreateObject("[prototypes]");
  shelf->SetActive(false);
  world.KeepAcrossScenes(*shelf);
  shelfLife = shelf->LifeToken();
  return *shelf;
}

}  // namespace

Template::~Template() {
  if (prototype_ && !prototypeLife_.expired() && World::Exists()) World::Current().Destroy(*prototype_);
}

GameObject* Template::Prototype() const {
  if (prototype_ && !prototypeLife_.expired()) return prototype_;
  World& world = World::Current();
  // Under an inactive parent no hook runs.
  GameObject& root = world.Instantiate(shared_from_this(), &PrototypeShelf(world).GetTransform());
  prototype_ = &root;
  prototypeLife_ = root.LifeToken();
  return prototype_;
}

}  // namespace Engine
