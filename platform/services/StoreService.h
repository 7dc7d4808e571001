#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Services {

struct Product {
  std::string id;
  double price = 0;            // in the currency's main unit
  std::string currencyCode;    // ISO code, "USD"
  std::string currencySymbol;  // "$"
  // The price as the shop shows it: "$0.99".
  std::string PriceText() const;
};

enum class PurchaseOutcome { Success, Cancelled, Failed };

struct PurchaseResult {
  PurchaseOutcome outcome = PurchaseOutcome::Failed;
  std::string productId;
  std::string transactionId;  // set on success
  std::string error;          // set otherwise
};

// Opens the local confirmation for a product on the main thread; answer(confirmed) once the player chose.
using ConfirmationPresenter = std::function<void(const Product&, std::function<void(bool confirmed)> answer)>;

// The local store stand-in: a purchase asks the player on a local
// confirmation that says no money is charged, then completes on the main thread.
class StoreService {
 public:
  explicit StoreService(bool purchasesFail);

  void AddProduct(Product product);
  const Product* Find(const std::string& id) const;
  void SetConfirmationPresenter(ConfirmationPresenter presenter);
  void Purchase(const std::string& productId, std::function<void(const PurchaseResult&)> done);

 private:
  bool purchasesFail_;
  std::vector<Product> products_;
  ConfirmationPresenter presenter_;
  int transactions_ = 0;
};

}  // namespace Services
