/*
 * Turns the bot's decisions into simulation commands: BotPlayer passes each frame to its brain,
 * which acts through CommandHands. Builds and purchases come in two halves, a start that sends the
 * payment and a finish that sends the order itself.
 */
#include "tools/battle/players/BotPlayer.h"

#include "simulation/rules/commands/Commands.h"

namespace Players {

bool CommandHands::Pay(int32_t cost) {
  Sim::BeforeSpawnConstructorCommand pay;
  pay.Cost = cost;
  return Send(pay);
}

bool CommandHands::StartBuild(int, const DeckTroop&, int32_t cost) { return Pay(cost); }

// `site` must be a valid index into BuildSites, as it is not checked here; it also serves as
// constructor id and deploy index.
bool CommandHands::FinishBuild(int site, const DeckTroop& troop) {
  Sim::SpawnConstructorCommand build;
  build.ConstructorID = static_cast<Sim::byte>(site);
  build.BuildPos = loadout_.BuildSites[static_cast<size_t>(site)];
  build.FlagPos = build.BuildPos;
  build.IndexDeploy = static_cast<Sim::byte>(site);
  build.TroopConfigData.Id = troop.Config;
  return Send(build);
}

bool CommandHands::StartPurchase(Sim::EntityHandle, const DeckTroop&, int32_t cost) { return Pay(cost); }

bool CommandHands::FinishPurchase(Sim::EntityHandle construction, const DeckTroop& troop) {
  Sim::SpawnTroopCommand buy;
  buy.ConstructorEntityref = construction;
  buy.Star = troop.Star;
  buy.Level = troop.Level;
  return Send(buy);
}

// The cost is not sent, unlike with builds and purchases.
bool CommandHands::UpgradeGoldMine(int32_t) {
  Sim::SupperCommand upgrade;
  upgrade.CommandType = static_cast<Sim::byte>(Sim::SuperCommandType::UpgradeGoldMine);
  return Send(upgrade);
}

bool CommandHands::Cast(const SelectedSkill& skill, Sim::FixedVector3 target) {
  Sim::UtilmateCommand cast;
  cast.Util.Id = skill.Skill;
  cast.Pos = target;
  return Send(cast);
}

bool CommandHands::Order(Sim::SuperCommandType order) {
  Sim::SupperCommand command;
  command.CommandType = static_cast<Sim::byte>(order);
  return Send(command);
}

void BotPlayer::OnTick(Sim::Frame& f, Sim::SimulationRunner& runner) {
  // The brain gets no frame until StartPlay answers true.
  if (!StartPlay(f, runner, started_)) return;
  brain_.Journal = Journal;
  // The hands are made anew each tick; what must last between ticks lives in brain_ and started_.
  CommandHands hands(runner, loadout_);
  brain_.OnTick(f, hands);
}

}  // namespace Players
