// Scripts written from the player's commands: every command reads back as it was sent, and a
// campaign battle replayed from its written script ends on the same frame.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

#include "battle_setup/Battle.h"
#include "battle_setup/LevelMatch.h"
#include "battle_setup/script/RallyWrite.h"
#include "battle_setup/script/ScriptWriter.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/rules/commands/TutorialCommands.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RecordPrinter.h"
#include "simulation/tutorial/TutorialOutcome.h"
#include "tools/battle/campaign/LevelRun.h"
#include "battle_bot/Battlefield.h"
#include "battle_bot/Loadout.h"
#include "tools/battle/script/ScriptCommands.h"
#include "tools/battle/script/ScriptPlayer.h"
#include "tests/simulation/schema/SchemaTestSupport.h"

namespace {

using namespace Sim;

// Two commands count as equal here when they serialise to the same bytes, so no comparison per
// type is needed. A field that Serialize leaves out would not be compared.
std::vector<uint8_t> Bytes(CommandBase& command) {
  BitStream stream = BitStream::Writer();
  command.Serialize(stream);
  return stream.ToBytes();
}

// Four assets and a construction on site 3, named both ways.
class Names : public BattleScript::ScriptNames, public BattleScript::ScriptWorld {
 public:
  // Searches the table by value and throws for an id it lacks; the refusal test below expects this
  // same exception type out of WriteLine.
  std::string AssetName(AssetId id) const override {
    for (const auto& [name, known] : assets)
      if (known == id) return name;
    throw std::invalid_argument("unnamed asset");
  }
  int64_t Site(EntityHandle construction) const override {
    if (construction != onSite3) throw std::invalid_argument("not on a site");
    return 3;
  }
  // An address outside the table makes at() throw std::out_of_range.
  AssetId Asset(std::string_view name) const override { return assets.at(std::string(name)); }
  // A site other than 3 gives None rather than an exception, which is how the rally test gets a
  // site with nothing built on it.
  EntityHandle Construction(int64_t site) const override { return site == 3 ? onSite3 : EntityHandle::None(); }

