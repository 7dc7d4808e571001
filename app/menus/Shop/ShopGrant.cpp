/*
 * Applies a price and a grant to the player's profile in one call. Every check comes before the
 * first change, so a refusal leaves the profile as it was.
 */
#include "app/menus/Shop/ShopGrant.h"

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "app/framework/SkillDraw.h"
#include "app/menus/MainTabManager.h"
#include "app/progression/SkillDraw.h"

bool PayAndGrant(int gemPrice, const Progression::PackGrant& grant) {
  if (!CoreGameDataManager::InstanceExists() || !GameManager::InstanceExists()) return false;
  CoreGameDataManager& store = *CoreGameDataManager::Instance();
  GameManager& game = *GameManager::Instance();
  if (store.DataModel().Gem < gemPrice) return false;
  // Must run before the totals change, as the top bar counts up from the values before the grant.
  game.SetUpStartResource();
  if (gemPrice > 0) store.ChangeGem(-gemPrice);
  if (grant.Coin > 0) store.ChangeCoin(grant.Coin, TypeChangeCoin::Add, SourceCoin::Purchase);
  if (grant.Gem > 0) store.ChangeGem(grant.Gem);
  if (grant.Stamina > 0) store.ChangeStamina(grant.Stamina);
  for (const SkillContain* skill : grant.Skills) {
    const int index = Progression::GetIndexBySkill(game.SkillConfig, *skill);
    // A skill that is not in the catalogue is passed over; the rest of the grant still goes
    // through.
    if (index < 0) continue;
    store.ChangeAmountSkill(index, grant.SkillCharges);
    if (grant.CountsDraws) SetupRateSkill(*skill);
  }
  game.SetupRewardResource(grant.Coin, grant.Gem, grant.Stamina);
  if (MainTabManager::InstanceExists()) MainTabManager::Instance()->InitResourceStart();
  return true;
}
