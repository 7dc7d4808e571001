#pragma once

#include "app/battle/Effects/EffectType.h"
#include "app/battle/Views/ViewEffects.h"
#include "platform/engine/SceneObject.h"

// Puts what the battle reports on screen through the effect controller: the event bridge's hits,
// troop effects and passive skills, and the entity views' arrivals, falls and collapses.
class BattleEffectEvents : public Engine::Component {
 public:
  static EffectType EffectOf(ViewEffect effect);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};