  // The ids must stay distinct: AssetName returns the first match, so with a shared id a command
  // could be written under another asset's name.
  std::map<std::string, AssetId> assets = {{"troops/sword", AssetId{71}},
                                           {"skills/storm", AssetId{93}},
                                           {"templates/sword", AssetId{72}},
                                           {"health/tutorial", AssetId{73}}};
  EntityHandle onSite3{12, 4};
};

// C has to be named at the call, since it cannot be deduced from a lambda; a lambda without
// captures then converts to the plain function pointer.
template <class C>
std::unique_ptr<CommandBase> Command(void (*fill)(C&)) {
  auto command = std::make_unique<C>();
  fill(*command);
  return command;
}

// Each command is written on its own line with its index as the tick, then parsed and rebuilt
// through the same Names. The 21 commands take ticks 0 to 20, so line i can be checked against
// sent[i].
TEST(ScriptWriter, EveryCommandReadsBackAsItWasSent) {
  const Names names;
  // A negative fraction, a zero and a raw value: the script's text must keep each coordinate exact
  // to the last bit, or the byte comparison fails.
  const FixedVector3 where{Fixed::Parse("-10.25"), Fixed::Zero(), Fixed::FromRaw(262147)};
  std::vector<std::unique_ptr<CommandBase>> sent;
  sent.push_back(Command<GameStateCommand>([](auto& c) { c.State = static_cast<byte>(GameState::PLAY); }));
  // The largest signed 32-bit integer, so a cost that passed through a narrower type would show.
  sent.push_back(Command<BeforeSpawnConstructorCommand>([](auto& c) { c.Cost = 2147483647; }));
  auto build = std::make_unique<SpawnConstructorCommand>();
  build->ConstructorID = 3;
  build->BuildPos = where;
  build->IndexDeploy = 2;
  // Raw -1 is the negative value closest to zero, where a lost sign or a rounded digit turns up as
  // different bytes.
  build->FlagPos = {Fixed::FromRaw(-1), Fixed::Zero(), Fixed::Parse("4.5")};
  build->TroopConfigData.Id = AssetId{71};
  sent.push_back(std::move(build));
  auto buy = std::make_unique<SpawnTroopCommand>();
  buy->ConstructorEntityref = names.onSite3;
  buy->Star = 5;
  buy->Level = 29;
  sent.push_back(std::move(buy));
  auto flag = std::make_unique<FormationPosSet>();
  flag->ConstructorEntityref = names.onSite3;
  flag->Pos = where;
  sent.push_back(std::move(flag));
  for (SuperCommandType order : {SuperCommandType::Attack, SuperCommandType::BackToConstruct, SuperCommandType::Defend,
                                 SuperCommandType::UpgradeGoldMine}) {
    auto command = std::make_unique<SupperCommand>();
    command->CommandType = static_cast<byte>(order);
    sent.push_back(std::move(command));
  }
  auto demolish = std::make_unique<DestroyConstructorCommand>();
  demolish->entity = names.onSite3;
  sent.push_back(std::move(demolish));
  auto cast = std::make_unique<UtilmateCommand>();
  cast->Util.Id = AssetId{93};
  cast->Pos = where;
  sent.push_back(std::move(cast));
  for (bool pause : {true, false}) {
    auto command = std::make_unique<TutorialPauseGameCommand>();
    command->IsPause = pause;
    sent.push_back(std::move(command));
  }
  // Every step by name, and a value the script has no name for by its number.
  for (TutorialStep step : {TutorialStep::NONE, TutorialStep::START_ATTACK, TutorialStep::HALF_ENEMY_LEFT,
                            TutorialStep::SPAWN_TROOP_AT_POINT, static_cast<TutorialStep>(-7)}) {
    auto command = std::make_unique<TutorialCommand>();
    command->Step = step;
    sent.push_back(std::move(command));
  }
  for (Fixed power : {Fixed::Parse("0.5"), Fixed::FromRaw(-3)}) {
    auto command = std::make_unique<TutorialEnemySetPowerCommand>();
    command->Power = power;
    sent.push_back(std::move(command));
  }
  auto spawn = std::make_unique<TutorialSpawnTroopCommand>();
  spawn->TroopPrototype.Id = AssetId{72};
  spawn->ConfigHeath.Id = AssetId{73};
  spawn->troopStatsConfig.Id = AssetId{71};
  spawn->Pos = where;
  sent.push_back(std::move(spawn));

  // The base goes in as the first line and TakeLevelBase takes it out of the list again, which is
  // why the line count below equals the number of commands.
  std::string script = BattleScript::WriteBaseLine(4) + "\n";
  for (size_t i = 0; i < sent.size(); ++i)
    script += BattleScript::WriteLine(static_cast<int64_t>(i), *sent[i], names) + "\n";
  std::vector<BattleScript::ScriptLine> lines = BattleScript::ParseScript(script);
  EXPECT_EQ(BattleScript::TakeLevelBase(lines), 4);
  // Fatal, because the loop below indexes lines by the positions in sent.
  ASSERT_EQ(lines.size(), sent.size()) << script;
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(lines[i].Tick, static_cast<int64_t>(i));
    std::unique_ptr<CommandBase> read = BattleScript::MakeCommand(lines[i], names);
    // Given a reference to a polymorphic class, typeid looks at the object's dynamic type. The
    // check is needed beside the bytes, as two kinds of command could serialise alike.
    const CommandBase &got = *read, &expected = *sent[i];
    EXPECT_EQ(typeid(got), typeid(expected)) << lines[i].Verb;
    EXPECT_EQ(Bytes(*read), Bytes(*sent[i])) << "line " << lines[i].Number << ": " << lines[i].Verb;
  }
}

// A command of no table, so of no verb.
class UnscriptedCommand : public CommandBase {
 public:
  void Serialize(BitStream&) override {}
};

