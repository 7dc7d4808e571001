#pragma once

#include <functional>
#include <vector>

#include "app/battle/Sites/BuildArena.h"
#include "app/battle/Sites/ConstructorBuildGUI.h"
#include "app/battle/Sites/DeckTroops.h"
#include "app/battle/Sites/DestroyConstructGUI.h"
#include "app/battle/Sites/ProgressBuildConstrucManager.h"
#include "app/framework/Singleton.h"
#include "platform/sim/EntityHandle.h"
#include "simulation/schema/config/ConstructionConfig.h"

// The player control's share of the sites: routes the taps on sites and ground to the build
// menu and the demolition panel, drives them every frame, and turns a chosen entry, a
// demolition and a dropped flag into commands, behind their bars. Every command goes through
// the player control's guarded sender; prices are checked against the gold it has left.
class SiteControl : public Singleton<SiteControl> {
 public:
  // The HUD's not-enough-gold feedback; without one the refusal only sounds.
  std::function<void()> OnNotEnoughGold;

  Engine::Ref<ConstructorBuildGUI> constructorGUI;
  Engine::Ref<DestroyConstructGUI> destroyGUI;
  Engine::Ref<ProgressBuildConstrucManager> ProgressManager;
  std::vector<DeckTroop> Deck;
  bool IsPlaying = false;

  // The battle is ready for play: the build menu takes the deck's entries.
  void OnPlayGame();
  // The battle is over: the menus close and no flag stays held.
  void OnGameOver();
  void DoUpdate(int gold);
  void DoLateUpdate();

  void OnBuildArenaSelect(BuildArena& arena);
  void OnTapOnGround(Engine::Vector3 pos);
  void OnSelectConstructToDestroy(Engine::Vector3 pos, Sim::EntityHandle entity);
  void OnDeSelectConstructDestroy();
  void OnBuildArenaDeSelect();

  // Pays and, once the payment was sent, marks the selected site as building behind a bar of
  // the build time, at whose end the construction is asked for. Without a site nothing happens.
  void OnBuildConstructorCommand(const DeckTroop& troop, const Sim::ConstructStat& stat);
  // A bar of the construction's TimeDestroy, then the demolition command.
  void OnDestroyConstructCommand(Sim::EntityHandle entityRef, Engine::Vector3 CostructPos);
  void OnConstructorFomationSet(Sim::EntityHandle entity, Engine::Vector3 positon);
  // The gold the HUD shows less what was sent as spent and not yet taken.
  static int CurGold();

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  int tapSite_ = 0, tapGround_ = 0;
};
