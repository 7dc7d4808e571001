// The resource shop on the whole headless front end: what a purchase pays and grants, and what the
// shop leaves behind when it closes.
#include <algorithm>
#include <numeric>

#include "app/framework/Confirm/OutOfResourcePopup.h"
#include "app/framework/DataStore/AdDataManager.h"
#include "app/framework/Store/StoreFlows.h"
#include "app/menus/Mystery/MysteryPopups.h"
#include "app/menus/Shop/ShopConfirmPopups.h"
#include "app/menus/Shop/ShopManager.h"
#include "app/menus/Shop/ShopTable.h"
#include "tests/app/menus/MenuFixture.h"

namespace {

// A store whose completions arrive when the test says so.
class ShopTest : public MenuTest {
 public:
  // Swaps the store for one that charges nothing and waits on the test. The base SetUp runs first,
  // then the flows go in, before any test body can reach a purchase.
  void SetUp() override {
    MenuTest::SetUp();
    StoreFlows flows;
    flows.priceText = [](const std::string&) { return std::string("$1.00"); };
    // A purchase only records its product id and parks its callback, so a test can act between the
    // tap and the result by calling completion(true) or completion(false) itself. A second
    // purchase replaces the parked callback, while asked keeps both ids.
    flows.purchase = [this](const std::string& id, std::function<void(bool)> done) {
      asked.push_back(id);
      completion = std::move(done);
    };
    InstallStoreFlows(std::move(flows));
  }
  void TearDown() override {
    // The installed purchase lambda holds this fixture's pointer, so it has to be replaced before
    // the fixture is destroyed.
    InstallStoreFlows({});
    MenuTest::TearDown();
  }

  // Shows the popup and runs the game until it is the top one, so the reference returned is to a
  // popup that is already up.
  template <class P>
  P& Open(PUType type) {
    PopupManager::Instance()->ShowPopup<P>(type, ParentType::PU);
    Until([] { return Top<P>() != nullptr; });
    return *Top<P>();
  }
  // Sums the charges over every skill, so a test can check a random grant without knowing which
  // skills were drawn.
  int Charges() {
    return std::accumulate(Profile().UltiStat.begin(), Profile().UltiStat.end(), 0,
                           [](int sum, const UltiStat& s) { return sum + s.Amount; });
  }
  const ShopConfig& Table() { return *ShopTable(); }
  // Taps through the skill reward reveal as a player does; the names it laid out, sorted.
  std::vector<std::string> Revealed() {
    Until([] { return Top<ClaimRewardSkillPopup>() != nullptr; });
    ClaimRewardSkillPopup& reveal = *Top<ClaimRewardSkillPopup>();
    Until([&reveal] { return reveal.OrbReady; });
    Tap("OpenOrb");
    std::vector<std::string> names;
    while (true) {
      // After a card the reveal either takes another tap or offers its confirm button, so the wait
      // accepts both. The button is checked first, which ends the loop without tapping for a card
      // that isn't there.
      Until([&reveal] { return reveal.CanClick || reveal.BtnConfirm->blocksRaycasts; });
      if (reveal.BtnConfirm->blocksRaycasts) break;
      Tap("NextCard");
    }
    // Cards also holds slots this reward did not use, so only the active ones are named. They are
    // read before Confirm, while the reveal is still up.
    for (const ItemSkillReward* card : reveal.Cards)
      if (card->Object().ActiveSelf()) names.push_back(card->NameTxt->text);
    Shot("reveal-" + std::to_string(names.size()) + ".png");
    Tap("Confirm");
    // Sorted because callers compare which skills were shown, not the order they came in.
    std::sort(names.begin(), names.end());
    return names;
  }

