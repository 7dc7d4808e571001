#pragma once

#include <functional>
#include <map>
#include <vector>

#include "app/battle/Sites/BuildArena.h"
#include "app/framework/Singleton.h"
#include "platform/engine/views/BoundView.h"
#include "platform/sim/EntityHandle.h"

class ConstructorFomationFlag;
class EntityViewConstructor;
class MoveCanvasRange;

// An own construction as the sites see it: its view, the site it stands on, its rally flag and
// whether it is being demolished.
struct ConstructionEntry {
  Sim::EntityHandle Entity;
  Engine::Ref<Engine::BoundView> View;
  int ID = 0;  // the index of the site it stands on
  bool IsDestroying = false;
  Engine::Ref<ConstructorFomationFlag> Flag;
  bool OwnsFlagObject = false;  // the flag stands on an object of its own, not on the view's flag point

  Engine::Vector3 Position() const;
};

// The battle's registry of build sites and own constructions: hides the sites the level does
// not open, finds the site under a tap, keeps the own constructions the construction views
// report (hiding a site while one stands on it, giving each its rally flag), selects one on a
// tap (its demolition panel and flag line), moves every flag on an army order and marks the
// enemy camps the next wave leaves from. The enemy constructions are the construction views'
// registry (ConstructionViews::DicEnemyConstructor).
class ConstructionManager : public Singleton<ConstructionManager> {
 public:
  std::vector<Engine::Ref<BuildArena>> listBuildArena;  // in the map's order; the last is never hidden
  static inline std::vector<Engine::Ref<BuildArena>> s_ListBuildArena;
  float SQR_Manitude_TriggerSelected = 4;
  static inline std::vector<ConstructionEntry> DicAllyConstructor;
  Engine::Ref<BuildArena> SelectingArena;
  // The open sites of the level (Slots of its row); -1: all of them.
  int Slots = -1;
  // Where flags without a view's flag point are made, and the ground line the flags share.
  Engine::Ref<Engine::GameObject> FlagRoot;
  Engine::Ref<MoveCanvasRange> MoveCanvas;
  // One attack mark per enemy construction index, made on first use.
  std::map<int, Engine::Ref<Engine::GameObject>> UIWaveAttack;
  static constexpr float WaveAttackSeconds = 4;

  // What the selection asks of the player control (unset ones are skipped).
  std::function<void(Engine::Vector3, Sim::EntityHandle)> OnSelectConstructToDestroy;
  std::function<void()> OnDeSelectConstructDestroy;

  void TapOnGround(Engine::Vector3 pos);
  BuildArena* GetClosetBuildArena(Engine::Vector3 position);
  Engine::Vector3 GetSelectedArenaPos() const;
  Engine::Vector3 GetGoldMinePos() const;
  static int IndexOf(const BuildArena& site);

  // An own construction's view has come (it takes the site it stands on and a rally flag, on
  // the view's flag point when it has one) or gone (its site shows again).
  static void AddNewConstructor(Sim::EntityHandle constructor, Engine::BoundView& view);
  static void RemoveConstructor(Sim::EntityHandle constructor);
  static ConstructionEntry* FindAlly(Sim::EntityHandle constructor);

  // Marks the enemy constructions (by construction index) the coming wave leaves from, for 4 s.
  void ActiveUIWaveAttack(const std::vector<int>& Wave);
  void SetFlagWhenSetAttackCommand();
  void SetFlagWhenSetBackCommand();
  void SetFlagWhenSetDefenseCommand();
  void InitInput();
  void RemoveInput();
  static void OnGameOver();

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  void HideLine();
  // Each own construction's view moves its flag point for an order.
  void ForEachAllyView(void (EntityViewConstructor::*order)());
  int tap_ = 0;
};
