// The confirmation of a new troop and the shortage popups, over real stores and the menu's manager.
#include <gtest/gtest.h>

#include "app/framework/Confirm/ConfirmPopup.h"
#include "app/framework/Confirm/ConfirmPopups.h"
#include "app/framework/Confirm/OutOfResourcePopup.h"
#include "app/framework/Popup/PopupManager.h"
#include "platform/engine/Assets.h"
#include "tests/app/framework/PopupLayers.h"
#include "tests/app/framework/StoresOnScreen.h"

namespace {

// A stand-in for the resource shop: a popup that scrolls to packs.
class ShopStandIn : public ScalePopup, public PackScroller {
 public:
  // Keeps each index in order, so a test can check both which pack was asked for and that it was
  // asked for once.
  void MoveToPack(int index) override { packs.push_back(index); }
  std::vector<int> packs;
};

constexpr const char* kShopAddress = "popups/test/Shop";

class ConfirmPopupsTest : public StoresOnScreen {
 protected:
  void SetUp() override {
    StoresOnScreen::SetUp();
    RegisterConfirmPopups();
    Engine::Assets::RegisterTemplate(kShopAddress, [](Engine::GameObject& root) {
      root.AddComponent<Engine::RectTransform>();
      root.AddComponent<Engine::CanvasGroup>();
      root.AddComponent<ShopStandIn>();
    });
    manager = &game->GetWorld().CreateObject("Popups").AddComponent<PopupManager>();
    Attach(*manager, BuildLayers(game->GetWorld()));
    // This assignment replaces the whole list, so the shop's row has to be added after it.
    manager->puConfigs.configs = ConfirmPopupRows();
    manager->puConfigs.configs.push_back({PUType::SHOP, kShopAddress, 9});
  }
  // Runs frames until the popup's task is done and returns its result. P has to be the popup class
  // that the type's configured address builds.
  template <class P>
  P* Open(PUType type) {
    auto shown = manager->ShowPopup<P>(type, ParentType::PU);
    FramesUntil([&] { return shown.IsDone(); });
    return shown.Result();
  }

  PopupManager* manager = nullptr;
};

TEST_F(ConfirmPopupsTest, ANewTroopIsBoughtAndFillsTheChosenEmptySlot) {
  // -1 marks an empty deck slot.
  profile->DataModel().Deck[2] = -1;
  // The popup takes its troop and deck slot from these statics, so both must be set before it
  // opens. They outlive a test, which is why each purchase test sets them again.
  ConfirmPopup::TroopIndexChooses = 3;
  ConfirmPopup::ConstructIndexChooses = 2;
  ConfirmPopup* popup = Open<ConfirmPopup>(PUType::CONFIRM);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(profile->DataModel().TroopStats[3].IsPurchase);
  EXPECT_EQ(profile->DataModel().Deck[2], 3);
  EXPECT_FALSE(popup->NameTroopTxt->text.empty());
  Frames(60);
  EXPECT_EQ(popup->Right->alpha, 1) << "the name and the stats have slid in";
  // The troop's model, not its card, stands on the stage where its table's confirmation values say.
  const TroopPassive& look = tables.TroopNameConfig.TroopInfos[3].TroopPassives[0];
  ASSERT_TRUE(popup->UI->Object().ActiveInHierarchy());
  ASSERT_NE(popup->UI->sprite, nullptr);
  // The portrait's address is the model's with "views/" cut off: "views/troops/x" would give
  // "art/portraits/troops/x.png".
  EXPECT_EQ(popup->Model->SheetAddress(), "art/portraits/" + look.models.substr(std::string("views/").size()) + ".png");
  const auto& rect = *popup->Model->GetComponent<Engine::RectTransform>();
  EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2{look.PosModelConfirm.x, look.PosModelConfirm.y}));
  EXPECT_LE(rect.sizeDelta.x, look.SizeConfirm.x + 0.01f);
  EXPECT_LE(rect.sizeDelta.y, look.SizeConfirm.y + 0.01f);
  // Together with the two upper bounds this describes a fit inside the box: neither side is larger
  // than SizeConfirm and at least one matches it within 0.01.
  EXPECT_TRUE(std::abs(rect.sizeDelta.x - look.SizeConfirm.x) < 0.01f ||
              std::abs(rect.sizeDelta.y - look.SizeConfirm.y) < 0.01f);
}