  std::vector<std::string> asked;
  std::function<void(bool)> completion;
};

TEST_F(ShopTest, AStoreCompletionGrantsThePackThatWasBought) {
  StartAtTheMenu();
  auto& popup = Open<ConfirmPuchaseCoinPopup>(PUType::CONFIRM_COIN);
  const ItemGem& bought = Table().ItemGems.front();
  popup.CreateItemIap(bought);
  popup.BuyGem();
  ASSERT_EQ(asked, std::vector<std::string>{ProductId(bought.IAPType)});
  popup.CreateItemIap(Table().ItemGems.back());  // the popup shows another pack by the completion
  completion(true);
  // The grant follows the pack chosen when BuyGem was called, not the one on show at completion.
  // The profile starts without gems, so the balance equals the pack's amount.
  EXPECT_EQ(Profile().Gem, bought.amount);
  Until([] { return Top<ConfirmPuchaseCoinPopup>() == nullptr; });
}

TEST_F(ShopTest, AFailedStorePurchaseChangesNothingAndKeepsThePopup) {
  StartAtTheMenu();
  auto& popup = Open<ConfirmPuchaseCoinPopup>(PUType::CONFIRM_COIN);
  popup.CreateItemIap(Table().ItemGems.front());
  popup.BuyGem();
  completion(false);
  game->Frame();
  EXPECT_EQ(Profile().Gem, 0);
  // Compares addresses: the very same popup must still be on top, not a fresh one.
  EXPECT_EQ(Top<ConfirmPuchaseCoinPopup>(), &popup);
}

TEST_F(ShopTest, GemPacksPayAndGrantOrLeadToTheGemShortage) {
  StartAtTheMenu();
  // Holding exactly the price checks the boundary: a balance equal to the price is enough and ends
  // at 0.
  Profile().Gem = Table().ItemCoins.front().price;  // exactly the price
  const struct {
    // Each case carries the balances expected after it. The second repeats the first's numbers,
    // because a purchase refused for lack of gems must leave coins and stamina alone.
    const ItemCoin& Row;
    ShopResource Resource;
    int Gem, Coin, Stamina;
  } cases[] = {
      {Table().ItemCoins.front(), ShopResource::COIN, 0, 250 + Table().ItemCoins.front().amount, 300},
      // With the gems spent, the next pack pays nothing and opens the shortage popup instead.
      {Table().ItemStaminas.front(), ShopResource::STAMINA, 0, 250 + Table().ItemCoins.front().amount, 300},
  };
  for (const auto& c : cases) {
    auto& popup = Open<ConfirmPuchaseCoinPopup>(PUType::CONFIRM_COIN);
    popup.CreateItem(c.Row, c.Resource);
    popup.BuyCoin();
    EXPECT_EQ(Profile().Gem, c.Gem);
    EXPECT_EQ(Profile().Coin, c.Coin);
    EXPECT_EQ(Profile().Stamina, c.Stamina);
    // The confirm popup closes on success and on shortage alike, and the next pass opens it again.
    Until([] { return Top<ConfirmPuchaseCoinPopup>() == nullptr; });
  }
  Until([] { return Top<OutOfResourcePopup>() != nullptr; });
}

TEST_F(ShopTest, AStaminaPackGoesBeyondTheRefillLimit) {
  profile.Gem = 1000;
  profile.Stamina = 95;
  StartAtTheMenu();
  const int before = Profile().Stamina;  // after the start-up's refill
  auto& popup = Open<ConfirmPuchaseCoinPopup>(PUType::CONFIRM_COIN);
  const ItemCoin& row = Table().ItemStaminas.back();
  popup.CreateItem(row, ShopResource::STAMINA);
  popup.BuyCoin();
  // Proves the case is a real one: the sum passes 100, so a grant capped there would fail the next
  // check.
  EXPECT_GT(before + row.amount, 100);
  EXPECT_EQ(Profile().Stamina, before + row.amount);
  EXPECT_EQ(Profile().Gem, 1000 - row.price);
}

TEST_F(ShopTest, ASkillPackIsGrantedFirstAndTheRevealShowsExactlyWhatWasGranted) {
  profile.Gem = 500;
  StartAtTheMenu();
  const ItemSkill& row = Table().ItemSkills.back();
  auto& popup = Open<ConfirmPuchaseSkillPopup>(PUType::CONFIRM_SKILL);
  popup.CreateItem(row);
  for (int i = 0; i < 30; ++i) game->Frame();
  Shot("skill-confirm.png");
  const int before = Charges();
  // A copy, not a reference, since OnBuy changes the profile and the old amounts are needed for
  // the comparison.
  const std::vector<UltiStat> was = Profile().UltiStat;
  popup.OnBuy();
  // Paid and granted before the reveal has even opened.
  EXPECT_EQ(Top<ClaimRewardSkillPopup>(), nullptr);
  EXPECT_EQ(Profile().Gem, 500 - row.price);
  // The pack draws amountRandom skills and gives each of them amount charges; drawing 2 skills at
  // 3 charges would add 6.
  EXPECT_EQ(Charges(), before + row.amountRandom * row.amount);
  std::vector<std::string> granted;
  // Picks the skills whose charges rose by exactly one helping. A skill drawn twice would rise by
  // two, match nothing here and leave the count below short. The same index reads the profile's
  // entry and the catalogue's name.
  for (std::size_t i = 0; i < was.size(); ++i)
    if (Profile().UltiStat[i].Amount == was[i].Amount + row.amount)
      granted.push_back(GameManager::Instance()->SkillConfig.Skills[i].Name);
  ASSERT_EQ(static_cast<int>(granted.size()), row.amountRandom);  // distinct skills
  std::sort(granted.begin(), granted.end());
  EXPECT_EQ(Revealed(), granted);
  EXPECT_EQ(Charges(), before + row.amountRandom * row.amount);  // the reveal granted nothing more
}

TEST_F(ShopTest, ABundleRevealsItsSkillAndOneWithoutASkillGrantsItsItemsAndNoReveal) {
  StartAtTheMenu();
  const Bundle& starter = Table().Bundles.front();
  const int charges = Charges();
  // Calls the completion step directly, without popup or store, so only the granting is under
  // test.
  CompleteBundlePurchase(starter, true);
  const auto skill = std::ranges::find(starter.ItemBundles, ShopResource::SKILL, &ItemBundle::Resource);
  ASSERT_NE(skill, starter.ItemBundles.end());
  EXPECT_EQ(Charges(), charges + skill->amount);
  EXPECT_EQ(Revealed().size(), 1u);

  Bundle coinsOnly = starter;
  // Works on a copy, so the shared table keeps its skill item. The first item left over has to be
  // the coins, as the check below reads its amount.
  std::erase_if(coinsOnly.ItemBundles, [](const ItemBundle& i) { return i.Resource == ShopResource::SKILL; });
  const int coins = Profile().Coin;
  CompleteBundlePurchase(coinsOnly, true);
  EXPECT_EQ(Profile().Coin, coins + coinsOnly.ItemBundles.front().amount);
  EXPECT_EQ(Charges(), charges + skill->amount);
  // A reveal opens some frames after the grant, so its absence means something only once frames
  // have passed.
  for (int i = 0; i < 30; ++i) game->Frame();
  EXPECT_EQ(Top<ClaimRewardSkillPopup>(), nullptr);
}

TEST_F(ShopTest, ABundleThatCannotBeGrantedIsNotSold) {
  StartAtTheMenu();
  auto& popup = Open<ConfirmPuchaseBundlePopup>(PUType::CONFIRM_BUNDLE);
  popup.CreateItem(Table().Bundles.front());
  const std::vector<SkillContain> catalogue = GameManager::Instance()->SkillConfig.Skills;
  // With no skills in the catalogue, the bundle's skill item has nothing to draw from. The
  // catalogue is put back before the check, since the game manager is shared.
  GameManager::Instance()->SkillConfig.Skills.clear();
  popup.OnBuy();
  GameManager::Instance()->SkillConfig.Skills = catalogue;
  EXPECT_TRUE(asked.empty());  // the store was never asked: nothing paid
}

TEST_F(ShopTest, ClosingTheShopAnyWayLeavesNoCellsBehind) {
  StartAtTheMenu();
  const ShopConfig& t = Table();
  const int cells = static_cast<int>(t.ItemGems.size() + t.ItemCoins.size() + t.ItemStaminas.size() +
                                     t.ItemSkills.size() + t.Bundles.size()) +
                    1;  // the remove-ads offer
  Tap("Shop");
  Until([] { return Top<ShopManager>() != nullptr; });
  ShopManager* shop = Top<ShopManager>();
  EXPECT_EQ(shop->CellCount(), cells);
  ASSERT_TRUE(PopupManager::Instance()->CloseTopPU());  // the back action
  game->Frame();
  EXPECT_EQ(shop->CellCount(), 0);
  Tap("Shop");
  Until([] { return Top<ShopManager>() != nullptr; });
  // The count must be the same again, not doubled: a reopened shop builds its cells once.
  EXPECT_EQ(Top<ShopManager>()->CellCount(), cells);
  MainTabManager::Instance()->ShowOffUIMapMode();  // a screen switch
  Until([] { return Top<MapModeManager>() != nullptr; });
  EXPECT_EQ(shop->CellCount(), 0);
}

TEST_F(ShopTest, TheRemoveAdsOfferIsBoughtOnceAndThenShowsOwned) {
  StartAtTheMenu();
  Tap("Shop");
  Until([] { return Top<ShopManager>() != nullptr; });
  EffectClickButton* offer = nullptr;
  for (auto* button : Top<ShopManager>()->Content->Object().GetComponentsInChildren<EffectClickButton>())
    offer = button;  // the last cell of the run
  ASSERT_NE(offer, nullptr);
  offer->Click();
  ASSERT_EQ(asked, std::vector<std::string>{ProductId(IAPItemType::REMOVE_ADS)});
  // A failed purchase leaves the offer open, so the same button can be clicked again and parks a
  // new completion.
  completion(false);
  EXPECT_FALSE(AdDataManager::Instance()->DataModel().IsRemoveAds);
  EXPECT_TRUE(offer->interactable);
  offer->Click();
  completion(true);
  EXPECT_TRUE(AdDataManager::Instance()->DataModel().IsRemoveAds);
  EXPECT_FALSE(offer->interactable);
  // Reopened, the shop shows the offer owned.
  ASSERT_TRUE(PopupManager::Instance()->CloseTopPU());
  Tap("Shop");
  Until([] { return Top<ShopManager>() != nullptr; });
  // Searches the shop's texts afresh, because closing it removed the cells and the old button
  // pointer with them.
  bool owned = false;
  for (auto* text : Top<ShopManager>()->Content->Object().GetComponentsInChildren<Engine::Text>())
    owned = owned || text->text == "Owned";
  EXPECT_TRUE(owned);
}

TEST_F(ShopTest, TheShortagePopupLeadsToItsPackInTheShop) {
  StartAtTheMenu();
  auto& shortage = Open<OutOfResourcePopup>(PUType::OUT_OF_COIN);
  shortage.MoveToShop();
  Until([] { return Top<ShopManager>() != nullptr; });
  // Gives the scroll time to travel to the pack before its position is read.
  for (int i = 0; i < 60; ++i) game->Frame();
  ShopManager& shop = *Top<ShopManager>();
  // The scroll has come to the coins, and their toggle is lit.
  EXPECT_NEAR(shop.ScrollBar->NormalizedPosition().x, shop.ToggleContains[ShopManager::COINS].ValuePos, 0.01f);
  EXPECT_EQ(shop.CurrentPack(), ShopManager::COINS);
  EXPECT_TRUE(shop.ToggleContains[ShopManager::COINS].Toggle->IsOn());
}

}  // namespace

