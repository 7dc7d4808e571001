#include "app/tutorial/Onboarding/OnboardingSteps.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

const std::map<std::string, OnbroadingStepType> kKinds = {
    {"None", OnbroadingStepType::None},
    {"SHOW_TEXT", OnbroadingStepType::SHOW_TEXT},
    {"HIGH_LIGHT_ARENA_BUIDLING", OnbroadingStepType::HIGH_LIGHT_ARENA_BUIDLING},
    {"UPGRADE_GOLD", OnbroadingStepType::UPGRADE_GOLD},
    {"TAP_TO_NEXT_TRIGGER_ENABLE", OnbroadingStepType::TAP_TO_NEXT_TRIGGER_ENABLE},
    {"WAIT_DURATION", OnbroadingStepType::WAIT_DURATION},
    {"WAIT_FOR_TEXT_DONE", OnbroadingStepType::WAIT_FOR_TEXT_DONE},
    {"WAIT_FOR_CLICK", OnbroadingStepType::WAIT_FOR_CLICK},
    {"CHECK_ENABLE_CONSTRUCT_GUI", OnbroadingStepType::CHECK_ENABLE_CONSTRUCT_GUI},
    {"CHECK_GOLD", OnbroadingStepType::CHECK_GOLD},
};

OnboardingStepData Step(const nlohmann::json& j) {
  OnboardingStepData s;
  const std::string kind = j.at("StepType").get<std::string>();
  const auto found = kKinds.find(kind);
  if (found == kKinds.end()) throw std::runtime_error("unknown StepType \"" + kind + "\"");
  s.StepType = found->second;
  s.KeyStepAnalytic = j.value("KeyStepAnalytic", "");
  s.TextStep = j.value("TextStep", "");
  s.DelayTime = j.value("DelayTime", 0.f);
  s.StepTime = j.value("StepTime", -1.f);
  s.Duration = j.value("Duration", 0.f);
  s.SizeScale = j.value("SizeScale", 1.f);
  s.IsEnable = j.value("IsEnable", false);
  s.HighLightArenaType = static_cast<HighLightMarkType>(j.value("HighLightArenaType", 0));
  s.value = j.value("value", 0.f);
  return s;
}

}  // namespace

std::vector<OnbroadingTutorialLevel> ParseOnboardings(const std::string& json, const std::string& where) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(json);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(where + ": not JSON: " + e.what());
  }
  if (!doc.is_object() || !doc.contains("Onboardings") || !doc["Onboardings"].is_array())
    throw std::runtime_error(where + ": no \"Onboardings\" list");
  std::vector<OnbroadingTutorialLevel> all;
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
      all.push_back(std::move(level));
    } catch (const std::exception& e) {
      throw std::runtime_error(at + ": " + e.what());
    }
  }
  return all;
}

std::optional<OnbroadingTutorialLevel> ChooseOnboarding(const std::vector<OnbroadingTutorialLevel>& all, int level,
                                                        int indexOnboarding) {
  for (const OnbroadingTutorialLevel& entry : all)
    if (entry.Level == level && entry.Index >= indexOnboarding) return entry;
  return std::nullopt;
}
