#pragma once
// The resource shop's authored table (content/tables/ShopConfig.json): gem packs and bundles for
// real money, coin, stamina and skill packs for gems.
#include <string>
#include <vector>

#include "content/loader/tables/MenuTables.h"
#include "content/loader/tables/SkillConfig.h"

// The store products the shop sells (stable values).
enum class IAPItemType {
  REMOVE_ADS = 1,
  Small_Stack_of_Gem = 10,
  Bag_of_Gem = 11,
  Big_Bag_of_Gem = 12,
  Treasure_of_Gem = 13,
  Big_Treasure_of_Gem = 14,
  Mountain_of_Gem = 15,
  Stater_Bunder = 100,
  Epic_Bundle = 101,
  Legendary_Bundle = 102,
};
// The store's product id of a product ("fortline.gems.small").
std::string ProductId(IAPItemType type);

enum class ShopResource { COIN = 0, GEM = 1, STAMINA = 2, SKILL = 3 };
enum class BundleType { STARTER = 0, EPIC = 1, LEGEND = 2 };

struct ItemInfo {
  std::string NameItem;
  std::string Icon;
};

struct ItemGem : ItemInfo {
  IAPItemType IAPType = IAPItemType::Small_Stack_of_Gem;
  int amount = 0;
  std::string amountTxt;
};

// A coin or a stamina pack.
struct ItemCoin : ItemInfo {
  int amount = 0;
  std::string amountTxt;
  int price = 0;  // gems
  std::string priceTxt;
};

struct ItemSkill : ItemInfo {
  std::string IconSecond;
  std::vector<SkillType> Types;  // the candidate skill types
  int amount = 0;                // charges per drawn skill
  std::string amountTxt;
  int price = 0;  // gems
  std::string priceTxt;
  int amountRandom = 0;  // distinct skills a purchase draws, at most kMostSkillsRevealed
  int IndexEffect = 0;
};

struct ItemBundle : ItemInfo {
  ShopResource Resource = ShopResource::COIN;
  std::string ResourceTxt;
  int amount = 0;
  std::string amountTxt;
  std::string AmountShopTxt;
};

struct Bundle {
  std::string NameBundle;
  IAPItemType IAPType = IAPItemType::Stater_Bunder;
  ::BundleType Type = ::BundleType::STARTER;
  std::vector<ItemBundle> ItemBundles;
};

// A real-money product with its list price (the store answers the shown price text).
struct ShopProduct {
  IAPItemType IAPType = IAPItemType::Small_Stack_of_Gem;
  double PriceUsd = 0;
};

struct ShopConfig {
  std::vector<ItemGem> ItemGems;
  std::vector<ItemCoin> ItemCoins;
  std::vector<ItemSkill> ItemSkills;
  std::vector<ItemCoin> ItemStaminas;
  std::vector<Bundle> Bundles;
  std::vector<ShopProduct> Products;

  // The bundle of that type, or none.
  const Bundle* GetBundleByType(::BundleType type) const;
};

// The skill reward reveal lays out this many cards at most, so no pack draws more.
inline constexpr int kMostSkillsRevealed = 4;

// Reads tables/ShopConfig.json; throws TableError naming the file, the row and the reason (a pack
// that grants nothing, a skill pack that draws more skills than its types hold or the reveal
// shows, a real-money row
// without a price).
ShopConfig LoadShopConfig(const MenuTables::Resolve& resolve, const SkillConfig& skills);
