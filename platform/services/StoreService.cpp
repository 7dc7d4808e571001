/*
 * Keeps the product list and runs purchases through a confirmation callback. Purchase first checks
 * the product and the presenter, then lets the player's answer decide the result that reaches
 * done. An early failure calls done before Purchase returns, so callers must cope with both
 * timings.
 */
#include "platform/services/StoreService.h"

#include <chrono>
#include <cstdio>

#include "platform/engine/Log.h"

namespace Services {

std::string Product::PriceText() const {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", price);
  // With no symbol the code and a space lead: 0.99 shows as "USD 0.99".
  return currencySymbol.empty() ? currencyCode + " " + buffer : currencySymbol + buffer;
}

StoreService::StoreService(bool purchasesFail) : purchasesFail_(purchasesFail) {}

// Growing the vector can move the products, so a pointer from Find must not be kept across this
// call.
void StoreService::AddProduct(Product product) { products_.push_back(std::move(product)); }

const Product* StoreService::Find(const std::string& id) const {
  for (const auto& p : products_) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

void StoreService::SetConfirmationPresenter(ConfirmationPresenter presenter) { presenter_ = std::move(presenter); }

void StoreService::Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> done) {
  // Captures copies because the answer can arrive after Purchase has returned and its reference
  // parameter is gone.
  const auto fail = [productId, done](PurchaseOutcome outcome, std::string why) {
    Engine::Log::Warning("store: purchase of " + productId + " did not complete: " + why);
    done({outcome, productId, "", std::move(why)});
  };
  const Product* product = Find(productId);
  if (!product) return fail(PurchaseOutcome::Failed, "unknown product");
  if (!presenter_) return fail(PurchaseOutcome::Failed, "no confirmation screen to ask the player on");
  presenter_(*product, [this, productId, done, fail](bool confirmed) {
    if (!confirmed) return fail(PurchaseOutcome::Cancelled, "cancelled by the player");
    if (purchasesFail_) return fail(PurchaseOutcome::Failed, "purchases fail by setting (local stand-in)");
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The counter keeps two purchases within the same second apart.
    const std::string transaction = "local-" +
                                    std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count()) +
                                    "-" + std::to_string(++transactions_);
    Engine::Log::Info("store: " + productId + " bought locally (no money is charged), transaction " + transaction);
    done({PurchaseOutcome::Success, productId, transaction, ""});
  });
}

}  // namespace Services