// Three refusals: a type with no verb, an asset id absent from the table, and a construction that
// Names places on no site.
TEST(ScriptWriter, ACommandWithoutAVerbOrANameIsRefused) {
  const Names names;
  UnscriptedCommand unscripted;
  EXPECT_THROW(BattleScript::WriteLine(0, unscripted, names), std::invalid_argument);
  TutorialSpawnTroopCommand spawn;  // its template has no name
  EXPECT_THROW(BattleScript::WriteLine(0, spawn, names), std::invalid_argument);
  SpawnTroopCommand buy;
  buy.ConstructorEntityref = EntityHandle{99, 1};
  EXPECT_THROW(BattleScript::WriteLine(0, buy, names), std::invalid_argument);
}

// A player's play on the first campaign level: commands sent at their ticks, and the screen's
// rally writes made straight into the frame, each written to the script as it goes.
struct LevelOnePlay {
  const Campaign::Shipped shipped = Campaign::Shipped::Load(FORTLINE_SOURCE_DIR "/content");
  // Goes both into the battle and into the script's base line, so Replayed can check that the
  // number survived the writing.
  const int levelBase = 1;
  std::string played;

  // Takes the first troop of the deck and the first build site from the loadout for level 0, so
  // the play follows the shipped content. The pay line comes ten ticks before the build, and the
  // first purchase 660 ticks after it.
  LevelOnePlay() {
    const Players::Loadout loadout = Players::SteadyLoadout(shipped.Content, shipped.Tables, 0);
    EXPECT_FALSE(loadout.Deck.empty());
    EXPECT_FALSE(loadout.BuildSites.empty());
    const FixedVector3 site = loadout.BuildSites.front();
    const std::string troop = BattleScript::FrameNames::AddressOf(shipped.Content, loadout.Deck.front().Config);
    played = "0: state PLAY\n30: pay 100\n40: build site=0 troop=" + troop + " pos=" + PrintFixed(site.X) + ",0," +
             PrintFixed(site.Z) +
             "\n700: buy site=0\n900: buy site=0\n1400: flag site=0 pos=2,0,3\n2000: order attack\n";
  }
  // Gives a new, started battle at each call. The checksums can be compared because both sides
  // begin from the same content, level and base.
  BattleSetup::Battle Battle() const {
    BattleSetup::Battle b = BattleSetup::MakeLevelBattle(shipped.Content, shipped.Tables, 0, levelBase);
    b.Start();
    return b;
  }
  // The returned function holds this, so it must not be used after the LevelOnePlay is gone.
  std::function<AssetId(std::string_view)> Lookup() const {
    return [this](std::string_view address) { return shipped.Content.IdOf(address); };
  }
  // Plays on screen for a minute; answers the final checksum and the script written.
  std::pair<uint64_t, std::string> OnScreen(const std::vector<BattleScript::RallyWrite>& writesAt,
                                            const std::vector<int64_t>& ticks) const {
    // The list of ticks runs parallel to writesAt: write i is made at ticks[i]. It needs at least
    // as many entries, in ascending order, since an entry is not looked at until the one before it
    // has been made.
    BattleSetup::Battle b = Battle();
    BattleScript::FrameWorld world(*b.Runner, Lookup());
    const BattleScript::FrameNames names(*b.Runner, shipped.Content);
    std::string written = BattleScript::WriteBaseLine(levelBase) + "\n";
    const std::vector<BattleScript::ScriptLine> lines = BattleScript::ParseScript(played);
    size_t next = 0, nextWrite = 0;
    while (b.Runner->Latest().Number < 60 * 60) {
      // Fetched anew for each tick. Rally writes change this frame in place, before Tick moves the
      // battle on.
      Frame& latest = b.Runner->Latest();
      // Commands are built when they fall due, not up front, because site=0 in a buy line can be
      // resolved to a construction only once the build has run. A line whose tick has already
      // passed is still sent.
      for (; next < lines.size() && lines[next].Tick <= latest.Number; ++next) {
        const std::unique_ptr<CommandBase> command = BattleScript::MakeCommand(lines[next], world);
        // The line carries the frame's number rather than the planned tick, so the script records
        // when the command was really sent.
        written += BattleScript::WriteLine(latest.Number, *command, names) + "\n";
        b.Runner->SendCommand(0, *command);
      }
      // Rally writes follow the commands of the same tick, and their lines land in the script in
      // that order. The construction must already stand: with the build at 40, a write at 300 can
      // find it.
      for (; nextWrite < writesAt.size() && ticks[nextWrite] <= latest.Number; ++nextWrite) {
        const BattleScript::RallyWrite& write = writesAt[nextWrite];
        EXPECT_TRUE(BattleScript::ApplyRally(latest, world.Construction(write.Site), write.Field, write.Pos));
        written += BattleScript::WriteRallyLine(latest.Number, write) + "\n";
      }
      b.Runner->Tick();
    }
    // Keeps the comparison meaningful: two battles in which nothing was built could agree on their
    // checksum as well.
    EXPECT_FALSE(Players::Look(b.Runner->Latest()).Constructions.empty()) << "the build was refused";
    return {b.Runner->Latest().CalculateChecksum(), written};
  }
  // fortline-battle's side: the written script on a fresh battle of the level.
  uint64_t Replayed(const std::string& written) const {
    std::vector<BattleScript::ScriptLine> replay = BattleScript::ParseScript(written);
    // This also removes the base line, so PlayScript gets just the lines that belong to a tick.
    EXPECT_EQ(BattleScript::TakeLevelBase(replay), levelBase);
    BattleSetup::Battle b = Battle();
    // Sites are resolved in the new battle; no handle from the battle on screen is carried over.
    BattleScript::FrameWorld again(*b.Runner, Lookup());
    const BattleScript::ScriptOutcome outcome = BattleScript::PlayScript(*b.Runner, replay, again, 60 * 60);
    // Both sides must stop after 3600 ticks, since checksums of different frames say nothing about
    // each other.
    EXPECT_EQ(outcome.Ticks, 60 * 60);
    return outcome.Checksum;
  }
};

