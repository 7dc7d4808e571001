/*
 * Turns the menu tutorials' JSON text into typed steps. Load reads the text and hands it to Parse,
 * which takes the coin floors and then the tutorials in file order, with StepOf building each
 * step. The `where` text grows on the way down, from the source to the tutorial, step and field,
 * so that a fault can be located. Code after a Fail call relies on it not returning.
 */
#include "app/tutorial/Menu/MenuTutorials.h"

#include "app/tutorial/AuthoredFields.h"

namespace {

using AuthoredFields::EnumField;
using AuthoredFields::Fail;
using AuthoredFields::Field;
using nlohmann::json;

// An unknown name gives nullopt and not NONE, so the caller can tell a misspelling from a
// deliberate NONE.
std::optional<AnalyticType> AnalyticNamed(const std::string& name) {
  if (name == "NONE") return AnalyticType::NONE;
  if (name == "TUTORIAL") return AnalyticType::TUTORIAL;
  if (name == "ONBOARD") return AnalyticType::ONBOARD;
  return std::nullopt;
}

Engine::Vector2 PointOf(const json& record, const char* name, const std::string& where) {
  // A place left out becomes [0, 0]. The size is tested before the elements are touched, because
  // indexing a const json array past its end is undefined; [3] is refused by its size and [1, "a"]
  // by its second element.
  const json value = record.value(name, json::array({0, 0}));
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    Fail(where + " " + name, "a place is two numbers [x, y], not " + value.dump());
  return {value[0].get<float>(), value[1].get<float>()};
}

TutorialMenuStep StepOf(const json& record, const std::string& where) {
  // Must come before the fields are read, since json's value() throws its own error on anything
  // but an object.
  if (!record.is_object()) Fail(where, "a step is an object");
  // The kind is the one field a step has to carry; the others are read with a fallback.
  if (!record.contains("Step")) Fail(where, "has no Step kind");
  TutorialMenuStep step;
  step.Step = EnumField(record, "Step", TUTORIAL_MENU_STEP_TYPE::NONE, MenuStepTypeNamed, where);
  step.nameStep = Field<std::string>(record, "nameStep", "", where);
  step.KeyStepAnalytic = Field<std::string>(record, "KeyStepAnalytic", "", where);
  step.Analytic = EnumField(record, "AnalyticType", AnalyticType::NONE, AnalyticNamed, where);
  step.PositionLabel = PointOf(record, "PositionLabel", where);
  step.StringContain = Field<std::string>(record, "StringContain", "", where);
  step.DelayTime = Field<float>(record, "DelayTime", 0, where);
  step.Duration = Field<float>(record, "Duration", 0, where);
  step.IsEnable = Field<bool>(record, "IsEnable", false, where);
  step.isNeedHandHighLight = Field<bool>(record, "isNeedHandHighLight", false, where);
  step.HighLightArenaType = EnumField(
      record, "HighLightArenaType", HighLightMarkType::NONE,
      [](const std::string& n) { return HighLightMarkTypeNamed(n); }, where);
  step.PuType = EnumField(record, "PuType", PUType::MAINMENU, PUTypeNamed, where);
  return step;
}

}  // namespace

MenuTutorials MenuTutorials::Parse(const std::string& text, const std::string& where) {
  // The false turns off the parser's exceptions, so malformed text comes back as a discarded value
  // and is reported through Fail like the other faults.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) Fail(where, "is not a JSON object");
  MenuTutorials all;
  const json coins = root.value("Coins", json::object());
  // The fallback is what the struct already holds, so a floor left out keeps its default, such as
  // 100 for Tutorial0.
  all.Coins.Tutorial0 = Field<int>(coins, "Tutorial0", all.Coins.Tutorial0, where + " Coins");
  all.Coins.CoinStartStep1 = Field<int>(coins, "CoinStartStep1", all.Coins.CoinStartStep1, where + " Coins");
  all.Coins.Tutorial3 = Field<int>(coins, "Tutorial3", all.Coins.Tutorial3, where + " Coins");
  all.Coins.Tutorial4 = Field<int>(coins, "Tutorial4", all.Coins.Tutorial4, where + " Coins");
  const json tutorials = root.value("Tutorials", json::array());
  if (!tutorials.is_array()) Fail(where + " Tutorials", "is not a list");
  for (std::size_t t = 0; t < tutorials.size(); ++t) {
    // Tutorials and steps are counted from 0: a fault in the second step of the first tutorial is
    // placed at "tutorial 0 step 1".
    const std::string at = where + " tutorial " + std::to_string(t);
    if (!tutorials[t].is_object() || !tutorials[t].contains("Level")) Fail(at, "has no Level");
    TutorialMenuControllerByLevel tutorial;
    tutorial.Level = Field<int>(tutorials[t], "Level", 0, at);
    const json steps = tutorials[t].value("Tutorial", json::array());
    // A missing step list falls back to an empty one and fails here too, so each tutorial returned
    // has at least one step. A missing Tutorials list, by contrast, is accepted and gives none.
    if (!steps.is_array() || steps.empty()) Fail(at + " Tutorial", "has no steps");
    for (std::size_t s = 0; s < steps.size(); ++s)
      tutorial.Tutorial.push_back(StepOf(steps[s], at + " step " + std::to_string(s)));
    all.Tutorials.push_back(std::move(tutorial));
  }
  return all;
}

MenuTutorials MenuTutorials::Load(const std::string& path) { return Parse(AuthoredFields::ReadText(path), path); }
