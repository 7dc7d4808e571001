#pragma once

#include <string>

namespace Services {

struct AttributionConfig {
  std::string appToken;
  std::string environment = "production";
  std::string logLevel = "info";
  bool sendInBackground = false;
  bool eventBuffering = false;
  bool launchDeferredDeepLink = true;
};

struct AttributionEvent {
  std::string token;
  double revenue = 0;
  std::string currency;
  std::string transactionId;
};

// The local attribution stand-in: its start and every tracked event are
// recorded as JSON lines in a file. Tokens are recorded as fingerprints only.
class AttributionService {
 public:
  static constexpr const char* kFileName = "attribution.jsonl";

  explicit AttributionService(std::string filePath);
  void Start(const AttributionConfig& config);
  bool IsStarted() const { return started_; }
  // An event before the start is dropped, with a logged error.
  void TrackEvent(const AttributionEvent& event);

 private:
  std::string path_;
  bool started_ = false;
};

}  // namespace Services
