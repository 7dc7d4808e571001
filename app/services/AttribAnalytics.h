#pragma once

#include <optional>
#include <string>

#include "app/framework/Singleton.h"

// A completed store purchase, as the purchase flow hands it over.
struct PurchasedProduct {
  std::string productId;
  std::string itemType;  // the store item kind's name, "Bag_of_Gem"
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  std::string transactionId;
};

// Starts attribution with the app token of the settings and reports the
// revenue of completed purchases under the token of their item kind.
class AttribAnalytics : public Singleton<AttribAnalytics> {
 public:
  void InitAttrib();
  void AttribTrackPurchase(const PurchasedProduct& product);
  // The event token of an item kind, from the settings; none when it has none.
  static std::optional<std::string> GetTokenEvent(const std::string& itemType);

 protected:
  void OnCreate() override;
};
