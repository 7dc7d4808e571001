/*
 * Turns the onboarding JSON into typed step lists and answers two lookups for a battle: which list
 * to run and which key to report at its end. Parsing goes from file to onboarding to step, and an
 * error gathers its position on the way out, so one message names all three. A single bad step
 * rejects the whole file. The name tables hold the spellings that the content may use.
 */
#include "app/tutorial/Onboarding/OnboardingSteps.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// The keys are matched exactly, case included, and are part of the file format: changing one, even
// HIGH_LIGHT_ARENA_BUIDLING, breaks content that uses it.
const std::map<std::string, OnbroadingStepType> kKinds = {
    {"None", OnbroadingStepType::None},
    {"SHOW_TEXT", OnbroadingStepType::SHOW_TEXT},
    {"HIGH_LIGHT_ARENA", OnbroadingStepType::HIGH_LIGHT_ARENA},
    {"HIGH_LIGHT_ARENA_BUIDLING", OnbroadingStepType::HIGH_LIGHT_ARENA_BUIDLING},
    {"HIGH_LIGHT_ARENA_ON_PAUSE", OnbroadingStepType::HIGH_LIGHT_ARENA_ON_PAUSE},
    {"SHOW_TEXT_ON_PAUSE", OnbroadingStepType::SHOW_TEXT_ON_PAUSE},
    {"HIGH_LIGHT_ARENA_ON_MAP", OnbroadingStepType::HIGH_LIGHT_ARENA_ON_MAP},
    {"UPGRADE_GOLD", OnbroadingStepType::UPGRADE_GOLD},
    {"HIGH_LIGHT_SKILL", OnbroadingStepType::HIGH_LIGHT_SKILL},
    {"FAST_WORKER_SKILL", OnbroadingStepType::FAST_WORKER_SKILL},
    {"TAP_TO_NEXT_TRIGGER_ENABLE", OnbroadingStepType::TAP_TO_NEXT_TRIGGER_ENABLE},
    {"WAIT_DURATION", OnbroadingStepType::WAIT_DURATION},
    {"WAIT_FOR_TEXT_DONE", OnbroadingStepType::WAIT_FOR_TEXT_DONE},
    {"WAIT_FOR_CLICK", OnbroadingStepType::WAIT_FOR_CLICK},
    {"BLOCK_RAYCAST", OnbroadingStepType::BLOCK_RAYCAST},
    {"BLOCK_CAMERA", OnbroadingStepType::BLOCK_CAMERA},
    {"MOVE_TO_POSITION", OnbroadingStepType::MOVE_TO_POSITION},
    {"CHECK_POPUP", OnbroadingStepType::CHECK_POPUP},
    {"HIDE_BTN_CLOSE_POPUP", OnbroadingStepType::HIDE_BTN_CLOSE_POPUP},
    {"CHECK_ENABLE_CONSTRUCT_GUI", OnbroadingStepType::CHECK_ENABLE_CONSTRUCT_GUI},
    {"CHECK_GOLD", OnbroadingStepType::CHECK_GOLD},
    {"ACTIVE_SCENEOBJECT", OnbroadingStepType::ACTIVE_SCENEOBJECT},
    {"CHECK_ACTIVE_SCENEOBJECT", OnbroadingStepType::CHECK_ACTIVE_SCENEOBJECT},
    {"HIDE_UP_KEEP", OnbroadingStepType::HIDE_UP_KEEP},
    {"CLOSE_POPUP", OnbroadingStepType::CLOSE_POPUP},
    {"PAUSE_GAME", OnbroadingStepType::PAUSE_GAME},
};

const std::map<std::string, AnalyticType> kAnalytics = {
    {"NONE", AnalyticType::NONE}, {"TUTORIAL", AnalyticType::TUTORIAL}, {"ONBOARD", AnalyticType::ONBOARD}};

// A named field's value through `lookup`, or the fallback when the step leaves it out.
template <class T, class Lookup>
T Named(const nlohmann::json& j, const char* field, T fallback, Lookup lookup) {
  // Only a missing field gets the fallback. A name that is present but unknown throws, so a typing
  // error in the content can't pass as the default.
  if (!j.contains(field)) return fallback;
  const std::string name = j.at(field).get<std::string>();
  if (const std::optional<T> found = lookup(name)) return *found;
  throw std::runtime_error(std::string("unknown ") + field + " \"" + name + "\"");
}

template <class T>
std::optional<T> InTable(const std::map<std::string, T>& table, const std::string& name) {
  const auto found = table.find(name);
  return found == table.end() ? std::nullopt : std::optional<T>(found->second);
}

// StepType is the one field a step must have: at() throws without it, so the None fallback below
// is never used.
OnbroadingStepType Kind(const nlohmann::json& j) {
  // A number is an editor value: one no handler knows finishes at once when it runs.
  if (j.at("StepType").is_number_integer()) return static_cast<OnbroadingStepType>(j.at("StepType").get<int>());
  return Named(j, "StepType", OnbroadingStepType::None, [](const std::string& name) { return InTable(kKinds, name); });
}

