/*
 * Turns player actions into simulation commands, all of which leave through Send. Send needs a
 * running battle, records the command, notes its gold in unpaid_ and queues it on the runner.
 * Price checks read GoldLeft, which subtracts both that unpaid gold and the gold held by Reserve,
 * so a purchase counts as soon as it is sent or reserved.
 */
#include "app/battle/Control/MyPlayerControl.h"

#include <algorithm>
#include <stdexcept>

#include "app/battle/Control/InterfaceSound.h"
#include "app/battle/GameFrontController.h"
#include "app/battle/Hud/HudArt.h"
#include "app/battle/Toasts/ToastNoti.h"
#include "app/framework/Observer.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "battle_setup/script/ScriptWriter.h"
#include "platform/engine/Log.h"
#include "platform/engine/headless/BattleRecord.h"
#include "platform/engine/views/SimMath.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/schema/GameSchema.h"

namespace {

Sim::FixedVector3 OnGround(Engine::Vector3 point) { return Engine::ToFixedVector3({point.x, 0, point.z}); }

// What an army order shows once given: the flags' signal, the toast's text and its icon.
struct OrderShown {
  EventID flags;
  const char* toast;
  // A reference to HudArt's own string, which must outlive these constants.
  const std::string& icon;
};
const OrderShown kAttack{EventID::FLAGATTACK, "进攻", HudArt::Attack.active};
const OrderShown kBackToConstruct{EventID::RESETFLAGDEFAULT, "撤退", HudArt::BackToConstruct.active};
const OrderShown kDefend{EventID::POSFRONTWALL, "保持位置", HudArt::Defend.active};

}  // namespace

Sim::SimulationRunner* MyPlayerControl::RunningBattle() {
  GameFrontController* scene = GameFrontController::Instance();
  Sim::SimulationRunner* runner = scene ? scene->Runner() : nullptr;
  // Content is checked here too, because Send uses it without another test.
  return runner && runner->IsRunning() && scene->Content() ? runner : nullptr;
}

bool MyPlayerControl::Send(const Sim::CommandBase& command, int spends) {
  Sim::SimulationRunner* runner = RunningBattle();
  if (!runner) return false;
  const int32_t tick = runner->Latest().Number;
  try {
    const BattleScript::FrameNames names(*runner, GameFrontController::Instance()->Content()->Content);
    Engine::BattleRecord::Command(tick, BattleScript::WriteLine(tick, command, names));
  } catch (const std::invalid_argument& e) {
    // The battle still gets the command; only its replay will lack it.
    Engine::Log::Error(std::string("A command the battle's record cannot write: ") + e.what());
  }
  // The queue length must be read before SendCommand adds to it, since Sent expects the number of
  // commands waiting ahead of this one. Commands that cost nothing are noted as 0, so that unpaid_
  // stays in step with the runner's queue.
  unpaid_.Sent(spends, runner->Queued(0));
  runner->SendCommand(0, command);
  return true;
}

Sim::Frame* MyPlayerControl::CurrentFrame() {
  Sim::SimulationRunner* runner = RunningBattle();
  return runner ? &runner->Latest() : nullptr;
}

int MyPlayerControl::GoldLeft() const {
  Sim::SimulationRunner* runner = RunningBattle();
  if (!runner) return 0;
  // With 500 gold in the frame, a payment of 200 still queued and 100 reserved, 200 is left, so a
  // cost of 250 is refused. Once the payment has run, the frame holds 300 and the queue no longer
  // counts it, which gives 200 again.
  return Sim::GlobalGameController(runner->Latest()).CurrentGold - unpaid_.Total(runner->Queued(0)) - reserved_;
}

bool MyPlayerControl::Reserve(int gold) {
  if (gold > GoldLeft()) return false;
  reserved_ += gold;
  return true;
}

// Stops at zero, so releasing more than was held cannot make GoldLeft exceed the gold that is
// really there.
void MyPlayerControl::Release(int gold) { reserved_ = std::max(0, reserved_ - gold); }

bool MyPlayerControl::OnUsingMoneyCommand(int cost) {
  // Gold held by Reserve is already subtracted here, so it must be released before its purchase is
  // paid this way: with 100 gold, all of it reserved, a cost of 100 is refused.
  if (cost > GoldLeft()) return false;
  Sim::BeforeSpawnConstructorCommand pay;
  pay.Cost = cost;
  return Send(pay, cost);
}

