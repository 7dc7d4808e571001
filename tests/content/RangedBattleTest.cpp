// A battle of archers and a catapult against orc grunts and chain-casting shamans, with the
// player's skills cast from a script of commands: fought out the same way on every run.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "battle_setup/Battle.h"
#include "content/loader/ContentLoader.h"
#include "content/loader/MatchSetup.h"
#include "platform/sim/SimulationRunner.h"
#include "simulation/rules/SystemSetup.h"
#include "simulation/rules/commands/Commands.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/GameSchema.h"
#include "tools/battle/script/ScriptPlayer.h"

namespace Content {
namespace {

namespace fs = std::filesystem;

constexpr const char* Script = R"(
0:    state PLAY
10:   pay 100
12:   build site=0 troop=battle/ranged/Archer pos=-5,0,-6 deploy=0
14:   pay 100
16:   build site=1 troop=battle/ranged/Catapult pos=5,0,-8 deploy=0
240:  buy site=0
260:  buy site=1
300:  buy site=0
420:  cast skill=battle/ranged/skills/GoldRush pos=0,0,0
600:  cast skill=battle/ranged/skills/MoraleUp pos=0,0,0
700:  cast skill=battle/ranged/skills/Thunderstorm pos=0,0,4
900:  cast skill=battle/ranged/skills/EarthQuake pos=0,0,3
1100: cast skill=battle/ranged/skills/HellFlame pos=0,0,-1
1300: buy site=0
1500: order attack
)";

// What the battle showed, tick by tick: which skills ran and which projectiles flew.
struct Seen {
  std::map<Sim::AssetId, int> SkillTicks;       // ticks with a live skill entity of each config
  std::map<Sim::AssetId, int> ProjectileTicks;  // ticks with a projectile of each config
  int MostProjectiles = 0;
};

// Last in the tick, reads the frame and changes nothing.
class Watcher : public Sim::TickSystem {
 public:
  explicit Watcher(Seen& seen) : seen_(seen) {}
  void Update(Sim::Frame& f) override {
    std::set<Sim::AssetId> skills, projectiles;
    for (auto [e, skill] : f.Filter<Sim::SkillFieldsInfoComp>())
      if (skill->StepSkill != Sim::StepSkill::NONE) skills.insert(skill->SkillDataRef.Id);
    int flying = 0;
    for (auto [e, projectile] : f.Filter<Sim::ProjectileComp>()) {
      projectiles.insert(projectile->ProjectileDataRef.Id);
      ++flying;
    }
    for (Sim::AssetId id : skills) ++seen_.SkillTicks[id];
    for (Sim::AssetId id : projectiles) ++seen_.ProjectileTicks[id];
    seen_.MostProjectiles = std::max(seen_.MostProjectiles, flying);
  }

 private:
  Seen& seen_;
};

struct Fought {
  BattleScript::ScriptOutcome Outcome;
  Seen Watched;
  int Hits = 0;
  Sim::Fixed GoldMultiplier;
};

Fought Fight(const LoadedContent& content) {
  const MatchSetup* match = content.Find<MatchSetup>("battle/ranged/Match");
  auto config = BattleSetup::AuthoredConfig(*match);
  Fought fought;
  Sim::RunnerSetup setup;
  setup.Assets = content.Assets;
  setup.Systems = Sim::SystemSetup::CreateSystems(*config, nullptr);
  setup.Systems.push_back(std::make_unique<Watcher>(fought.Watched));
  setup.Commands = Sim::CommandSetup::CreateCommands(*config);
  Sim::SimulationRunner runner(std::move(setup));
  runner.Events().Subscribe<Sim::EventOnTroopTakeHit>(&fought, [&](const Sim::EventOnTroopTakeHit&) { ++fought.Hits; });
  runner.Start(config, BattleSetup::AuthoredPlayer(*match));
  BattleScript::FrameWorld world(runner, [&](std::string_view name) { return content.IdOf(name); });
  fought.Outcome = BattleScript::PlayScript(runner, BattleScript::ParseScript(Script), world, 60 * 200);
  const Sim::GameController& game = Sim::GlobalGameController(runner.Latest());
  fought.GoldMultiplier = game.Multi;
  return fought;
}

TEST(RangedBattle, ShotsAndPlayerSkillsFightItOutTheSameWayTwice) {
  Sim::RegisterGameSchema();
  LoadedContent content = LoadContent(fs::path(FORTLINE_SOURCE_DIR) / "content", BattleContent);
  Fought first = Fight(content);
  Fought second = Fight(content);

  EXPECT_EQ(first.Outcome.State, Sim::GameState::GAME_OVER);
  EXPECT_EQ(first.Outcome.Result, Sim::GameResuilt::VICTORY);
  EXPECT_EQ(first.Outcome.Ticks, second.Outcome.Ticks);
  EXPECT_EQ(first.Outcome.Checksum, second.Outcome.Checksum);

  auto skillTicks = [&](std::string_view address) { return first.Watched.SkillTicks[content.IdOf(address)]; };
  auto shotTicks = [&](std::string_view address) { return first.Watched.ProjectileTicks[content.IdOf(address)]; };
  EXPECT_GT(shotTicks("battle/ranged/Arrow"), 0);
  EXPECT_GT(shotTicks("battle/ranged/Boulder"), 0);
  EXPECT_GT(shotTicks("battle/ranged/Spark"), 0);
  EXPECT_GT(skillTicks("battle/ranged/Embers"), 0);  // the boulders' follow-up
  // The periodic player skills run for their time; the gold rush ran 20 s and gave its amount back.
  EXPECT_GT(skillTicks("battle/ranged/skills/Thunderstorm"), 200);
  EXPECT_GT(skillTicks("battle/ranged/skills/EarthQuake"), 150);
  EXPECT_GT(skillTicks("battle/ranged/skills/HellFlame"), 50);
  EXPECT_GT(skillTicks("battle/ranged/skills/GoldRush"), 1100);
  EXPECT_EQ(first.GoldMultiplier, Sim::Fixed::One());
  EXPECT_GT(first.Hits, 100);
  EXPECT_GE(first.Watched.MostProjectiles, 2);
  EXPECT_EQ(first.Hits, second.Hits);
}

}  // namespace
}  // namespace Content