OnboardingStepData Step(const nlohmann::json& j) {
  OnboardingStepData s;
  s.StepType = Kind(j);
  s.KeyStepAnalytic = j.value("KeyStepAnalytic", "");
  // A key alone is enough to report a step as ONBOARD. A written AnalyticType overrides this, so
  // "NONE" silences a step that has a key.
  const AnalyticType byKey = s.KeyStepAnalytic.empty() ? AnalyticType::NONE : AnalyticType::ONBOARD;
  s.Analytic = Named(j, "AnalyticType", byKey, [](const std::string& n) { return InTable(kAnalytics, n); });
  s.TextStep = j.value("TextStep", "");
  s.DelayTime = j.value("DelayTime", 0.f);
  // Left out, this is -1 and not 0, which keeps a missing time apart from an authored zero.
  s.StepTime = j.value("StepTime", -1.f);
  s.Duration = j.value("Duration", 0.f);
  s.SizeScale = j.value("SizeScale", 1.f);
  s.IsEnable = j.value("IsEnable", false);
  // The fallback is the value the fresh struct already holds, so the defaults of these enum fields
  // are kept in one place, the struct.
  s.HighLightArenaType = Named(j, "HighLightArenaType", s.HighLightArenaType,
                               [](const std::string& n) { return HighLightMarkTypeNamed(n); });
  s.PuType = Named(j, "PuType", s.PuType, PUTypeNamed);
  s.ObjType = Named(j, "ObjType", s.ObjType, [](const std::string& n) { return ObjectTypeNamed(n); });
  if (j.contains("CachPostion")) {
    const auto& at = j.at("CachPostion");
    // Checked before indexing, because reading past the end of a const JSON array is undefined. A
    // fourth number is refused too.
    if (!at.is_array() || at.size() != 3) throw std::runtime_error("CachPostion is not [x, y, z]");
    s.CachPostion = Engine::Vector3{at[0].get<float>(), at[1].get<float>(), at[2].get<float>()};
  }
  s.value = j.value("value", 0.f);
  return s;
}

}  // namespace

// Every failure leaves as a runtime_error starting with `where`, for example: where: onboarding 1:
// step 3: unknown PuType "X". Both positions count from 0.
OnboardingFile ParseOnboardings(const std::string& json, const std::string& where) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(where + ": not JSON: " + e.what());
  }
  // The order matters: contains() comes before doc[...], which would add a null entry for a
  // missing key on this non-const document.
  if (!doc.is_object() || !doc.contains("Onboardings") || !doc["Onboardings"].is_array())
    throw std::runtime_error(where + ": no \"Onboardings\" list");
  OnboardingFile file;
  try {
    // A missing list gives an empty one, and then no battle reports an end; a value of the wrong
    // type throws.
    file.Analytic = doc.value("Analytic", std::vector<std::string>{});
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(where + ": \"Analytic\" is not a list of texts: " + e.what());
  }
  const auto& lists = doc.at("Onboardings");
  for (std::size_t l = 0; l < lists.size(); ++l) {
    const std::string at = where + ": onboarding " + std::to_string(l);
    try {
      OnbroadingTutorialLevel level;
      level.Index = lists[l].at("Index").get<int>();
      level.Level = lists[l].at("Level").get<int>();
      const auto& steps = lists[l].at("Steps");
      for (std::size_t s = 0; s < steps.size(); ++s) {
        try {
          level.Tutorial.push_back(Step(steps[s]));
        } catch (const std::exception& e) {
          throw std::runtime_error("step " + std::to_string(s) + ": " + e.what());
        }
      }
      // Reached only when each of its steps has parsed. A list without steps is accepted, and the
      // onboarding then finishes on its first frame.
      file.Onboardings.push_back(std::move(level));
    } catch (const std::exception& e) {
      throw std::runtime_error(at + ": " + e.what());
    }
  }
  return file;
}

std::optional<OnbroadingTutorialLevel> ChooseOnboarding(const std::vector<OnbroadingTutorialLevel>& all, int level,
                                                        int indexOnboarding) {
  // The first match in file order wins, not the lowest Index, so entries of one level should be
  // listed in the order they are to run. With level 2 and the counter at 3, an entry of Index 1 is
  // passed over and one of Index 3 is taken.
  for (const OnbroadingTutorialLevel& entry : all)
    if (entry.Level == level && entry.Index >= indexOnboarding) return entry;
  return std::nullopt;
}

std::optional<std::string> EndOfBattleKey(const std::vector<std::string>& analytic, int level) {
  // Level 3 reads entry 2. Entry 0 is never used, so level 1 gives no key, and neither does a
  // level beyond the list: with three keys, level 4 gives none.
  const int entry = level - 1;
  if (entry < 1 || entry >= static_cast<int>(analytic.size())) return std::nullopt;
  return analytic[static_cast<std::size_t>(entry)];
}
