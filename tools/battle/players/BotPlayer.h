#pragma once
// The bot of the battle tool: the shared bot decides, and its commands go straight to the runner.
#include "battle_bot/BotBrain.h"
#include "tools/battle/players/IdlePlayer.h"

namespace Players {

// Sends each of the bot's actions as the command the front end would send for it.
class CommandHands : public BotHands {
 public:
  CommandHands(Sim::SimulationRunner& runner, const Loadout& loadout) : runner_(runner), loadout_(loadout) {}
  bool StartBuild(int site, const DeckTroop& troop, int32_t cost) override;
  bool FinishBuild(int site, const DeckTroop& troop) override;
  bool StartPurchase(Sim::EntityHandle construction, const DeckTroop& troop, int32_t cost) override;
  bool FinishPurchase(Sim::EntityHandle construction, const DeckTroop& troop) override;
  bool UpgradeGoldMine(int32_t price) override;
  bool Cast(const SelectedSkill& skill, Sim::FixedVector3 target) override;
  bool Order(Sim::SuperCommandType order) override;
  // The tool's bot leaves the flags where the constructions plant them.
  bool MoveFlag(Sim::EntityHandle, Sim::FixedVector3) override { return false; }

 private:
  bool Pay(int32_t cost);
  template <class Command>
  bool Send(const Command& command) {
    runner_.SendCommand(0, command);
    return true;
  }

  Sim::SimulationRunner& runner_;
  const Loadout& loadout_;
};

class BotPlayer : public Player {
 public:
  explicit BotPlayer(Loadout loadout) : loadout_(loadout), brain_(std::move(loadout)) {}
  void OnTick(Sim::Frame& f, Sim::SimulationRunner& runner) override;

 private:
  Loadout loadout_;
  BotBrain brain_;
  bool started_ = false;
};

}  // namespace Players
