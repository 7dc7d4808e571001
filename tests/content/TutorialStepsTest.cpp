// The first battle's step list and its scripted commands tell one story: the steps that command
// the battle come in the script's order with the script's values, every place a step points at
// is marked, and the allies the tutorial sends in are real content.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "content/loader/ContentLoader.h"
#include "content/loader/MatchSetup.h"
#include "tools/battle/script/BattleScript.h"

namespace Content {
namespace {

const std::filesystem::path Root = std::filesystem::path(FORTLINE_SOURCE_DIR) / "content";

nlohmann::json Steps() {
  std::ifstream file(Root / "tutorial/FirstBattle.json");
  return nlohmann::json::parse(file);
}

// What a step sends to the battle, as a script line's words; empty for a step that sends nothing.
std::string CommandOf(const nlohmann::json& step) {
  static const std::map<std::string, std::string> sends = {{"START_ATTACK", "tutorial START_ATTACK"},
                                                           {"FALL_BACK", "tutorial SCOUT_TURN_BACK"},
                                                           {"KILL_MIIDLE_TROOP", "tutorial DESTROY_TROOP_MIDDLE"},
                                                           {"WAIT_TO_BUILD_BARRACK", "tutorial BUILD_BARRACK"},
                                                           {"WAIT_TO_ATTACK", "tutorial SETUP_HFSM"},
                                                           {"SETUP_BOSS", "tutorial HALF_ENEMY_LEFT"}};
  const std::string kind = step.at("Step");
  if (kind == "SETUP_ENEMY_POWER") return "power " + step.at("Value").dump();
  auto it = sends.find(kind);
  return it == sends.end() ? "" : it->second;
}

TEST(TutorialSteps, TheStepsCommandTheBattleAsTheScriptPlaysIt) {
  const nlohmann::json steps = Steps();
  std::vector<std::string> fromSteps;
  for (const auto& step : steps.at("Tutorials"))
    if (std::string command = CommandOf(step); !command.empty()) fromSteps.push_back(command);
  std::ifstream file(Root / "battle/tutorial/Tutorial.script");
  std::stringstream text;
  text << file.rdbuf();
  std::vector<std::string> fromScript;
  for (const auto& line : BattleScript::ParseScript(text.str()))
    if (line.Verb == "tutorial" || line.Verb == "power") fromScript.push_back(line.Verb + " " + line.Word());
  EXPECT_EQ(fromSteps, fromScript);
}

TEST(TutorialSteps, EveryPlaceAStepPointsAtIsMarkedAndTheReinforcementsAreContent) {
  const nlohmann::json steps = Steps();
  for (const auto& step : steps.at("Tutorials"))
    if (step.contains("Transfrom")) {
      EXPECT_TRUE(steps.at("Marks").contains(step.at("Transfrom"))) << step.dump();
    }
  const LoadedContent content = LoadContent(Root, BattleContent);
  EXPECT_NE(content.Find<MatchSetup>(steps.at("Match").get<std::string>()), nullptr);
  for (const char* key : {"troopPrototype", "heathConfig", "statConfig"})
    EXPECT_NE(content.IdOf(steps.at("AutoSpawn").at(key).get<std::string>()).Value, 0u) << key;
}

}  // namespace
}  // namespace Content
