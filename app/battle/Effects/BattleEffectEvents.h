#pragma once

#include "app/battle/Effects/EffectType.h"
#include "platform/engine/SceneObject.h"

// Puts what the event bridge reports on screen through the effect controller: hits, troop
// effects and passive skills (the entity views play their own arrivals, falls and collapses).
class BattleEffectEvents : public Engine::Component {
 protected:
  void OnCreate() override;
};
