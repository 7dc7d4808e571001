#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Services {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

// The local analytics stand-in: every event, with the user properties set
// at the time, is appended as one JSON line to a file; nothing leaves the machine.
class AnalyticsService {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit AnalyticsService(std::string filePath);

  // Events logged while collection is off are dropped, as the real service does.
  void SetCollectionEnabled(bool enabled);
  void SetUserId(std::string id);
  void SetUserProperty(const std::string& name, std::string value);
  void LogEvent(const std::string& name, const EventParameters& parameters);

 private:
  std::string path_;
  bool enabled_ = false;
  std::string userId_;
  std::map<std::string, std::string> properties_;
};

}  // namespace Services