TEST_F(ConfirmPopupsTest, AModelThatCannotLoadKeepsThePurchaseAndShowsNothing) {
  tables.TroopNameConfig.TroopInfos[2].TroopPassives[0].models = "views/troops/missing";
  // Hands the edited tables to the state before the popup opens.
  state->SetTables(tables);
  profile->DataModel().Deck[2] = -1;
  ConfirmPopup::TroopIndexChooses = 2;
  ConfirmPopup::ConstructIndexChooses = 2;
  ConfirmPopup* popup = Open<ConfirmPopup>(PUType::CONFIRM);
  // The popup object is returned even though its model fails, so a non-null result alone does not
  // mean it was shown; isNowActive tells.
  ASSERT_NE(popup, nullptr);
  Frames(30);
  EXPECT_TRUE(profile->DataModel().TroopStats[2].IsPurchase);
  // The purchase stands, but the chosen slot is not filled when the model cannot load.
  EXPECT_EQ(profile->DataModel().Deck[2], -1);
  EXPECT_FALSE(popup->isNowActive) << "never shown";
}

TEST_F(ConfirmPopupsTest, ASlotHoldingAnotherTroopKeepsIt) {
  // Troop 0 is a real troop, so this slot counts as taken; only a negative entry such as -1 stands
  // for empty.
  profile->DataModel().Deck[1] = 0;
  ConfirmPopup::TroopIndexChooses = 4;
  ConfirmPopup::ConstructIndexChooses = 1;
  Open<ConfirmPopup>(PUType::CONFIRM);
  EXPECT_TRUE(profile->DataModel().TroopStats[4].IsPurchase);
  EXPECT_EQ(profile->DataModel().Deck[1], 0);
}

// The shop is opened first and the shortage above it. MoveToShop() then has to close the shortage
// and reuse the shop underneath.
TEST_F(ConfirmPopupsTest, AShortageOverTheShopScrollsItWithoutASecondShop) {
  ShopStandIn* shop = Open<ShopStandIn>(PUType::SHOP);
  ASSERT_NE(shop, nullptr);
  OutOfResourcePopup* shortage = Open<OutOfResourcePopup>(PUType::OUT_OF_GEM);
  ASSERT_NE(shortage, nullptr);
  shortage->MoveToShop();
  Frames(5);
  // A single entry shows that the shop was scrolled once, to the shortage's own pack.
  EXPECT_EQ(shop->packs, std::vector<int>{shortage->indexGem});
  EXPECT_EQ(manager->Top(), shop);
  // Only the first shop is left: the shortage has closed and no other shop was opened.
  EXPECT_EQ(manager->activePUs.size(), 1u);
}

TEST_F(ConfirmPopupsTest, AShortageElsewhereOpensTheShopAtItsPack) {
  OutOfResourcePopup* shortage = Open<OutOfResourcePopup>(PUType::OUT_OF_STAMINA);
  ASSERT_NE(shortage, nullptr);
  // Read before MoveToShop(), so the comparison at the end does not depend on the shortage popup
  // still existing.
  const int pack = shortage->indexGem;
  shortage->MoveToShop();
  // No shop exists yet, so the test waits for one to reach the top instead of running a fixed
  // number of frames.
  FramesUntil([&] { return manager->GetPUTop<ShopStandIn>() != nullptr; });
  ShopStandIn* shop = manager->GetPUTop<ShopStandIn>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->packs, std::vector<int>{pack});
}

}  // namespace
