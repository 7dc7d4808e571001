/*
 * Turns the authored JSON of the first battle into a FirstBattleScript. Load reads the file and
 * Parse walks it: the match name, the marks, the spawner, then the steps through StepOf. The order
 * matters, since steps name marks and StepOf looks them up in the script filled so far. Checks
 * along the way report through Fail, with a where text that grows on the way down to say which
 * file, step and field is at fault.
 */
#include "app/tutorial/FirstBattleScript.h"

#include "app/tutorial/AuthoredFields.h"

namespace {

using AuthoredFields::EnumField;
using AuthoredFields::Fail;
using AuthoredFields::Field;
using nlohmann::json;

Engine::Vector3 PointOf(const json& value, const std::string& where) {
  // The size is checked before the elements are read: [1, 2] is refused here, and [1, 2, "a"] by
  // the loop.
  if (!value.is_array() || value.size() != 3) Fail(where, "a point is three numbers [x, y, z], not " + value.dump());
  for (const json& n : value)
    if (!n.is_number()) Fail(where, "a point is three numbers [x, y, z], not " + value.dump());
  return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

// Two screen points [[x, y], [x, y]]: where a drag on the interface starts and ends.
std::array<Engine::Vector2, 2> ScreenPathOf(const json& value, const std::string& where) {
  const auto point = [&](const json& p) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number())
      Fail(where, "a screen mark is two points [[x, y], [x, y]], not " + value.dump());
    return Engine::Vector2{p[0].get<float>(), p[1].get<float>()};
  };
  if (!value.is_array() || value.size() != 2)
    Fail(where, "a screen mark is two points [[x, y], [x, y]], not " + value.dump());
  return {point(value[0]), point(value[1])};
}

TutorialStep StepOf(const json& record, const FirstBattleScript& script, const std::string& where) {
  if (!record.is_object()) Fail(where, "a step is an object");
  TutorialStep step;
  // EnumField would quietly turn a missing kind into NONE, so its absence is refused first.
  if (!record.contains("Step")) Fail(where, "has no Step kind");
  step.Step = EnumField(record, "Step", TUTORIAL_STEP_TYPE::NONE, StepTypeNamed, where);
  step.KeyTutorialAnalytic = Field<std::string>(record, "KeyTutorialAnalytic", "", where);
  step.TextStep = Field<std::string>(record, "TextStep", "", where);
  step.IsEnable = Field<bool>(record, "IsEnable", false, where);
  step.Mission = EnumField(record, "Mission", TUTORIAL_MISSION_TYPE::NONE, MissionTypeNamed, where);
  step.SceneObjectType = EnumField(record, "SceneObjectType", TutorialObjectType::NONE, ObjectTypeNamed, where);
  step.StepDelayTime = Field<float>(record, "StepDelayTime", 0, where);
  step.Duration = Field<float>(record, "Duration", 0, where);
  step.TimeDelay = Field<float>(record, "TimeDelay", 0, where);
  step.Value = Field<float>(record, "Value", 0, where);
  const std::string state = Field<std::string>(record, "State", "", where);
  // A step without a State keeps the default of TutorialStep.
  if (!state.empty()) {
    const auto value = Sim::EnumFromName<Sim::GameState>(state);
    if (!value) Fail(where + " State", "no such battle state \"" + state + "\"");
    step.State = *value;
  }
  const std::string mark = Field<std::string>(record, "Transfrom", "", where);
  // One field serves two tables: a drag on the interface takes its two screen points from
  // ScreenMarks, and the other kinds take a three-number point from Marks. A name found only in
  // the wrong table is a fault.
  if (!mark.empty() && step.Step == TUTORIAL_STEP_TYPE::SHOW_HAND_DRAG_ONGUI) {
    auto it = script.ScreenMarks.find(mark);
    if (it == script.ScreenMarks.end()) Fail(where + " Transfrom", "names no screen mark \"" + mark + "\"");
    step.ScreenPath = it->second;
  } else if (!mark.empty()) {
    auto it = script.Marks.find(mark);
    if (it == script.Marks.end()) Fail(where + " Transfrom", "names no mark \"" + mark + "\"");
    step.Transfrom = it->second;
  }
  // Runs last, when the fields above are filled.
  step.SetupString();
  return step;
}

}  // namespace

FirstBattleScript FirstBattleScript::Parse(const std::string& text, const std::string& where) {
  // With exceptions turned off, broken text gives a discarded value, so it ends in the same
  // ScriptError as a root that is no object.
  const json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) Fail(where, "is not a JSON object");
  FirstBattleScript script;
  script.Match = Field<std::string>(root, "Match", "", where);
  if (script.Match.empty()) Fail(where, "names no Match");
  // A missing table becomes an empty object and adds no marks. The copy needs a name, since
  // items() refers to it all through the loop.
  const json marks = root.value("Marks", json::object());
  for (const auto& [name, point] : marks.items()) script.Marks[name] = PointOf(point, where + " mark \"" + name + "\"");
  const json screenMarks = root.value("ScreenMarks", json::object());
  for (const auto& [name, path] : screenMarks.items())
    script.ScreenMarks[name] = ScreenPathOf(path, where + " screen mark \"" + name + "\"");
  const json spawner = root.value("AutoSpawn", json::object());
  for (const json& point : spawner.value("SpawPos", json::array()))
    script.AutoSpawn.SpawPos.push_back(PointOf(point, where + " AutoSpawn SpawPos"));
  script.AutoSpawn.troopPrototype = Field<std::string>(spawner, "troopPrototype", "", where + " AutoSpawn");
  script.AutoSpawn.heathConfig = Field<std::string>(spawner, "heathConfig", "", where + " AutoSpawn");
  script.AutoSpawn.statConfig = Field<std::string>(spawner, "statConfig", "", where + " AutoSpawn");
  const json steps = root.value("Tutorials", json::array());
  if (!steps.is_array() || steps.empty()) Fail(where, "has no Tutorials steps");
  // Steps are counted from 0 in the messages, so an unknown State in the third step is reported
  // under "step 2 State".
  for (std::size_t i = 0; i < steps.size(); ++i)
    script.Tutorials.push_back(StepOf(steps[i], script, where + " step " + std::to_string(i)));
  return script;
}

FirstBattleScript FirstBattleScript::Load(const std::string& path) {
  // The path serves as the where text too, so messages from Fail begin with the file.
  return Parse(AuthoredFields::ReadText(path), path);
}
