#pragma once
// The local runner: no prediction, every frame is final. It owns the match's systems, makes
// the first frame, runs whole ticks at 60 a second from the time the caller passes in (it
// never reads a clock), carries commands into later ticks and hands events to the front end.
//
// Commands: each player's sent commands wait in a first-in first-out queue; a tick takes at
// most one per player, and only one sent before the previous tick was computed, so every
// command runs in a later tick than the one current when it was sent (CommandDelayTicks).
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "platform/sim/Frame.h"

namespace Sim {

// Platform signal: a player's record has been handed in (raised at the start of the next tick).
class ISignalOnPlayerDataSet {
 public:
  virtual ~ISignalOnPlayerDataSet() = default;
  virtual void OnPlayerDataSet(Frame& f, PlayerRef player) = 0;
};

struct RunnerSetup {
  std::shared_ptr<AssetDatabase> Assets;
  std::vector<std::unique_ptr<SystemBase>> Systems;  // in tick order
  CommandTable Commands;
  LogSink Log;  // where the simulation's log messages go (may be empty)
};

class SimulationRunner {
 public:
  static constexpr int32_t CommandDelayTicks = 1;
  static constexpr int32_t MaxTicksPerUpdate = 10;  // time beyond this per Update is dropped

  explicit SimulationRunner(RunnerSetup setup);

  // Makes frame 0 (seed, map, delta time, every system enabled), runs each system's OnInit in
  // list order and delivers the events they raised. Player 0's record (when given) is handed in
  // at the first tick. Throws std::logic_error when already started.
  void Start(std::shared_ptr<const RuntimeConfigBase> config,
             std::shared_ptr<const RuntimePlayerBase> player = nullptr);
  // Hands in a player's record at the next tick. Throws std::out_of_range naming "player".
  void SetPlayerData(PlayerRef player, std::shared_ptr<const RuntimePlayerBase> data);
  // Serialises the command at once and queues it. Throws std::out_of_range naming "player",
  // std::invalid_argument for a command type missing from the table.
  void SendCommand(PlayerRef player, const CommandBase& command);
  // Runs the whole ticks that `elapsed` completes (with the time left over from earlier calls); answers how many.
  int32_t Update(std::chrono::microseconds elapsed);
  // Runs one tick now.
  void Tick();
  void Shutdown();

  bool IsRunning() const { return frame_ != nullptr; }
  // The latest frame; throws std::logic_error before Start.
  Frame& Latest();
  EventDispatcher& Events() { return events_; }
  const CommandTable& Commands() const { return commands_; }
  // How many of the player's sent commands have not run yet. Throws std::out_of_range naming "player".
  std::size_t Queued(PlayerRef player) const;

 private:
  struct PendingCommand {
    std::vector<uint8_t> Bytes;
    int32_t SentAfterFrame;
  };
  void DeliverEvents();

  std::shared_ptr<AssetDatabase> assets_;
  std::shared_ptr<SystemList> systems_;
  CommandTable commands_;
  LogSink log_;
  std::shared_ptr<const FrameContext> context_;
  std::unique_ptr<Frame> frame_;
  std::array<std::deque<PendingCommand>, MaxPlayers> pending_;
  std::array<std::shared_ptr<const RuntimePlayerBase>, MaxPlayers> arrivingPlayers_;
  EventDispatcher events_;
  int64_t accumulated_ = 0;  // microseconds * TicksPerSecond not yet run
};

}  // namespace Sim