bool MyPlayerControl::OnSpawnConstructorCommand(Sim::AssetRefTroopStatsDataConfig troops, int siteIndex,
                                                int indexDeploy, Engine::Vector3 buildPos, Engine::Vector3 flagPos) {
  Sim::SpawnConstructorCommand build;
  build.TroopConfigData = troops;
  build.ConstructorID = static_cast<Sim::byte>(siteIndex);
  build.IndexDeploy = static_cast<Sim::byte>(indexDeploy);
  build.BuildPos = OnGround(buildPos);
  // Unlike the build position, the flag keeps the height it was given.
  build.FlagPos = Engine::ToFixedVector3(flagPos);
  return Send(build);
}

bool MyPlayerControl::OnDestroyConstructCommand(Sim::EntityHandle construction) {
  Sim::DestroyConstructorCommand demolish;
  demolish.entity = construction;
  return Send(demolish);
}

bool MyPlayerControl::OnSpawnTroopCommand(Sim::EntityHandle construction, int star, int level) {
  Sim::SpawnTroopCommand spawn;
  spawn.ConstructorEntityref = construction;
  spawn.Star = static_cast<Sim::byte>(star);
  spawn.Level = static_cast<Sim::byte>(level);
  return Send(spawn);
}

bool MyPlayerControl::OnConstructorFomationSet(Sim::EntityHandle construction, Engine::Vector3 position) {
  Sim::FormationPosSet flag;
  flag.ConstructorEntityref = construction;
  flag.Pos = OnGround(position);
  return Send(flag);
}

void MyPlayerControl::Announce(Sim::SuperCommandType command) {
  using Type = Sim::SuperCommandType;
  // The upgrade sounds every time, while an army order is called out only when it changes. Because
  // the upgrade also becomes CurCommand, an Attack given before and after it is announced twice.
  if (command == Type::UpgradeGoldMine)
    InterfaceSound::Play(UIAudioType::UpGradeGoldMine);
  else if (command != CurCommand)
    InterfaceSound::Announce(command == Type::Attack   ? WorldAnnouceAudioType::Attack
                             : command == Type::Defend ? WorldAnnouceAudioType::Def
                                                       : WorldAnnouceAudioType::Hold);
  CurCommand = command;
}

bool MyPlayerControl::OnSuperCommand(Sim::SuperCommandType command) {
  using Type = Sim::SuperCommandType;
  if (command == Type::UpgradeGoldMine || command == Type::None) return false;  // the upgrade has its price
  Announce(command);
  Sim::SupperCommand order;
  order.CommandType = static_cast<Sim::byte>(command);
  if (!Send(order)) return false;
  // Whatever is neither Attack nor Defend shows as kBackToConstruct, matching the Hold call in
  // Announce.
  const OrderShown& shown = command == Type::Attack ? kAttack : command == Type::Defend ? kDefend : kBackToConstruct;
  Observer::CallSignalsWithoutParam(shown.flags);
  if (ToastNoti::InstanceExists()) ToastNoti::Instance()->PushToastCommand(shown.toast, LayoutSprite(shown.icon));
  return true;
}

bool MyPlayerControl::OnUpgradeGoldMine(int price) {
  // Checked before Announce, so an upgrade the player cannot afford makes no sound and leaves
  // CurCommand as it was.
  if (price > GoldLeft()) return false;
  Announce(Sim::SuperCommandType::UpgradeGoldMine);
  Sim::SupperCommand upgrade;
  upgrade.CommandType = static_cast<Sim::byte>(Sim::SuperCommandType::UpgradeGoldMine);
  return Send(upgrade, price);
}

bool MyPlayerControl::OnUtilCommand(Sim::AssetRefSkillDataConfig skill, Engine::Vector3 target) {
  Sim::UtilmateCommand cast;
  cast.Util = skill;
  cast.Pos = OnGround(target);
  return Send(cast);
}

bool MyPlayerControl::OnChangeStateGame(Sim::GameState state) {
  Sim::GameStateCommand change;
  change.State = static_cast<Sim::byte>(state);
  return Send(change);
}
