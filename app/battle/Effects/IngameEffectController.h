#pragma once

#include <map>
#include <vector>

#include "app/battle/Effects/EffectByTime.h"
#include "app/battle/Effects/EffectTemplates.h"
#include "app/framework/ScriptObjectPool.h"
#include "app/framework/Singleton.h"
#include "platform/engine/fx/Effect.h"
#include "platform/tasks/Task.h"

// The timed effects of one template; every copy carries the pool's id.
class EffectScriptPool : public ScriptObjectPool<EffectByTime> {
 public:
  EffectByTime* Spawn(Engine::Vector3 position) override;
};

// Plays the battle's effects: timed ones at world points from pools per kind, and looping ones
// attached to a troop's view while an attribute effect lasts on it. Nothing of it outlives the
// scene, and a troop's effects go when its view goes.
class IngameEffectController : public Singleton<IngameEffectController> {
 public:
  std::vector<EffectIngameConfig> EffectAray = BattleEffectTable();
  std::vector<EffectTroopIngame> EffectTroop = BattleTroopEffectTable();

  // A timed effect at a point, only when the point is on screen.
  void PlayEffectAtPoint(Engine::Vector3 position, EffectType type);
  // A timed effect at a point, on screen or not, handed to the caller (a build site keeps its
  // building effect and ends it with DeActive); null when no pool has the kind.
  EffectByTime* GetEffect(Engine::Vector3 position, EffectType type);

  // Troop effects by the troop's view object: one of a kind at a time.
  void PlayEffectOnTroop(Sim::FrontFxType type, Engine::GameObject& troop);
  void RemoveFxOnTroop(Sim::FrontFxType type, Engine::GameObject& troop);
  // A passive skill firing: a short flash on the troop.
  void PlayEffectPassiveOnTroop(Engine::GameObject& troop, Sim::PassiveType type);

  bool IsPrepared() const { return prepared_; }
  int ActiveCount() const { return static_cast<int>(ListActiveEffect.size() + troopEffects_.size()); }

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Tasks::Task<> PrepareTables();
  EffectByTime* Spawn(Engine::Vector3 position, EffectType type, bool stopAtNone);
  struct TroopEffect {
    Engine::Ref<Engine::GameObject> troop;
    Engine::Effect* effect;
  };
  using TroopKey = std::pair<const Engine::GameObject*, Sim::FrontFxType>;
  void Take(std::map<TroopKey, TroopEffect>::iterator entry);

  std::map<int, EffectScriptPool*> DicPooling;
  std::map<EffectType, int> DicPoolID;
  std::vector<EffectByTime*> ListActiveEffect;
  std::map<TroopKey, TroopEffect> troopEffects_;
  bool prepared_ = false;
};

// Plays an effect at a point when the battle's effect controller exists (views outlive it at teardown).
void PlayBattleEffect(EffectType type, Engine::Vector3 at);
