/*
 * Turns elapsed time into whole ticks on a single frame that is changed in place. Update works out
 * how many ticks are due, and each Tick clears old events, hands over commands and player records,
 * updates the enabled systems and dispatches the events raised. Commands and records wait in
 * per-player slots between ticks, so they reach the frame only inside Tick.
 */
#include "platform/sim/SimulationRunner.h"

namespace Sim {
namespace {
constexpr int64_t MicrosecondsPerSecond = 1000000;
}

SimulationRunner::SimulationRunner(RunnerSetup setup)
    : assets_(setup.Assets ? std::move(setup.Assets) : std::make_shared<AssetDatabase>()),
      systems_(std::make_shared<SystemList>(std::move(setup.Systems))),
      commands_(std::move(setup.Commands)),
      log_(std::move(setup.Log)) {}

void SimulationRunner::Start(std::shared_ptr<const RuntimeConfigBase> config,
                             std::shared_ptr<const RuntimePlayerBase> player) {
  if (IsRunning()) throw std::logic_error("simulation runner: already started");
  if (!config) throw std::invalid_argument("simulation runner: a match configuration is needed");
  auto context = std::make_shared<FrameContext>();
  context->Assets = assets_;
  context->Config = config;
  context->Systems = systems_;
  context->Log = log_;
  // Without this asset the context keeps its own capacity.
  if (const auto* settings = assets_->Find<SimulationConfig>(config->SimulationConfig)) {
    context->EntityCapacity = settings->EntityCapacity;
  }
  context_ = context;
  frame_ = std::make_unique<Frame>(context_);
  for (int32_t i = 0; i < systems_->Count(); ++i) systems_->At(i).OnInit(*frame_);
  DeliverEvents();
  if (player) SetPlayerData(0, std::move(player));
}

void SimulationRunner::SetPlayerData(PlayerRef player, std::shared_ptr<const RuntimePlayerBase> data) {
  RequireValidPlayer(player);
  arrivingPlayers_[static_cast<size_t>(player)] = std::move(data);
}

void SimulationRunner::SendCommand(PlayerRef player, const CommandBase& command) {
  RequireValidPlayer(player);
  int32_t sentAfter = frame_ ? frame_->Number : 0;
  pending_[static_cast<size_t>(player)].push_back({commands_.Encode(command), sentAfter});
}

std::size_t SimulationRunner::Queued(PlayerRef player) const {
  RequireValidPlayer(player);
  return pending_[static_cast<size_t>(player)].size();
}

int32_t SimulationRunner::Update(std::chrono::microseconds elapsed) {
  if (!IsRunning() || elapsed.count() <= 0) return 0;
  // Time is kept multiplied by 60, so no fraction is lost: 16000 microseconds add 960000, no tick;
  // 16000 more make 1920000, one tick with 920000 left.
  accumulated_ += elapsed.count() * SimulationConfig::TicksPerSecond;
  int64_t due = accumulated_ / MicrosecondsPerSecond;
  if (due > MaxTicksPerUpdate) {
    due = MaxTicksPerUpdate;
    // After 200 ms 12 ticks are due; 10 run and the rest goes, fraction included, so no backlog
    // carries over.
    accumulated_ = 0;
  } else {
    accumulated_ -= due * MicrosecondsPerSecond;
  }
  for (int64_t i = 0; i < due; ++i) Tick();
  return static_cast<int32_t>(due);
}

void SimulationRunner::Tick() {
  Frame& f = Latest();
  ++f.Number;
  f.Globals().DeltaTime = SimulationConfig::DeltaTime;
  // Drops events raised on the frame between ticks; they are not dispatched.
  f.Events().Clear();
  for (PlayerRef p = 0; p < MaxPlayers; ++p) {
    auto& queue = pending_[static_cast<size_t>(p)];
    std::shared_ptr<const CommandBase> command;
    // Number is already the new tick: a command sent at frame 5 runs in tick 6 at the earliest,
    // and a second one sent with it in tick 7.
    if (!queue.empty() && queue.front().SentAfterFrame + CommandDelayTicks <= f.Number) {
      command = commands_.Decode(queue.front().Bytes);
      queue.pop_front();
    }
    // Also set when nothing is due, so null replaces the last tick's command.
    f.SetPlayerCommand(p, std::move(command));
  }
  for (PlayerRef p = 0; p < MaxPlayers; ++p) {
    auto& arriving = arrivingPlayers_[static_cast<size_t>(p)];
    if (!arriving) continue;
    f.SetPlayerData(p, std::move(arriving));
    // Emptied before the signal, so a record a handler hands in for this player waits for the next
    // tick.
    arriving = nullptr;
    f.Signal(&ISignalOnPlayerDataSet::OnPlayerDataSet, p);
  }
  for (const auto& [system, index] : systems_->TickSystems())
    if (f.SystemIsEnabled(index)) system->Update(f);
  DeliverEvents();
}

void SimulationRunner::Shutdown() {
  // Start may be called again after this, and the same system objects then get OnInit once more.
  frame_.reset();
  for (auto& queue : pending_) queue.clear();
  for (auto& arriving : arrivingPlayers_) arriving = nullptr;
  accumulated_ = 0;
}

Frame& SimulationRunner::Latest() {
  if (!frame_) throw std::logic_error("simulation runner: not started");
  return *frame_;
}

void SimulationRunner::DeliverEvents() {
  events_.Dispatch(frame_->Events());
  frame_->Events().Clear();
}

}  // namespace Sim
