#include "app/battle/Views/BurningFire.h"

#include "platform/engine/fx/EffectPool.h"

void BurningFire::OnEnable() {
  Engine::EffectPool& pool = Engine::EffectPool::Current();
  fire_ = &pool.Attach("fire", Object());
  smoke_ = &pool.Attach("smoke", Object());
}

void BurningFire::OnDisable() {
  // Only the effects themselves are touched: the pool may already be gone with the scene.
  for (Engine::Effect* effect : {fire_.Get(), smoke_.Get()})
    if (effect) effect->Stop();
  fire_ = {};
  smoke_ = {};
}
