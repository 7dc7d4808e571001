#pragma once

#include <functional>
#include <string>

// The store purchase service as the layers beside the services see it: the services install the
// real one at start-up. Without it a price reads empty and every purchase completes as failed.
struct StoreFlows {
  // Lists a product at its price in dollars (the store answers the shown price text).
  std::function<void(const std::string& productId, double priceUsd)> offer;
  std::function<std::string(const std::string& productId)> priceText;  // empty when unknown
  // Runs done(success) once, after the player has chosen.
  std::function<void(const std::string& productId, std::function<void(bool success)> done)> purchase;
};

void InstallStoreFlows(StoreFlows flows);

void StoreOffer(const std::string& productId, double priceUsd);
std::string StorePriceText(const std::string& productId);
void StorePurchase(const std::string& productId, std::function<void(bool success)> done);
