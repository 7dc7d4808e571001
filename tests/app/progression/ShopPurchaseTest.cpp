// The shop's purchase rules and its table: what each pack grants, the skill packs' distinct draw,
// bundles with and without a skill, and a broken table named where it breaks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/progression/ShopPurchase.h"
#include "content/loader/tables/TableError.h"

namespace {

using namespace Progression;

// Checks what a purchase would grant, then the loading of the shop table. The rule tests draw from
// a catalogue of six skills with a generator that returns its lower bound, so results are
// repeatable; a plan carries either a grant or an error text. The table tests write a JSON file
// into a temporary folder and load it through a path resolver, expecting an exception whose text
// leads to the broken place. Grants hold pointers to catalogue skills, so the catalogue has to
// outlive the plan.
SkillContain Skill(const char* name, SkillType type) {
  SkillContain s;
  s.Name = name;
  s.Type = type;
  return s;
}

// The cases rely on these numbers: three attack skills, two buffs and one support skill. Attack
// and buff together give exactly five candidates, support just one.
SkillConfig Catalogue() {
  SkillConfig c;
  c.Skills = {Skill("Drums", SkillType::BUFF),   Skill("March", SkillType::BUFF),  Skill("Rush", SkillType::SUPPORT),
              Skill("Storm", SkillType::ATTACK), Skill("Fire", SkillType::ATTACK), Skill("Quake", SkillType::ATTACK)};
  c.RateRandomSkill = {{{100, 0, 0}, {100, 0, 0}}};
  c.RateRDType = {SkillType::ATTACK, SkillType::BUFF, SkillType::SUPPORT};
  c.RateRDRarity = {SkillRarity::COMMON, SkillRarity::EPIC, SkillRarity::LEGENDARY};
  return c;
}

// Always the first of what is left: the draw must still answer distinct skills.
int First(int min, int) { return min; }

// The five-skill case is accepted here, although the table loader refuses a pack of five: the
// reveal's limit is checked on loading and not by the draw.
TEST(ShopPurchase, ASkillPackDrawsDistinctSkillsFromItsTypes) {
  const SkillConfig catalogue = Catalogue();
  const struct {
    std::vector<SkillType> Types;
    int Draws;
    bool Sold;
  } cases[] = {
      {{SkillType::ATTACK, SkillType::ATTACK}, 3, true},  // a type listed twice still gives 3 distinct skills
      {{SkillType::ATTACK, SkillType::BUFF}, 5, true},
      {{SkillType::SUPPORT}, 2, false},  // fewer candidates than draws: not sold
  };
  for (const auto& c : cases) {
    ItemSkill row;
    row.Types = c.Types;
    row.amountRandom = c.Draws;
    row.amount = 4;
    const PlannedGrant plan = DrawSkillPack(catalogue, row, First);
    EXPECT_EQ(plan.Error.empty(), c.Sold);
    if (!c.Sold) {
      // A refused pack must not carry a partial grant, not even the one skill that was available.
      EXPECT_TRUE(plan.Grant.Skills.empty());
      continue;
    }
    // The set drops repeated pointers, so its size equals the number of draws only if all drawn
    // skills differ.
    EXPECT_EQ(std::set<const SkillContain*>(plan.Grant.Skills.begin(), plan.Grant.Skills.end()).size(),
              static_cast<std::size_t>(c.Draws));
    // The charges come from the row's amount and do not depend on how many skills were drawn.
    EXPECT_EQ(plan.Grant.SkillCharges, 4);
  }
}

// The row holds only an amount; the resource passed beside it decides which field of the grant
// receives it, and the other stays 0.
TEST(ShopPurchase, CoinAndStaminaPacksGrantWhatTheirResourceNames) {
  ItemCoin row;
  row.amount = 60;
  EXPECT_EQ(GrantOfPack(row, ShopResource::COIN).Coin, 60);
  EXPECT_EQ(GrantOfPack(row, ShopResource::COIN).Stamina, 0);
  EXPECT_EQ(GrantOfPack(row, ShopResource::STAMINA).Stamina, 60);
  EXPECT_EQ(GrantOfPack(row, ShopResource::STAMINA).Coin, 0);
  EXPECT_EQ(GrantOfPack(row, ShopResource::GEM).Gem, 0);  // only pays
}

ItemBundle Item(ShopResource resource, int amount) {
  ItemBundle i;
  i.Resource = resource;
  i.amount = amount;
  return i;
}

TEST(ShopPurchase, ABundleSumsItsItemsWithOrWithoutASkill) {
  Bundle bundle;
  bundle.ItemBundles = {Item(ShopResource::COIN, 100), Item(ShopResource::COIN, 50), Item(ShopResource::GEM, 7)};
  PlannedGrant plan = GrantOfBundle(Catalogue(), bundle, {}, First);
  EXPECT_TRUE(plan.Error.empty());
  // Items of the same resource add up: 100 + 50.
  EXPECT_EQ(plan.Grant.Coin, 150);
  EXPECT_EQ(plan.Grant.Gem, 7);
  EXPECT_TRUE(plan.Grant.Skills.empty());

  // The same bundle gains a skill item, so the second plan shows that one drawn skill is added and
  // that the item's amount becomes its charges.
  bundle.ItemBundles.push_back(Item(ShopResource::SKILL, 3));
  plan = GrantOfBundle(Catalogue(), bundle, {}, First);
  ASSERT_EQ(plan.Grant.Skills.size(), 1u);
  EXPECT_EQ(plan.Grant.SkillCharges, 3);
  EXPECT_FALSE(BundleRefusal(SkillConfig{}, bundle).empty());  // no skill to draw: not sold
}

MenuTables::Resolve Shipped() { return MenuTables::Under(std::string(FORTLINE_SOURCE_DIR) + "/content"); }

// Gives each test an empty table folder of its own and removes it afterwards. The process id in
// the name keeps test processes that run at the same time out of each other's files.
class ShopTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("fortline-shop-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "tables");
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // The resolver captures the fixture by pointer, so it must not be used after the test has ended.
  MenuTables::Resolve Here() const {
    return [this](const std::string& relative) { return (dir / relative).string(); };
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the loader opens the file.
  void Write(const std::string& text) const { std::ofstream(dir / "tables/ShopConfig.json") << text; }
  std::filesystem::path dir;
};

TEST_F(ShopTableTest, TheAuthoredTableLoads) {
  const ShopConfig shop = LoadShopConfig(Shipped(), MenuTables::Load(Shipped()).SkillConfig);
  EXPECT_FALSE(shop.ItemGems.empty());
  EXPECT_NE(shop.GetBundleByType(BundleType::LEGEND), nullptr);
}

TEST_F(ShopTableTest, ABrokenTableNamesItsRowAndReason) {
  // The shared start of the first two cases, complete but for the skill packs, so that the pack is
  // what stops the load. The first pack wants 2 skills from the single support skill; the second
  // has six candidates for 5 draws and fails only on the reveal's limit of 4. The third case
  // leaves this part out because its empty product list is the fault.
  const std::string products = R"("Products": [{"IAPType": "REMOVE_ADS", "PriceUsd": 2.99}], "ItemGems": [],
    "ItemCoins": [], "ItemStaminas": [], "Bundles": [], )";
  const struct {
    std::string Json;
    std::string Names;
  } cases[] = {
      {"{" + products + R"("ItemSkills": [{"NameItem": "Pack", "Icon": null, "IconSecond": null,
        "SkillType": ["SUPPORT"], "amount": 1, "amountTxt": "", "price": 5, "priceTxt": "5", "amountRandom": 2,
        "IndexEffect": 0}]})",
       "ItemSkills[0]: draws 2 skills from 1 candidates"},
      {"{" + products + R"("ItemSkills": [{"NameItem": "Pack", "Icon": null, "IconSecond": null,
        "SkillType": ["ATTACK", "BUFF", "SUPPORT"], "amount": 1, "amountTxt": "", "price": 5, "priceTxt": "5",
        "amountRandom": 5, "IndexEffect": 0}]})",
       "ItemSkills[0]: draws 5 skills, more than the reveal's 4"},
      {R"({"Products": [], "ItemGems": [], "ItemCoins": [], "ItemStaminas": [], "Bundles": [], "ItemSkills": []})",
       "remove-ads offer"},
  };
  for (const auto& c : cases) {
    Write(c.Json);
    try {
      LoadShopConfig(Here(), Catalogue());
      // Without this a table that loads would pass the case unnoticed, since the checks stand in
      // the catch block.
      ADD_FAILURE() << "loaded: " << c.Names;
    } catch (const TableError& e) {
      EXPECT_NE(std::string(e.what()).find("ShopConfig.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.Names), std::string::npos) << e.what();
    }
  }
}

}  // namespace
