/*
 * Builds a build site and switches its looks as it is selected and built on. Create puts the flag
 * point, the ground mark and the hidden scaffolding under one object and wires them into the
 * component. Highlighting swaps the mark's sprite and lets OnUpdate pulse its colour until the
 * highlight is removed. OnBuilding and OnDoneBuilding are a pair: the second stops the sound,
 * effect and scaffolding that the first started.
 */
#include "app/battle/Sites/BuildArena.h"

#include <cmath>
#include <string>

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/battle/Effects/IngameEffectController.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/views/StandingSprite.h"

using Engine::Vector3;

BuildArena& BuildArena::Create(Engine::GameObject& parent, int index, Vector3 position, Vector3 flagOffset) {
  Engine::World& world = parent.GetWorld();
  Engine::GameObject& object = world.CreateObject("BuildArena" + std::to_string(index), &parent.GetTransform());
  object.GetTransform().localPosition = position;
  auto& site = object.AddComponent<BuildArena>();
  site.CacheTransform = &object.GetTransform();
  Engine::GameObject& flag = world.CreateObject("FlagPoint", &object.GetTransform());
  // Local to the site, so the flag point moves along with it.
  flag.GetTransform().localPosition = flagOffset;
  site.FlagTransform = &flag.GetTransform();

  Engine::GameObject& mark = world.CreateObject("Mark", &object.GetTransform());
  auto& quad = mark.AddComponent<Engine::GroundQuad>();
  quad.size = {MarkSize, MarkSize};
  quad.sprite = LayoutSprite(DefaultMark);
  site.mesh = &quad;
  site.highlightMat = LayoutSprite(HighlightMark);

  Engine::GameObject& building = world.CreateObject("Scaffolding", &object.GetTransform());
  site.scaffolding = &building.AddComponent<Engine::SpriteRenderer>();
  // Hidden until OnBuilding has given it a picture.
  building.SetActive(false);
  return site;
}

void BuildArena::OnFirstFrame() {
  if (mesh && !defaultMat) defaultMat = mesh->sprite;
}

void BuildArena::OnHighlight() {
  highlighted_ = true;
  if (!mesh) return;
  // A site can be lit before its first frame. Without this the plain sprite would be lost, and
  // OnFirstFrame would then store the lit one as the default.
  if (!defaultMat) defaultMat = mesh->sprite;
  mesh->sprite = highlightMat;
  // Each highlight starts the pulse from the same brightness, 0.82.
  pulse_ = 0;
}

void BuildArena::OnRemoveHighlight() {
  highlighted_ = false;
  if (!mesh || !defaultMat) return;
  mesh->sprite = defaultMat;
  // The pulse may have left the mark darkened, so the tint is reset along with the sprite.
  mesh->color = Engine::Color::White();
}

void BuildArena::OnUpdate() {
  // The lit marking breathes so the chosen site stands out on a busy field.
  if (!highlighted_ || !mesh) return;
  // Unscaled time keeps the pulse going while the game is paused or slowed.
  pulse_ += Engine::Time::UnscaledDeltaTime();
  // Brightness swings between 0.64 and 1.0, about once a second, since a full sine turn takes 2π /
  // 6 ≈ 1.05 seconds.
  const float glow = 0.82f + 0.18f * std::sin(pulse_ * 6.0f);
  mesh->color = {glow, glow, glow, 1};
}

void BuildArena::OnBuilding() {
  IsBuilding = true;
  IsDoneBuild = false;
  const Engine::Vector3 at = CacheTransform->Position();
  if (IngameAudioManager::InstanceExists())
    IngameAudioManager::Instance()->PlayRead3DSound(Object(), at, Ingame3DGeneralSoundType::CONSTRUCTOR_BUILDING);
  // The scaffolding appears only if its art could be applied; otherwise the build goes on without
  // it.
  if (scaffolding && Engine::Standing{}.Apply(*scaffolding, ScaffoldingArt)) scaffolding->Object().SetActive(true);
  if (IngameEffectController::InstanceExists())
    BuildEffect = IngameEffectController::Instance()->GetEffect(at, EffectType::CONSTRUCTOR_BUILDING);
}

void BuildArena::OnDoneBuilding() {
  // The sound was started for this same object, which is how it is found again here.
  if (IngameAudioManager::InstanceExists()) IngameAudioManager::Instance()->DespawnAudioSource(Object());
  IsBuilding = false;
  IsDoneBuild = true;
  // The building effect ends (it goes back to its pool).
  if (BuildEffect && BuildEffect->IsActive) BuildEffect->DeActive();
  // The reference is dropped because a pooled effect may be handed out again, and this site must
  // not end someone else's.
  BuildEffect = {};
  if (scaffolding) scaffolding->Object().SetActive(false);
  if (IngameEffectController::InstanceExists())
    IngameEffectController::Instance()->PlayEffectAtPoint(CacheTransform->Position(),
                                                          EffectType::CONSTRUCTOR_DONE_BUILD);
}
