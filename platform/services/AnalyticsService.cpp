/*
 * Builds each event as a JSON object from the arguments and the user state held in memory, then
 * appends it to the file. The setters write nothing themselves, so a change shows only in events
 * logged after it.
 */
#include "platform/services/AnalyticsService.h"

#include <chrono>

#include "platform/services/JsonLines.h"

namespace Services {

AnalyticsService::AnalyticsService(std::string filePath) : path_(std::move(filePath)) {}

void AnalyticsService::SetCollectionEnabled(bool enabled) { enabled_ = enabled; }
void AnalyticsService::SetUserId(std::string id) { userId_ = std::move(id); }
void AnalyticsService::SetUserProperty(const std::string& name, std::string value) {
  properties_[name] = std::move(value);
}

void AnalyticsService::LogEvent(const std::string& name, const EventParameters& parameters) {
  if (!enabled_) return;
  nlohmann::ordered_json line;
  line["time"] =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  line["user"] = userId_;
  line["event"] = name;
  // Pairs, not an object: the order of the parameters is part of the event.
  line["params"] = nlohmann::ordered_json::array();
  // Each pair becomes a two-element array, such as ["level","3"], so a repeated key keeps all its
  // values.
  for (const auto& [key, value] : parameters) line["params"].push_back({key, value});
  line["properties"] = properties_;
  AppendJsonLine(path_, line);
}

}  // namespace Services
