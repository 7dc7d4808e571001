#pragma once
// How the bot acts on what it decides: the battle tool sends the commands itself, the game
// presses the HUD's controls that send them. Each answers whether it acted this tick (the bot
// acts at most once a tick).
#include <cstdint>

#include "battle_bot/Loadout.h"
#include "platform/sim/EntityHandle.h"
#include "platform/sim/FixedVector.h"
#include "simulation/schema/Enums.h"

namespace Players {

class BotHands {
 public:
  virtual ~BotHands() = default;
  // A construction of `troop` on build site `site` at `cost`.
  virtual bool StartBuild(int site, const DeckTroop& troop, int32_t cost) = 0;
  // The build on `site` has had its time: it is raised now.
  virtual bool FinishBuild(int site, const DeckTroop& troop) = 0;
  // A troop batch for `construction` at `cost`.
  virtual bool StartPurchase(Sim::EntityHandle construction, const DeckTroop& troop, int32_t cost) = 0;
  // The batch has had its spawn time: it is delivered now.
  virtual bool FinishPurchase(Sim::EntityHandle construction, const DeckTroop& troop) = 0;
  virtual bool UpgradeGoldMine(int32_t price) = 0;
  // `target` is the aimed point of a drag skill, the origin for a press skill.
  virtual bool Cast(const SelectedSkill& skill, Sim::FixedVector3 target) = 0;
  virtual bool Order(Sim::SuperCommandType order) = 0;
  // The construction's rally flag to a ground point.
  virtual bool MoveFlag(Sim::EntityHandle construction, Sim::FixedVector3 to) = 0;
};

}  // namespace Players