TEST(ScriptWriter, ACampaignBattleReplaysFromItsScriptToTheSameChecksum) {
  const LevelOnePlay play;
  // With no rally writes the script holds the base line and the seven commands of the play.
  const auto [checksum, written] = play.OnScreen({}, {});
  EXPECT_EQ(play.Replayed(written), checksum) << written;
}

// The rally positions the construction views write into the frame (at its creation, and on the
// army's attack order) replay at the tick they were made, and they do change the battle.
TEST(ScriptWriter, RallyWritesIntoTheFrameReplayAtTheirTick) {
  const LevelOnePlay play;
  const FixedVector3 flag{Fixed::FromInt(-3), Fixed::Zero(), Fixed::Parse("-6.5")};
  const FixedVector3 attack{Fixed::FromInt(4), Fixed::Zero(), Fixed::FromInt(20)};
  // The default write comes at 300, well after the build at 40, and the spawn write at 2001, one
  // tick after the attack order.
  const auto [checksum, written] = play.OnScreen(
      {{0, BattleScript::RallyField::Default, flag}, {0, BattleScript::RallyField::Spawn, attack}}, {300, 2001});
  EXPECT_NE(written.find(": rally site=0 default="), std::string::npos) << written;
  EXPECT_NE(written.find("2001: rally site=0 spawn=4,0,20"), std::string::npos) << written;
  EXPECT_EQ(play.Replayed(written), checksum) << written;
  // A third play, without the writes. If it ended on the same checksum, the match above would hold
  // even for a replay that ignored the rally lines.
  EXPECT_NE(play.OnScreen({}, {}).first, checksum) << "the writes made no difference to the battle";
}

// The four lines give no field, two fields, a site where Names has no construction, and a position
// with two coordinates.
TEST(ScriptWriter, ARallyLineNamesOneFieldAndABuiltSite) {
  const Names names;
  for (const char* bad : {"5: rally site=3\n", "5: rally site=3 default=1,0,1 spawn=1,0,1\n",
                          "5: rally site=4 spawn=1,0,1\n", "5: rally site=3 spawn=1,0\n"}) {
    Frame frame(Testing::GameContext());
    // Parsing stands outside EXPECT_THROW: these lines must parse, and the refusal has to come
    // from ApplyFrameWrite.
    const auto lines = BattleScript::ParseScript(bad);
    EXPECT_THROW(BattleScript::ApplyFrameWrite(lines.front(), names, frame), BattleScript::ScriptError) << bad;
  }
}

