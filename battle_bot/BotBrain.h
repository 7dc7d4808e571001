#pragma once
// A scripted player that plays as a sensible person would: it raises a construction on every
// open site, keeps them stocked with troops, upgrades the gold mine when it can spare the gold,
// uses each skill when it pays (the gold rush while building up, the march with an attack order,
// war drums when the army fights, damage skills on crowds, the earthquake on a wall under
// assault), holds while its base is pressed and attacks once its army is strong (or the
// conquest timer runs short).
#include <cstdio>
#include <optional>
#include <vector>

#include "battle_bot/Battlefield.h"
#include "battle_bot/BotHands.h"
#include "platform/sim/Frame.h"

namespace Sim {
class TroopStatsDataConfig;
struct GameController;
}  // namespace Sim

namespace Players {

// It decides; its hands act (see BotHands.h).
class BotBrain {
 public:
  explicit BotBrain(Loadout loadout);
  // Once a tick while the battle is in play, with the battle's latest frame (read only).
  void OnTick(Sim::Frame& f, BotHands& hands);

  // Where it notes its orders and casts (none: nowhere).
  std::FILE* Journal = nullptr;

 private:
  struct PendingBuild {
    int Site = 0;
    int32_t DueTick = 0;
    const DeckTroop* Troop = nullptr;
  };
  struct PendingPurchase {
    Sim::EntityHandle Construction;
    int32_t DueTick = 0;
    const DeckTroop* Troop = nullptr;
  };
  struct SkillState {
    SelectedSkill Skill;
    int32_t ReadyTick = 0;
  };

  // Each returns true when it sent a command (the bot sends at most one a tick).
  bool FinishTimedActions(Sim::Frame& f, BotHands& hands);
  bool UpgradeGoldMine(Sim::Frame& f, BotHands& hands, int32_t price);
  bool Build(Sim::Frame& f, BotHands& hands, const Battlefield& view);
  // The price of the next gold-mine level when the bot should save for it now.
  std::optional<int32_t> GoldMinePrice(Sim::Frame& f, const Battlefield& view) const;
  bool BuyTroops(Sim::Frame& f, BotHands& hands, const Battlefield& view);
  bool CastSkill(Sim::Frame& f, BotHands& hands, const Battlefield& view);
  // Where the skill is worth casting now (the origin for a press skill), or nothing.
  std::optional<Sim::FixedVector3> SkillTarget(Sim::Frame& f, const SelectedSkill& skill,
                                               const Battlefield& view) const;
  bool GiveOrder(Sim::Frame& f, BotHands& hands, const Battlefield& view);
  bool PlaceFlag(Sim::Frame& f, BotHands& hands, const Battlefield& view);

  // One line in the journal: the time and what was done.
  void Note(const Sim::Frame& f, const char* format, const char* what) const;
  bool GoldSettled(const Sim::Frame& f) const;
  const DeckTroop* TroopOf(Sim::AssetId config) const;
  int Queued(Sim::EntityHandle construction) const;

  Loadout loadout_;
  Lookout lookout_;
  int32_t lastPaymentTick_ = -1000;
  int32_t lastOrderTick_ = -1000;
  int32_t nextCastTick_ = 0;
  int order_ = 0;  // the SuperCommandType last given
  std::vector<PendingBuild> builds_;
  std::vector<PendingPurchase> purchases_;
  std::vector<SkillState> skills_;
  std::vector<Sim::EntityHandle> flagged_;  // constructions whose flag has been placed
};

}  // namespace Players
