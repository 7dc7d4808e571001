/*
 * Keeps a catalogue of effect kinds shared by all pools, and lends out playing effects from
 * per-kind free lists. Play moves an effect into active_, and Return moves it back, either on
 * request or through onFinished when the effect runs out. An effect handed out by Play is
 * therefore borrowed: once it has been returned, the same object may be playing for somebody else.
 * A kind must be defined before it is played.
 */
#include "platform/engine/fx/EffectPool.h"

#include <stdexcept>

#include "platform/engine/Assets.h"
#include "platform/engine/World.h"
#include "platform/engine/anim/SpriteAssets.h"

namespace Engine {
namespace {

// Built on first use, so Define works however early it is called.
std::map<std::string, EmitterSpec>& Catalogue() {
  static std::map<std::string, EmitterSpec> specs;
  return specs;
}

// The particle picture of a spec; a soft dot when it has none.
struct Look {
  std::shared_ptr<Sprite> sprite;
  bool tint = true;  // the picture is white (the art lists "white": false for coloured ones)
};

Look LookOf(const EmitterSpec& spec) {
  Look look;
  if (!spec.sprite.empty() && Assets::Knows(spec.sprite)) {
    look.sprite = LoadSpriteNow(spec.sprite);
    // Only an entry that says "false" turns tinting off; a missing field counts as white.
    look.tint = Assets::Entry(spec.sprite)->Field("white", "true") != "false";
  }
  if (!look.sprite) look.sprite = SoftDotSprite();
  return look;
}

}  // namespace

Effect& AddEffect(GameObject& object, const std::string& kind) {
  const EmitterSpec* spec = EffectPool::Find(kind);
  // Checked before the component is added, so an unknown kind leaves the object untouched.
  if (!spec) throw std::invalid_argument("no effect of kind '" + kind + "'");
  const Look look = LookOf(*spec);
  auto& effect = object.AddComponent<Effect>();
  effect.Setup(*spec, look.sprite, look.tint);
  return effect;
}

// Defining a kind again replaces its spec for effects made later; existing ones keep the copy that
// Setup took.
void EffectPool::Define(const std::string& kind, EmitterSpec spec) { Catalogue()[kind] = std::move(spec); }

const EmitterSpec* EffectPool::Find(const std::string& kind) {
  auto it = Catalogue().find(kind);
  return it == Catalogue().end() ? nullptr : &it->second;
}

EffectPool& EffectPool::Current() {
  static Ref<EffectPool> current;
  // A new pool is made whenever the held reference no longer leads to one.
  if (!current) {
    GameObject& object = World::Current().CreateObject("Effects");
    current = &object.AddComponent<EffectPool>();
  }
  return *current;
}

Effect& EffectPool::Play(const std::string& kind, Vector3 position) {
  std::vector<Effect*>& free = free_[kind];
  Effect* effect = nullptr;
  if (!free.empty()) {
    effect = free.back();
    free.pop_back();
  } else {
    GameObject& object = Object().GetWorld().CreateObject(kind, &GetTransform());
    effect = &AddEffect(object, kind);
    // Set once, when the effect is made, and kept through every reuse.
    effect->onFinished = [this](Effect& done) { Return(done); };
  }
  active_[effect] = kind;
  // Position comes before Play, because the burst is emitted at once from where the effect stands.
  effect->GetTransform().SetPosition(position);
  effect->Object().SetActive(true);
  effect->Play();
  return *effect;
}

Effect& EffectPool::Attach(const std::string& kind, GameObject& target) {
  // Play places the effect on the target first, so a burst already starts there.
  Effect& effect = Play(kind, target.GetTransform().Position());
  effect.Follow(&target);
  return effect;
}

void EffectPool::Return(Effect& effect) {
  auto it = active_.find(&effect);
  // An effect that is not active is ignored, so returning it twice cannot put it on the free list
  // twice.
  if (it == active_.end()) return;
  // Copied because erasing the entry destroys the string.
  const std::string kind = it->second;
  active_.erase(it);
  // Also ends any following, so the next user does not inherit the old target.
  effect.Clear();
  effect.Object().SetActive(false);
  free_[kind].push_back(&effect);
}

// Return erases the entry it is given, so the loop takes a fresh first entry each time instead of
// holding an iterator.
void EffectPool::ClearAll() {
  while (!active_.empty()) Return(*active_.begin()->first);
}

int EffectPool::FreeCount(const std::string& kind) const {
  auto it = free_.find(kind);
  return it == free_.end() ? 0 : static_cast<int>(it->second.size());
}

// Only forgets the pointers; the effects themselves are not touched here.
void EffectPool::OnDestroy() {
  active_.clear();
  free_.clear();
}

}  // namespace Engine
