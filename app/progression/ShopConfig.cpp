/*
 * Turns the shop's JSON table into a checked ShopConfig and maps products between the enum, the
 * table's names and the store's ids. LoadShopConfig reads the Products section first, because gem
 * packs, bundles and the remove-ads offer are then checked against that list for a price. The row
 * readers pull fields through one TableFile and report a bad value with the path of its row. A
 * failure throws, so a caller gets either a complete config or none.
 */
#include "app/progression/ShopConfig.h"

#include "content/loader/tables/TableFile.h"

namespace {

using json = nlohmann::json;

// One product under its three names. Product goes from the table's name to the enum value,
// ProductId from the enum value to the store's id.
struct ProductName {
  IAPItemType Type;
  const char* Name;  // as the table writes it
  const char* Id;    // as the store knows it
};

// A product needs a row here to be readable from the table and to have a store id of its own. Name
// and Id are spelled independently: "Stater_Bunder" goes with "fortline.bundle.starter", so
// neither can be derived from the other.
constexpr ProductName kProducts[] = {
    {IAPItemType::REMOVE_ADS, "REMOVE_ADS", "fortline.remove_ads"},
    {IAPItemType::Small_Stack_of_Gem, "Small_Stack_of_Gem", "fortline.gems.small_stack"},
    {IAPItemType::Bag_of_Gem, "Bag_of_Gem", "fortline.gems.bag"},
    {IAPItemType::Big_Bag_of_Gem, "Big_Bag_of_Gem", "fortline.gems.big_bag"},
    {IAPItemType::Treasure_of_Gem, "Treasure_of_Gem", "fortline.gems.treasure"},
    {IAPItemType::Big_Treasure_of_Gem, "Big_Treasure_of_Gem", "fortline.gems.big_treasure"},
    {IAPItemType::Mountain_of_Gem, "Mountain_of_Gem", "fortline.gems.mountain"},
    {IAPItemType::Stater_Bunder, "Stater_Bunder", "fortline.bundle.starter"},
    {IAPItemType::Epic_Bundle, "Epic_Bundle", "fortline.bundle.epic"},
    {IAPItemType::Legendary_Bundle, "Legendary_Bundle", "fortline.bundle.legendary"},
};

// The match is exact, case included. Fail throws, which is why no value is returned after the
// loop.
IAPItemType Product(const TableFile& f, const json& row, const std::string& where) {
  const std::string name = f.Text(row, "IAPType");
  for (const ProductName& p : kProducts) {
    if (name == p.Name) return p.Type;
  }
  f.Fail(where + ": IAPType: unknown product " + name);
}

// Maps a text field to an enum value through the pairs the caller lists. E cannot be deduced from
// a nested braced list, so callers have to write it, as in Named<BundleType>.
template <class E>
E Named(const TableFile& f, const json& row, const char* key, std::initializer_list<std::pair<const char*, E>> names,
        const std::string& where) {
  const std::string name = f.Text(row, key);
  for (const auto& [text, value] : names) {
    if (name == text) return value;
  }
  f.Fail(where + ": " + key + ": unknown value " + name);
}

// The row's path for error texts, counted from 0: At("Bundles", 2) gives "Bundles[2]".
std::string At(const char* list, std::size_t row) { return std::string(list) + "[" + std::to_string(row) + "]"; }

// Fills the part every shop item shares. It takes the base by reference, so the readers call it on
// their own derived row first and then add the remaining fields.
void ReadInfo(const TableFile& f, const json& row, ItemInfo& info) {
  info.NameItem = f.Text(row, "NameItem");
  info.Icon = f.Address(row, "Icon");
}

// A coin or stamina pack: something granted for a price.
std::vector<ItemCoin> ReadCoinRows(const TableFile& f, const char* list) {
  std::vector<ItemCoin> rows;
  for (const json& row : f.Array(f.Root(), list)) {
    ItemCoin c;
    ReadInfo(f, row, c);
    c.amount = f.Int(row, "amount", 1);
    c.amountTxt = f.Text(row, "amountTxt");
    c.price = f.Int(row, "price", 1);
    c.priceTxt = f.Text(row, "priceTxt");
    rows.push_back(std::move(c));
  }
  return rows;
}

// Beyond reading the fields, this proves the pack can be drawn: amountRandom must fit both the
// reveal's card limit and the number of skills behind the listed types.
ItemSkill ReadSkillRow(const TableFile& f, const json& row, const SkillConfig& skills, const std::string& where) {
  ItemSkill s;
  ReadInfo(f, row, s);
  s.IconSecond = f.Address(row, "IconSecond");
  std::size_t candidates = 0;
  for (const json& type : f.Array(row, "SkillType")) {
    SkillType t{};
    // The is_string test has to come first: get<std::string> on another JSON type would throw the
    // JSON library's own error, which does not name the row.
    if (!type.is_string() || !ParseSkillType(type.get<std::string>(), t)) f.Fail(where + ": SkillType: unknown type");
    s.Types.push_back(t);
    // Adds the catalogue skills of this type. Types holding 2 and 1 skills give 3 candidates, so
    // an amountRandom of 4 passes the reveal's limit but fails the second check below.
    for (const SkillContain& skill : skills.Skills) candidates += skill.Type == t ? 1 : 0;
  }
  s.amount = f.Int(row, "amount", 1);
  s.amountTxt = f.Text(row, "amountTxt");
  s.price = f.Int(row, "price", 1);
  s.priceTxt = f.Text(row, "priceTxt");
  s.amountRandom = f.Int(row, "amountRandom", 1);
  s.IndexEffect = f.Int(row, "IndexEffect", 0);
  if (s.amountRandom > kMostSkillsRevealed)
    f.Fail(where + ": draws " + std::to_string(s.amountRandom) + " skills, more than the reveal's " +
           std::to_string(kMostSkillsRevealed));
  if (static_cast<std::size_t>(s.amountRandom) > candidates)
    f.Fail(where + ": draws " + std::to_string(s.amountRandom) + " skills from " + std::to_string(candidates) +
           " candidates");
  return s;
}

Bundle ReadBundle(const TableFile& f, const json& row, const std::string& where) {
  Bundle b;
  b.NameBundle = f.Text(row, "NameBundle");
  b.IAPType = Product(f, row, where);
  b.Type = Named<BundleType>(
      f, row, "BundleType",
      {{"STARTER", BundleType::STARTER}, {"EPIC", BundleType::EPIC}, {"LEGEND", BundleType::LEGEND}}, where);
  for (const json& item : f.Array(row, "ItemBundles")) {
    // The number of items read so far is the index of the current one, so the path is built before
    // the push: the third item of the second bundle is "Bundles[1].ItemBundles[2]".
    const std::string at = where + ".ItemBundles[" + std::to_string(b.ItemBundles.size()) + "]";
    ItemBundle i;
    ReadInfo(f, item, i);
    i.Resource = Named<ShopResource>(f, item, "Resource",
                                     {{"COIN", ShopResource::COIN},
                                      {"GEM", ShopResource::GEM},
                                      {"STAMINA", ShopResource::STAMINA},
                                      {"SKILL", ShopResource::SKILL}},
                                     at);
    i.ResourceTxt = f.Text(item, "ResourceTxt");
    i.amount = f.Int(item, "amount", 1);
    i.amountTxt = f.Text(item, "amountTxt");
    i.AmountShopTxt = f.Text(item, "AmountShopTxt");
    b.ItemBundles.push_back(std::move(i));
  }
  return b;
}

}  // namespace

