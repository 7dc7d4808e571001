#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/tasks/Task.h"

namespace Services {

enum class DependencyStatus { Available, Missing };
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { None, Throttled, Error };

const char* ToString(DependencyStatus status);
const char* ToString(FetchFailure failure);

struct FetchInfo {
  FetchStatus lastStatus = FetchStatus::Pending;
  FetchFailure failure = FetchFailure::None;
  std::int64_t throttledEndTime = 0;  // UTC seconds
  std::int64_t lastFetchTime = 0;     // UTC seconds
};

// The local remote-configuration stand-in: values come from a JSON file in
// the data folder, over registered defaults. The check and the fetch finish
// on a later frame, on the main thread.
class RemoteConfigService {
 public:
  static constexpr const char* kFileName = "remote_config.json";

  explicit RemoteConfigService(std::string filePath);

  Tasks::Task<DependencyStatus> CheckDependencies();
  void SetDefaults(std::map<std::string, nlohmann::json> defaults);
  // Reads the file and makes its values active. A missing or broken file is a
  // failed fetch (logged); the defaults stay.
  Tasks::Task<void> FetchAndActivate();
  const FetchInfo& Info() const { return info_; }

  // The active value (or default) as a 64-bit whole number; none when it is not one.
  std::optional<std::int64_t> GetInt64(const std::string& key) const;
  // The active value (or default) as text; empty when the key has neither.
  std::string GetString(const std::string& key) const;

  std::weak_ptr<const void> LifeToken() const { return life_; }

 private:
  const nlohmann::json* Find(const std::string& key) const;

  std::string path_;
  std::map<std::string, nlohmann::json> defaults_;
  nlohmann::json active_ = nlohmann::json::object();
  FetchInfo info_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Services
