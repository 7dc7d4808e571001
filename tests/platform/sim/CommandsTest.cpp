/*
 * Checks how a command travels: a CommandTable encodes it as an index plus its fields, the
 * SimulationRunner queues it by player, and each tick takes at most one from the queue into its
 * Frame. CommandLog runs as a system inside the simulation and notes what each tick carried, so
 * the tests compare plain strings. Player records are handed to the runner too, but are announced
 * by a signal ahead of the system's update in that tick.
 */
#include <gtest/gtest.h>

#include "platform/sim/SimulationRunner.h"
#include "tests/platform/sim/TestComponents.h"

namespace Sim {
namespace {

struct MoveCommand : CommandBase {
  int32_t Target = 0;
  FixedVector3 Pos;
  void Serialize(BitStream& s) override {
    s.Serialize(Target);
    s.Serialize(Pos);
  }
};

struct PauseCommand : CommandBase {
  bool IsPause = false;
  void Serialize(BitStream& s) override { s.Serialize(IsPause); }
};

// Left out of MakeTable() on purpose, so that encoding it has to fail.
struct UnlistedCommand : CommandBase {
  void Serialize(BitStream&) override {}
};

struct PlayerRecord : RuntimePlayerBase {
  int32_t Gold = 0;
  void Serialize(BitStream& s) override { s.Serialize(Gold); }
};

struct TestConfig : RuntimeConfigBase {
  void SerializeUserData(BitStream&) override {}
};

// The order of the Add calls sets the indices, Pause 0 and Move 1, so changing it changes the
// encoded bytes.
CommandTable MakeTable() {
  CommandTable table;
  table.Add<PauseCommand>();
  table.Add<MoveCommand>();
  return table;
}

// Records, per tick, which command the tick carried and which player records arrived.
class CommandLog : public TickSystem, public ISignalOnPlayerDataSet {
 public:
  explicit CommandLog(std::vector<std::string>& log) : log_(log) {}
  void Update(Frame& f) override {
    // A tick without a command gives null, and dynamic_cast passes null on, so both pointers end
    // up null and the entry reads "none".
    const auto* move = dynamic_cast<const MoveCommand*>(f.GetPlayerCommand(0));
    const auto* pause = dynamic_cast<const PauseCommand*>(f.GetPlayerCommand(0));
    std::string entry = "tick " + std::to_string(f.Number) + ": ";
    entry += move    ? "move " + std::to_string(move->Target)
             : pause ? std::string("pause ") + (pause->IsPause ? "on" : "off")
                     : "none";
    log_.push_back(entry);
  }
  // The record is already in the frame when this signal comes, so it can be read without a null
  // check.
  void OnPlayerDataSet(Frame& f, PlayerRef player) override {
    log_.push_back("player " + std::to_string(player) + " gold " +
                   std::to_string(f.GetPlayerData<PlayerRecord>(player)->Gold));
  }

