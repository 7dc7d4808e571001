/*
 * Fills a StoreFlows with functions over LocalServices::Store and installs it, looking the store
 * up anew at each call because it may be absent.
 */
#include "app/services/StoreFlowsBridge.h"

#include "app/framework/Store/StoreFlows.h"
#include "app/services/LocalServices.h"

void InstallLocalStoreFlows() {
  StoreFlows flows;
  flows.offer = [](const std::string& id, double priceUsd) {
    Services::StoreService* store = LocalServices::Store();
    // Adds only an unknown id, so a later offer at another price leaves the first product as it
    // is.
    if (store && !store->Find(id)) store->AddProduct({id, priceUsd, "USD", "$"});
  };
  flows.priceText = [](const std::string& id) {
    const Services::StoreService* store = LocalServices::Store();
    const Services::Product* product = store ? store->Find(id) : nullptr;
    return product ? product->PriceText() : std::string();
  };
  flows.purchase = [](const std::string& id, std::function<void(bool)> done) {
    Services::StoreService* store = LocalServices::Store();
    // Still answers the caller, so a purchase without a store ends as a failed one.
    if (!store) return done(false);
    store->Purchase(id, [done](const Services::PurchaseResult& result) {
      done(result.outcome == Services::PurchaseOutcome::Success);
    });
  };
  InstallStoreFlows(std::move(flows));
}