namespace {

TEST_F(ShopTest, ThePacksScrollByTheWheelAndByDraggingAndTheirToggleFollows) {
  StartAtTheMenu();
  Tap("Shop");
  Until([] { return Top<ShopManager>() != nullptr; });
  ShopManager& shop = *Top<ShopManager>();
  const Engine::Vector2 packs{640, 250};  // pixels, y up: over the cells
  Engine::Input::QueueWheel(-4, packs);   // towards the player: on along the run
  for (int i = 0; i < 5; ++i) game->Frame();
  const float wheeled = shop.ScrollBar->NormalizedPosition().x;
  EXPECT_GT(wheeled, 0);
  // A drag to the left pulls the later packs in.
  Engine::Input::QueueDown(0, packs);
  game->Frame();
  for (int i = 1; i <= 20; ++i) {
    // Each move is measured from the starting point, 40 pixels further per frame: 40 at the first,
    // 800 at the twentieth, where the release follows.
    Engine::Input::QueueMove(0, packs - Engine::Vector2{40.f * static_cast<float>(i), 0});
    game->Frame();
  }
  Engine::Input::QueueUp(0, packs - Engine::Vector2{800, 0});
  for (int i = 0; i < 60; ++i) game->Frame();
  EXPECT_GT(shop.ScrollBar->NormalizedPosition().x, wheeled);
  EXPECT_GT(shop.CurrentPack(), ShopManager::GEMS);
}

}  // namespace
