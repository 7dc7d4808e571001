/*
 * Records the start and the purchases as JSON lines, passing tokens through Redacted on the way to
 * both file and log. Start has to run first, since it sets the flag TrackEvent checks.
 */
#include "platform/services/AttributionService.h"

#include "platform/engine/Log.h"
#include "platform/services/JsonLines.h"
#include "platform/services/Redact.h"

namespace Services {

AttributionService::AttributionService(std::string filePath) : path_(std::move(filePath)) {}

void AttributionService::Start(const AttributionConfig& config) {
  // Set whatever the outcome of the write, so an unwritable file does not make later events count
  // as early.
  started_ = true;
  // The braces become a JSON object because each entry is a pair that begins with a string.
  AppendJsonLine(path_, {{"event", "start"},
                         {"appToken", Redacted(config.appToken)},
                         {"environment", config.environment},
                         {"logLevel", config.logLevel},
                         {"sendInBackground", config.sendInBackground},
                         {"eventBuffering", config.eventBuffering},
                         {"launchDeferredDeepLink", config.launchDeferredDeepLink}});
}

void AttributionService::TrackEvent(const AttributionEvent& event) {
  if (!started_) {
    Engine::Log::Error("attribution: event " + Redacted(event.token) + " tracked before the start; dropped");
    return;
  }
  AppendJsonLine(path_, {{"event", "purchase"},
                         {"token", Redacted(event.token)},
                         {"revenue", event.revenue},
                         {"currency", event.currency},
                         {"transactionId", event.transactionId}});
}

}  // namespace Services