// The front end's side of the tutorial's battle: the script's commands sent at their ticks, each
// written as it goes, until `ticks` have run or the tutorial is won; then fortline-battle's side: the written script
// on a fresh battle.
struct Replay {
  // Begins with the text the caller handed in, followed by a line for each command sent.
  std::string Written;
  std::optional<int> LevelBase;  // the written script's base line
  // Number of the frame on which the front end's side stopped, whether by the win or by the limit.
  int64_t Ticks = 0;
  uint64_t Checksum = 0;
  size_t Constructions = 0;  // standing when the front end's side ended
  BattleScript::ScriptOutcome Replayed;
};

// The battle function is called twice and must give an identically prepared, started battle each
// time. The written text is taken by value and extended, so a caller can begin it with a base
// line.
Replay PlayAndReplay(const std::function<BattleSetup::Battle()>& battle, const Content::LoadedContent& content,
                     const std::string& played, std::string written, int64_t ticks) {
  const auto lookup = [&](std::string_view address) { return content.IdOf(address); };
  BattleSetup::Battle first = battle();
  BattleScript::FrameWorld world(*first.Runner, lookup);
  const BattleScript::FrameNames names(*first.Runner, content);
  const std::vector<BattleScript::ScriptLine> lines = BattleScript::ParseScript(played);
  size_t next = 0;
  // The win is tested before sending, so commands due on the winning frame are neither sent nor
  // written.
  while (first.Runner->Latest().Number < ticks && !TutorialWon(first.Runner->Latest())) {
    for (; next < lines.size() && lines[next].Tick <= first.Runner->Latest().Number; ++next) {
      const std::unique_ptr<CommandBase> command = BattleScript::MakeCommand(lines[next], world);
      written += BattleScript::WriteLine(first.Runner->Latest().Number, *command, names) + "\n";
      first.Runner->SendCommand(0, *command);
    }
    first.Runner->Tick();
  }
  // Filled in member order; LevelBase and Replayed stay empty until the written script is parsed
  // and played below.
  Replay replay{written,
                std::nullopt,
                first.Runner->Latest().Number,
                first.Runner->Latest().CalculateChecksum(),
                Players::Look(first.Runner->Latest()).Constructions.size(),
                {}};
  std::vector<BattleScript::ScriptLine> again = BattleScript::ParseScript(written);
  replay.LevelBase = BattleScript::TakeLevelBase(again);
  BattleSetup::Battle second = battle();
  BattleScript::FrameWorld secondWorld(*second.Runner, lookup);
  // Gets the same limit as the first battle, but has to notice the win by itself to stop on the
  // same frame.
  replay.Replayed = BattleScript::PlayScript(*second.Runner, again, secondWorld, ticks);
  return replay;
}

// The tutorial's first battle, its own commands included (steps, enemy power, reinforcements by
// name), replays from what the front end writes to the frame in which it was won.
TEST(ScriptWriter, TheTutorialsBattleReplaysFromItsScriptToTheFrameItWasWon) {
  const Content::LoadedContent content = Content::LoadContent(FORTLINE_SOURCE_DIR "/content", Content::BattleContent);
  std::ifstream file(FORTLINE_SOURCE_DIR "/content/battle/tutorial/Tutorial.script");
  std::stringstream played;
  played << file.rdbuf();
  const auto battle = [&] {
    BattleSetup::Battle b =
        BattleSetup::MakeBattle(content, *content.Find<Content::MatchSetup>("battle/tutorial/Match"));
    b.Start();
    return b;
  };
  // 60 * 60 * 5 is 18000 frames, an upper limit that a won battle does not reach. The text starts
  // empty, without a base line, because the match asset sets this battle up.
  const Replay replay = PlayAndReplay(battle, content, played.str(), "", 60 * 60 * 5);
  // Needed beside the equal ticks below: two battles that both ran to the limit would agree on
  // those too.
  EXPECT_TRUE(replay.Replayed.TutorialWon);
  EXPECT_EQ(replay.Replayed.Ticks, replay.Ticks);
  EXPECT_EQ(replay.Replayed.Checksum, replay.Checksum) << replay.Written;
}

}  // namespace
