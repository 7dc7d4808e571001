#pragma once

#include "app/battle/Control/UnpaidGold.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/sim/Commands.h"
#include "platform/sim/EntityHandle.h"
#include "simulation/schema/AssetRefs.h"
#include "simulation/schema/Enums.h"

namespace Sim {
class Frame;
class SimulationRunner;
}  // namespace Sim

// The battle's player controller: the one road every player command takes to the simulation.
// Reach it through MyPlayerControl::Instance(); without one (no battle scene) nothing is sent.
//
// A build runs in two sends: OnUsingMoneyCommand(price) when the player confirms it (mark the site
// and start the bar only when it answers true), then OnSpawnConstructorCommand when the bar is full.
class MyPlayerControl : public Singleton<MyPlayerControl> {
 public:
  // The army order last given (None until the first); a gold-mine upgrade replaces it too.
  Sim::SuperCommandType CurCommand = Sim::SuperCommandType::None;

  // The battle's latest frame while its runner runs; none otherwise. The HUD reads only this.
  static Sim::Frame* CurrentFrame();

  // The guarded send. While the battle's runner runs, hands the command to it and writes it into
  // the battle's record (so the battle replays in fortline-battle); otherwise drops it without a
  // word. Answers whether it was sent: spend a charge, mark a site or start a bar only when it was.
  // `spends`: the gold the command takes when it runs, held back from GoldLeft() until then.
  bool Send(const Sim::CommandBase& command, int spends = 0);

  // The gold the HUD shows less what has been sent as spent and not yet taken by the simulation.
  // Every price check reads this, so two purchases before the first payment runs cannot both
  // pass on the same gold. 0 without a running battle.
  int GoldLeft() const;
  // Holds gold back for a purchase paid later (a troop batch is paid when it is delivered): answers
  // false, holding nothing, when GoldLeft() does not cover it. Release gives back what was held.
  bool Reserve(int gold);
  void Release(int gold);

  // One operation per player command; each answers whether the command was sent.
  // Pays for a build or a troop batch (BeforeSpawnConstructorCommand), only when GoldLeft() covers it.
  bool OnUsingMoneyCommand(int cost);
  // A paid construction whose build time has run out, on the build site `siteIndex` (its
  // ConstructorID) with its deploy index; the build position is taken on the ground (y = 0).
  bool OnSpawnConstructorCommand(Sim::AssetRefTroopStatsDataConfig troops, int siteIndex, int indexDeploy,
                                 Engine::Vector3 buildPos, Engine::Vector3 flagPos);
  bool OnDestroyConstructCommand(Sim::EntityHandle construction);
  // One paid troop batch delivered to its construction.
  bool OnSpawnTroopCommand(Sim::EntityHandle construction, int star, int level);
  // A construction's rally flag dropped at a ground point (y = 0).
  bool OnConstructorFomationSet(Sim::EntityHandle construction, Engine::Vector3 position);
  // An army-wide order: announced when it differs from the last one; once sent the flags follow
  // it (the Observer signals FLAGATTACK, RESETFLAGDEFAULT, POSFRONTWALL) and its toast shows.
  bool OnSuperCommand(Sim::SuperCommandType command);
  // The gold-mine upgrade to the next level at `price`, only when GoldLeft() covers it.
  bool OnUpgradeGoldMine(int price);
  // A player skill cast at a ground point (y = 0).
  bool OnUtilCommand(Sim::AssetRefSkillDataConfig skill, Engine::Vector3 target);
  bool OnChangeStateGame(Sim::GameState state);

 private:
  static Sim::SimulationRunner* RunningBattle();
  // Announces a change of order (or the upgrade) and makes it the current one.
  void Announce(Sim::SuperCommandType command);

  UnpaidGold unpaid_;
  int reserved_ = 0;
};
