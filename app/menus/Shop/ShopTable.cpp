/*
 * Loads the shop table on first use, keeps it for later calls and offers its products to the
 * store.
 */
#include "app/menus/Shop/ShopTable.h"

#include <optional>

#include "app/framework/GameManager.h"
#include "app/framework/Store/StoreFlows.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Log.h"

const ShopConfig* ShopTable() {
  static std::optional<ShopConfig> table;
  if (table) return &*table;
  if (!GameManager::InstanceExists()) return nullptr;
  // A failed load leaves the table empty, so the next call tries again and logs again.
  try {
    table = LoadShopConfig(Engine::Assets::ResolveFile, GameManager::Instance()->SkillConfig);
  } catch (const TableError& e) {
    Engine::Log::Error(std::string("The shop stays shut: ") + e.what());
    return nullptr;
  }
  for (const ShopProduct& p : table->Products) StoreOffer(ProductId(p.IAPType), p.PriceUsd);
  return &*table;
}
