/*
 * Builds a red target marker once and refits it whenever Init is called. Create makes the disc, a
 * ring as its child and four swords under one hidden object; Init sizes them and switches that
 * object on, so it relies on the references Create has filled.
 */
#include "app/battle/Rally/ConstructorFomationFlagAttack.h"

#include <cmath>

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/World.h"
#include "platform/engine/world/SpriteRenderer.h"

ConstructorFomationFlagAttack& ConstructorFomationFlagAttack::Create(Engine::GameObject& parent) {
  Engine::World& world = parent.GetWorld();
  Engine::GameObject& root = world.CreateObject("Attack", &parent.GetTransform());
  auto& attack = root.AddComponent<ConstructorFomationFlagAttack>();
  Engine::GameObject& disc = world.CreateObject("Disc", &root.GetTransform());
  attack.Fill = &disc.AddComponent<Engine::GroundDisc>();
  attack.Fill->color = {1, 0.2f, 0.12f, 0.2f};
  attack.Disc = &world.CreateObject("Ring", &disc.GetTransform()).AddComponent<Engine::GroundRing>();
  attack.Disc->color = {1, 0.22f, 0.16f, 0.9f};
  attack.Disc->width = 0.4f;
  // Four swords round the target, at the diagonals so none hides it.
  const auto sword = LayoutSprite("art/rally/sword-mark.png");
  for (int i = 0; i < 4; ++i) {
    const float angle = (45.0f + 90.0f * static_cast<float>(i)) * 3.14159265f / 180;
    Engine::GameObject& s = world.CreateObject("Sword", &root.GetTransform());
    // Only a direction of length 1 for now; Init sets the real distance.
    s.GetTransform().localPosition = {std::cos(angle), 0, std::sin(angle)};
    auto& art = s.AddComponent<Engine::SpriteRenderer>();
    art.sprite = sword;
    art.size = {SwordSize, SwordSize};
    art.pivot = {0.5f, 0.15f};
    // The swords at 45 and 315 degrees lie on the positive x side and are mirrored; those at 135
    // and 225 are not.
    art.flipX = std::cos(angle) > 0;
    attack.TransformSword.push_back(&s.GetTransform());
  }
  root.SetActive(false);
  return attack;
}

void ConstructorFomationFlagAttack::Init(float radius) {
  // The ring stands just outside the target's footprint, so a building does not hide it.
  Disc->radius = Fill->radius = radius + RingMargin;
  for (Engine::Transform* sword : TransformSword) {
    // Only the direction of the old position counts, so repeated calls do not push the swords
    // further out: radius 3 gives 5, and a later radius 1 gives 3.
    const Engine::Vector3 along = sword->localPosition.Normalized();
    sword->localPosition = along * (2 + radius);
  }
  Object().SetActive(true);
}