 private:
  // Refers to the test's own vector, which has to outlive the runner; the tests declare the log
  // first for that.
  std::vector<std::string>& log_;
};

SimulationRunner MakeRunner(std::vector<std::string>& log) {
  Testing::RegisterTestLayout();
  RunnerSetup setup;
  setup.Systems.push_back(std::make_unique<CommandLog>(log));
  setup.Commands = MakeTable();
  return SimulationRunner(std::move(setup));
}

TEST(Commands, TableEncodesIndexAndFieldsAndDecodesThemBack) {
  CommandTable table = MakeTable();
  MoveCommand move;
  move.Target = -9;
  move.Pos = FixedVector3::FromInt(1, 0, 2);
  std::vector<uint8_t> bytes = table.Encode(move);
  // 2 bytes for the index, 4 for Target and 24 for the three 8-byte numbers of Pos.
  EXPECT_EQ(bytes.size(), 2u + 4u + 24u);
  auto decoded = table.Decode(bytes);
  // Only borrows from `decoded`, which has to stay alive while `back` is used.
  auto* back = dynamic_cast<MoveCommand*>(decoded.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Target, -9);
  EXPECT_EQ(back->Pos, move.Pos);
  EXPECT_EQ(table.IndexOf(PauseCommand{}), 0);
  EXPECT_THROW(table.Encode(UnlistedCommand{}), std::invalid_argument);
}

TEST(Commands, MalformedBytesAreRejected) {
  CommandTable table = MakeTable();
  std::vector<uint8_t> bytes = table.Encode(MoveCommand{});
  // One byte short, so the last field can't be read in full.
  EXPECT_THROW(table.Decode(std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)), BitStreamError);
  bytes.push_back(1);
  // One byte more than the fields need; leftovers are refused just like missing bytes.
  EXPECT_THROW(table.Decode(bytes), BitStreamError);
  EXPECT_THROW(table.Decode(std::vector<uint8_t>{7, 0}), BitStreamError);  // index 7 is not in the table
  EXPECT_THROW(table.Decode(std::vector<uint8_t>{}), BitStreamError);
}

TEST(Runner, CommandsRunFirstInFirstOutOnePerTickInALaterTick) {
  std::vector<std::string> log;
  SimulationRunner runner = MakeRunner(log);
  runner.Start(std::make_shared<TestConfig>());
  for (int32_t target : {1, 2, 3}) {
    MoveCommand move;
    move.Target = target;
    runner.SendCommand(0, move);
  }
  // Tick 1 takes the first move and leaves 2 and 3 in the queue.
  runner.Tick();
  PauseCommand pause;
  pause.IsPause = true;
  runner.SendCommand(0, pause);  // sent after tick 1: queued behind 2 and 3
  EXPECT_EQ(runner.Queued(0), 3u);
  // Three of these ticks empty the queue and the last finds nothing, which gives the "none" of
  // tick 5.
  for (int i = 0; i < 4; ++i) runner.Tick();
  EXPECT_EQ(runner.Queued(0), 0u);
  EXPECT_EQ(log, (std::vector<std::string>{"tick 1: move 1", "tick 2: move 2", "tick 3: move 3", "tick 4: pause on",
                                           "tick 5: none"}));
}

TEST(Runner, ACommandIsNeverExecutedInTheTickItWasSentIn) {
  std::vector<std::string> log;
  SimulationRunner runner = MakeRunner(log);
  runner.Start(std::make_shared<TestConfig>());
  runner.Tick();
  runner.Tick();
  runner.SendCommand(0, MoveCommand{});
  // The latest frame is still that of tick 2, and sending puts nothing into it after the fact.
  EXPECT_EQ(runner.Latest().GetPlayerCommand(0), nullptr);
  runner.Tick();
  // Target was left at its default, hence "move 0".
  EXPECT_EQ(log.back(), "tick 3: move 0");
}

TEST(Runner, PlayerRecordsArriveAtTheNextTickThroughTheSignal) {
  std::vector<std::string> log;
  SimulationRunner runner = MakeRunner(log);
  auto player = std::make_shared<PlayerRecord>();
  player->Gold = 150;
  runner.Start(std::make_shared<TestConfig>(), player);
  // Start() only hands the record over; it is not in a frame before the first tick.
  EXPECT_EQ(runner.Latest().GetPlayerData<PlayerRecord>(0), nullptr);
  runner.Tick();
  // The signal comes before the system's update, so its entry stands ahead of tick 1.
  EXPECT_EQ(log, (std::vector<std::string>{"player 0 gold 150", "tick 1: none"}));
  EXPECT_EQ(runner.Latest().GetPlayerData<PlayerRecord>(0)->Gold, 150);
}

TEST(Runner, NegativeOrTooLargePlayerIndicesAreRejected) {
  std::vector<std::string> log;
  SimulationRunner runner = MakeRunner(log);
  runner.Start(std::make_shared<TestConfig>());
  // -1 and 6 are the values nearest to the valid range; the others lie far outside it.
  for (PlayerRef bad : {-1, 6, 1000, INT32_MIN}) {
    EXPECT_THROW(runner.SendCommand(bad, MoveCommand{}), std::out_of_range) << bad;
    EXPECT_THROW(runner.Queued(bad), std::out_of_range) << bad;
    EXPECT_THROW(runner.SetPlayerData(bad, std::make_shared<PlayerRecord>()), std::out_of_range) << bad;
    EXPECT_THROW(runner.Latest().SetPlayerData(bad, nullptr), std::out_of_range) << bad;
    // The frame's two getters answer null for a bad index, whereas the calls above throw.
    EXPECT_EQ(runner.Latest().GetPlayerCommand(bad), nullptr);
    EXPECT_EQ(runner.Latest().GetPlayerData<PlayerRecord>(bad), nullptr);
  }
  try {
    runner.SendCommand(-1, MoveCommand{});
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("player"), std::string::npos);
  }
}

}  // namespace
}  // namespace Sim
