// The local services' own screens: the ad break and the store confirmation.
#include <filesystem>

#include "app/services/AdBreakScreen.h"
#include "app/services/StoreConfirmation.h"
#include "platform/engine/ui/Button.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

class LocalScreensTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    std::string error;
    ASSERT_TRUE(game->Open(error)) << error;
  }
  // Searches the children of every root object for an exact name. It returns null when there is no
  // match, which the tests also use to check that a screen has gone.
  Engine::Button* FindButton(const std::string& name) {
    for (auto* root : game->GetWorld().RootObjects()) {
      for (auto* button : root->GetComponentsInChildren<Engine::Button>()) {
        if (button->Object().name == name) return button;
      }
    }
    return nullptr;
  }
  // Saves the current picture under the build folder for people to look at. Only the saving is
  // checked; the image isn't compared with anything.
  std::string Shot(const std::string& name) {
    const auto dir = std::filesystem::path(FORTLINE_BINARY_DIR) / "shots" / "services";
    std::filesystem::create_directories(dir);
    const auto path = (dir / name).string();
    EXPECT_TRUE(game->SaveScreenshot(path));
    return path;
  }
  // Matches part of a text, so the checks don't depend on the whole wording of a label.
  bool Said(const std::string& text) {
    for (auto* root : game->GetWorld().RootObjects()) {
      for (auto* t : root->GetComponentsInChildren<Engine::Text>()) {
        if (t->text.find(text) != std::string::npos) return true;
      }
    }
    return false;
  }
};

}  // namespace

TEST_F(LocalScreensTest, AdBreakSaysItIsAStandInAndRewardsOnlyARunToTheEnd) {
  Settings();
  Start<>();
  // The first pass lets the break run out, the second skips it.
  for (const bool skip : {false, true}) {
    // Empty until the screen reports, which keeps "not finished yet" apart from "skipped".
    std::optional<bool> ranToEnd;
    ShowAdBreakScreen(Services::AdFormat::Rewarded, [&](bool r) { ranToEnd = r; });
    Frames(2);
    EXPECT_TRUE(Said("local stand-in"));
    EXPECT_TRUE(Said("nothing leaves this machine"));
    if (!skip) Shot("ad_break.png");
    if (skip) FindButton("Skip (no reward)")->Click();
    FramesUntil([&] { return ranToEnd.has_value(); });
    // The callback's value is true only for the pass that wasn't skipped.
    EXPECT_EQ(*ranToEnd, !skip);
    Frames(1);
    EXPECT_FALSE(FindButton("Skip (no reward)"));  // the screen closed
  }
}

TEST_F(LocalScreensTest, StorePurchaseConfirmedCancelledOrFailed) {
  struct Case {
    const char* store;
    const char* button;
    Services::PurchaseOutcome outcome;
  };
  // The purchaseFails setting decides what Buy leads to, while Cancel gives its own outcome.
  const Case cases[] = {{R"({"purchaseFails":false})", "Buy", Services::PurchaseOutcome::Success},
                        {R"({"purchaseFails":false})", "Cancel", Services::PurchaseOutcome::Cancelled},
                        {R"({"purchaseFails":true})", "Buy", Services::PurchaseOutcome::Failed}};
  // One picture is enough, since all three cases show the same product and price.
  bool shot = false;
  for (const auto& c : cases) {
    Settings(c.store);
    // The services are started anew for each case, after its settings are written, and their
    // object is kept so that it can be destroyed at the end of the pass.
    auto& managers = Start<>();
    auto* store = LocalServices::Store();
    store->AddProduct({"Bag of gems", 4.99, "USD", "$"});
    std::optional<Services::PurchaseResult> result;
    store->Purchase("Bag of gems", [&](const Services::PurchaseResult& r) { result = r; });
    Frames(2);
    EXPECT_TRUE(Said("no money is charged"));
    // The symbol and the price from the product above, joined.
    EXPECT_TRUE(Said("$4.99"));
    if (!shot) Shot("store_confirmation.png");
    shot = true;
    // Opening the confirmation must not settle the purchase; only a button may do that.
    EXPECT_FALSE(result);
    FindButton(c.button)->Click();
    // No frame runs between the click and this check, so the button has to deliver the result
    // directly.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, c.outcome) << c.button << " " << c.store;
    Frames(1);
    EXPECT_FALSE(FindButton("Buy"));
    // Removes this case's services, and the frame after it lets the removal finish before the next
    // case starts its own.
    game->GetWorld().Destroy(managers);
    Frames(1);
  }
}
