#include "platform/engine/fx/EffectPool.h"

#include <stdexcept>

#include "platform/engine/Assets.h"
#include "platform/engine/World.h"
#include "platform/engine/anim/SpriteAssets.h"

namespace Engine {
namespace {

std::map<std::string, EmitterSpec>& Catalogue() {
  static std::map<std::string, EmitterSpec> specs;
  return specs;
}

}  // namespace

void EffectPool::Define(const std::string& kind, EmitterSpec spec) { Catalogue()[kind] = std::move(spec); }

const EmitterSpec* EffectPool::Find(const std::string& kind) {
  auto it = Catalogue().find(kind);
  return it == Catalogue().end() ? nullptr : &it->second;
}

EffectPool& EffectPool::Current() {
  static Ref<EffectPool> current;
  if (!current) {
    GameObject& object = World::Current().CreateObject("Effects");
    current = &object.AddComponent<EffectPool>();
  }
  return *current;
}

EffectPool::Kind& EffectPool::KindOf(const std::string& kind, const EmitterSpec*& spec) {
  spec = Find(kind);
  if (!spec) throw std::invalid_argument("no effect of kind '" + kind + "'");
  auto [it, made] = kinds_.try_emplace(kind);
  if (made) {
    it->second.sprite = spec->sprite.empty() || !Assets::Knows(spec->sprite) ? nullptr : LoadSpriteNow(spec->sprite);
    if (it->second.sprite) {
      it->second.tint = Assets::Entry(spec->sprite)->Field("white", "true") != "false";
    } else {
      it->second.sprite = SoftDotSprite();
    }
  }
  return it->second;
}

Effect& EffectPool::Play(const std::string& kind, Vector3 position) {
  const EmitterSpec* spec = nullptr;
  Kind& k = KindOf(kind, spec);
  Effect* effect = nullptr;
  if (!k.free.empty()) {
    effect = k.free.back();
    k.free.pop_back();
  } else {
    GameObject& object = Object().GetWorld().CreateObject(kind, &GetTransform());
    effect = &object.AddComponent<Effect>();
    effect->Setup(*spec, k.sprite, k.tint);
    effect->onFinished = [this](Effect& done) { Return(done); };
  }
  active_[effect] = kind;
  effect->GetTransform().SetPosition(position);
  effect->Object().SetActive(true);
  effect->Play();
  return *effect;
}

Effect& EffectPool::Attach(const std::string& kind, GameObject& target) {
  Effect& effect = Play(kind, target.GetTransform().Position());
  effect.Follow(&target);
  return effect;
}

void EffectPool::Return(Effect& effect) {
  auto it = active_.find(&effect);
  if (it == active_.end()) return;
  const std::string kind = it->second;
  active_.erase(it);
  effect.Clear();
  effect.Object().SetActive(false);
  kinds_[kind].free.push_back(&effect);
}

void EffectPool::ClearAll() {
  while (!active_.empty()) Return(*active_.begin()->first);
}

int EffectPool::FreeCount(const std::string& kind) const {
  auto it = kinds_.find(kind);
  return it == kinds_.end() ? 0 : static_cast<int>(it->second.free.size());
}

void EffectPool::OnDestroy() {
  active_.clear();
  kinds_.clear();
}

}  // namespace Engine
