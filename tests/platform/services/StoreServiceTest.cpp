/*
 * Checks price texts and the purchase flow. Purchase() passes the product and an answer function
 * to the presenter, and the result follows when that function is called; an unknown product fails
 * without asking.
 */
#include "platform/services/StoreService.h"

#include <gtest/gtest.h>

using namespace Services;

TEST(StoreServiceTest, PriceText) {
  // A symbol goes directly before the amount; without one, the currency code and a space do.
  // Amounts get two decimals, so 4.5 becomes 4.50.
  EXPECT_EQ((Product{"gems", 0.99, "USD", "$"}.PriceText()), "$0.99");
  EXPECT_EQ((Product{"gems", 4.5, "EUR", ""}.PriceText()), "EUR 4.50");
}

TEST(StoreServiceTest, PurchaseConfirmedCancelledOrFailed) {
  struct Case {
    bool purchasesFail;
    bool asked;  // the product has a confirmation to answer
    std::string product;
    bool confirmed;
    PurchaseOutcome outcome;
  };
  const Case cases[] = {{false, true, "gems", true, PurchaseOutcome::Success},
                        {false, true, "gems", false, PurchaseOutcome::Cancelled},
                        {true, true, "gems", true, PurchaseOutcome::Failed},
                        {false, false, "nothing", true, PurchaseOutcome::Failed}};
  for (const auto& c : cases) {
    StoreService store(c.purchasesFail);
    store.AddProduct({"gems", 0.99, "USD", "$"});
    std::string shown;
    std::function<void(bool)> answer;
    // Stores the answer function instead of calling it, so the state between question and answer
    // can be checked.
    store.SetConfirmationPresenter([&](const Product& p, std::function<void(bool)> a) {
      shown = p.PriceText();
      answer = std::move(a);
    });
    std::optional<PurchaseResult> result;
    store.Purchase(c.product, [&](const PurchaseResult& r) { result = r; });
    EXPECT_EQ(answer != nullptr, c.asked);
    if (answer) {
      EXPECT_EQ(shown, "$0.99");
      EXPECT_FALSE(result);  // nothing completes before the player answers
      answer(c.confirmed);
    }
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, c.outcome);
    // A transaction id comes with success alone, an error text with failure and cancellation.
    EXPECT_EQ(result->transactionId.empty(), c.outcome != PurchaseOutcome::Success);
    EXPECT_EQ(result->error.empty(), c.outcome == PurchaseOutcome::Success);
  }
}
