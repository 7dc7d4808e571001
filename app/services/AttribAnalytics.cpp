/*
 * Starts the attribution service when the registered instance is created, then reports each
 * completed purchase as a revenue event. The event token is looked up in the settings by item
 * type; without a token or a service the purchase is logged as an error and not sent.
 */
#include "app/services/AttribAnalytics.h"

#include "app/services/AnalyticManager.h"
#include "app/services/LocalServices.h"
#include "platform/engine/Log.h"

void AttribAnalytics::OnCreate() {
  Singleton::OnCreate();
  if (IsRegisteredInstance()) InitAttrib();
}

void AttribAnalytics::InitAttrib() {
  auto* attribution = LocalServices::Attribution();
  if (!attribution) {
    Engine::Log::Error("Attrib object missing");
    return;
  }
  Services::AttributionConfig config;
  // The settings need no null test: Settings() and Attribution() depend on the same LocalServices
  // instance, which was found above.
  config.appToken = LocalServices::Settings()->attribution.appToken;
  Engine::Log::Info("Start init Attrib: " + config.environment);
  attribution->Start(config);
}

std::optional<std::string> AttribAnalytics::GetTokenEvent(const std::string& itemType) {
  const auto* settings = LocalServices::Settings();
  if (!settings) return std::nullopt;
  const auto& tokens = settings->attribution.purchaseTokens;
  const auto found = tokens.find(itemType);
  if (found == tokens.end()) return std::nullopt;
  return found->second;
}

void AttribAnalytics::AttribTrackPurchase(const PurchasedProduct& product) {
  const auto token = GetTokenEvent(product.itemType);
  auto* attribution = LocalServices::Attribution();
  // An empty token in the settings counts as no token, just like a missing entry.
  if (!token || token->empty() || !attribution) {
    Engine::Log::Error("Wrong token with product item type " + product.itemType);
    return;
  }
  try {
    attribution->TrackEvent({*token, product.localizedPrice, product.isoCurrencyCode, product.transactionId});
  } catch (const std::exception& e) {
    AnalyticManager::Instance()->LogDebugAnalytic(LogDebugType::EXCEPTION, "AttribTrackPurchase", "AttribAnalytics",
                                                  "LogPurchase", e.what());
  }
}
