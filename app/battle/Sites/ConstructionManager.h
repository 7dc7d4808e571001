#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/battle/Input/TouchEvent.h"
#include "app/battle/Sites/BuildArena.h"
#include "app/framework/Singleton.h"
#include "platform/engine/views/BoundView.h"
#include "platform/sim/EntityHandle.h"
#include "platform/sim/Frame.h"

class ConstructorFomationFlag;
class MoveCanvasRange;

// A construction on the field as the sites see it: its view, the site it stands on, and for
// own ones the rally flag and whether it is being demolished.
struct ConstructionEntry {
  Sim::EntityHandle Entity;
  Engine::Ref<Engine::BoundView> View;
  int ID = 0;  // the index of the site it stands on
  bool IsDestroying = false;
  Engine::Ref<ConstructorFomationFlag> Flag;
  float ColliderRadius = 3;  // a dragged flag aims at an enemy construction this close

  Engine::Vector3 Position() const;
};

// The battle's registry of build sites and constructions: hides the sites the level does not
// open, finds the site under a tap, keeps the own and enemy constructions with their views,
// hides a site while a construction stands on it, selects an own construction on a tap (its
// demolition panel and flag line), and moves every flag on an army order.
class ConstructionManager : public Singleton<ConstructionManager> {
 public:
  std::vector<Engine::Ref<BuildArena>> listBuildArena;  // in the map's order; the last is never hidden
  static inline std::vector<Engine::Ref<BuildArena>> s_ListBuildArena;
  float SQR_Manitude_TriggerSelected = 4;
  static inline std::vector<ConstructionEntry> DicAllyConstructor;
  static inline std::vector<ConstructionEntry> DicEnemyConstructor;
  Engine::Ref<BuildArena> SelectingArena;
  Sim::EntityHandle curSelected;
  static inline TouchEvent<Sim::EntityHandle> OnAddNewConstructor;
  // The open sites of the level (Slots of its row); -1: all of them.
  int Slots = -1;
  // Where the flags and the lines are made, and the ground line they share.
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

  static void AddNewConstructor(Sim::EntityHandle constructor, Engine::BoundView& view);
  static void RemoveConstructor(Sim::EntityHandle constructor);
  static void AddEnemyConstructor(Sim::EntityHandle constructor, Engine::BoundView& view, float colliderRadius);
  static void RemoveEnemyConstructor(Sim::EntityHandle constructor);
  static ConstructionEntry* FindAlly(Sim::EntityHandle constructor);
  // Registers the constructions of the frame that have views and drops the gone ones, so the
  // registry holds without help from the construction views.
  void Track(Sim::Frame& frame, const std::function<Engine::BoundView*(Sim::EntityHandle)>& viewOf);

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
  int tap_ = 0;
};