// A value without a row in kProducts gets the fallback id instead of an error, so this can also be
// used while building an error text.
std::string ProductId(IAPItemType type) {
  for (const ProductName& p : kProducts) {
    if (p.Type == type) return p.Id;
  }
  return "fortline.unknown";
}

// The first match wins when several bundles share a type. The pointer leads into Bundles and holds
// only while that vector is neither changed nor destroyed.
const Bundle* ShopConfig::GetBundleByType(::BundleType type) const {
  for (const Bundle& b : Bundles) {
    if (b.Type == type) return &b;
  }
  return nullptr;
}

ShopConfig LoadShopConfig(const MenuTables::Resolve& resolve, const SkillConfig& skills) {
  const TableFile f(resolve("tables/ShopConfig.json"));
  const json& r = f.Root();
  ShopConfig c;
  for (const json& row : f.Array(r, "Products")) {
    // Each row is pushed before the next is read, so the list's size is the index of the row at
    // hand. The other sections use the same trick.
    const std::string where = At("Products", c.Products.size());
    ShopProduct p{Product(f, row, where), f.Float(row, "PriceUsd")};
    // Written as a negation so that NaN, for which every comparison is false, is refused along
    // with 0 and negative prices.
    if (!(p.PriceUsd > 0)) f.Fail(where + ": PriceUsd must be above 0");
    c.Products.push_back(p);
  }
  // Requires a price row for a real-money product. It looks in c.Products, so it may only be
  // called after the loop above has filled that list.
  const auto priced = [&](IAPItemType type, const std::string& where) {
    for (const ShopProduct& p : c.Products) {
      if (p.IAPType == type) return;
    }
    f.Fail(where + ": " + ProductId(type) + " has no row in Products");
  };
  for (const json& row : f.Array(r, "ItemGems")) {
    const std::string where = At("ItemGems", c.ItemGems.size());
    ItemGem g;
    ReadInfo(f, row, g);
    g.IAPType = Product(f, row, where);
    g.amount = f.Int(row, "amount", 1);
    g.amountTxt = f.Text(row, "amountTxt");
    priced(g.IAPType, where);
    c.ItemGems.push_back(std::move(g));
  }
  c.ItemCoins = ReadCoinRows(f, "ItemCoins");
  c.ItemStaminas = ReadCoinRows(f, "ItemStaminas");
  for (const json& row : f.Array(r, "ItemSkills"))
    c.ItemSkills.push_back(ReadSkillRow(f, row, skills, At("ItemSkills", c.ItemSkills.size())));
  for (const json& row : f.Array(r, "Bundles")) {
    c.Bundles.push_back(ReadBundle(f, row, At("Bundles", c.Bundles.size())));
    // The bundle has been pushed already, hence the size minus 1 to name its row.
    priced(c.Bundles.back().IAPType, At("Bundles", c.Bundles.size() - 1));
  }
  // The remove-ads offer has no list of its own in the table, so its price is required here
  // explicitly.
  priced(IAPItemType::REMOVE_ADS, "remove-ads offer");
  return c;
}
