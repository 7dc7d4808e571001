/*
 * Answers lookups from two layers: values parsed from a local JSON file and, behind them, the
 * registered defaults. FetchAndActivate replaces the file layer as a whole and only after a good
 * parse, so a failed fetch changes just the status fields. The getters share Find and differ in
 * how they convert.
 */
#include "platform/services/RemoteConfigService.h"

#include <chrono>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/tasks/Scheduler.h"

namespace Services {

const char* ToString(DependencyStatus status) {
  return status == DependencyStatus::Available ? "Available" : "Missing";
}

const char* ToString(FetchFailure failure) {
  switch (failure) {
    case FetchFailure::None:
      return "None";
    case FetchFailure::Throttled:
      return "Throttled";
    case FetchFailure::Error:
      return "Error";
  }
  return "?";
}

RemoteConfigService::RemoteConfigService(std::string filePath) : path_(std::move(filePath)) {}

Tasks::Task<DependencyStatus> RemoteConfigService::CheckDependencies() {
  co_await Tasks::NextFrame();
  co_return DependencyStatus::Available;
}

void RemoteConfigService::SetDefaults(std::map<std::string, nlohmann::json> defaults) {
  defaults_ = std::move(defaults);
}

Tasks::Task<void> RemoteConfigService::FetchAndActivate() {
  info_.lastStatus = FetchStatus::Pending;
  // The rest of the body uses members after this wait, so the service has to outlive the running
  // task.
  co_await Tasks::NextFrame();
  const auto fail = [this](const std::string& why) {
    Engine::Log::Error("remote configuration: " + path_ + " " + why + "; the defaults stay");
    info_.lastStatus = FetchStatus::Failure;
    info_.failure = FetchFailure::Error;
  };
  const auto text = Engine::ReadFile(path_);
  if (!text) {
    fail("is missing");
    co_return;
  }
  auto values = nlohmann::json::parse(*text, nullptr, false);
  if (values.is_discarded() || !values.is_object()) {
    fail("is not a JSON object");
    co_return;
  }
  active_ = std::move(values);
  info_.lastStatus = FetchStatus::Success;
  info_.failure = FetchFailure::None;
  info_.lastFetchTime =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The pointer leads into active_ or defaults_ and must not be kept across a fetch or SetDefaults.
// A key the file sets to null still hides its default.
const nlohmann::json* RemoteConfigService::Find(const std::string& key) const {
  if (active_.contains(key)) return &active_.at(key);
  const auto d = defaults_.find(key);
  return d == defaults_.end() ? nullptr : &d->second;
}

std::optional<std::int64_t> RemoteConfigService::GetInt64(const std::string& key) const {
  const auto* value = Find(key);
  if (!value) return std::nullopt;
  if (value->is_number_integer()) {
    // An unsigned value above INT64_MAX has no signed counterpart, so it counts as no number
    // instead of turning negative.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > INT64_MAX) return std::nullopt;
    return value->get<std::int64_t>();
  }
  if (value->is_string()) {
    const auto& s = value->get_ref<const std::string&>();
    std::size_t used = 0;
    try {
      const long long n = std::stoll(s, &used);
      // The whole text must be used up: "42" gives 42, but "42x" stops after 2 of 3 characters and
      // gives none. Text without a number, or one out of range, throws and ends the same way.
      if (used == s.size()) return n;
    } catch (const std::exception&) {
    }
  }
  return std::nullopt;
}

std::string RemoteConfigService::GetString(const std::string& key) const {
  const auto* value = Find(key);
  if (!value) return "";
  return value->is_string() ? value->get<std::string>() : value->dump();
}

}  // namespace Services
