/*
 * Forwards store calls to callbacks held in one function-local static, which is built on first use
 * and so does not depend on start-up order.
 */
#include "app/framework/Store/StoreFlows.h"

#include <utility>

namespace {
StoreFlows& Installed() {
  static StoreFlows flows;
  return flows;
}
}  // namespace

void InstallStoreFlows(StoreFlows flows) { Installed() = std::move(flows); }

void StoreOffer(const std::string& productId, double priceUsd) {
  if (Installed().offer) Installed().offer(productId, priceUsd);
}

std::string StorePriceText(const std::string& productId) {
  return Installed().priceText ? Installed().priceText(productId) : std::string();
}

void StorePurchase(const std::string& productId, std::function<void(bool success)> done) {
  if (Installed().purchase) return Installed().purchase(productId, std::move(done));
  // With no purchase flow the callback runs before this returns, so a caller must be ready for an
  // immediate answer.
  if (done) done(false);
}
