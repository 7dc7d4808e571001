/*
 * Reads the level table and the campaign's progress, and writes a won battle's outcome to the game
 * state first, then to the stores, and last to the pending reward display.
 */
#include "app/battle/Result/ResultGrants.h"

#include "app/battle/BattleContent.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/GameManager.h"

const MapModeDriven& LevelTable() { return BattleContent::Get().Tables.MapModeDriven; }

int CampaignFrontier() {
  return MapModeDataManager::InstanceExists() ? MapModeDataManager::Instance()->DataModel().CurLevel : 0;
}

void GrantVictory(const VictoryOutcome& outcome) {
  if (!GameManager::InstanceExists()) return;
  GameManager& game = *GameManager::Instance();
  game.CurLevel = outcome.nextLevel;
  // The mode is read from the next level's row, so CurLevel and MapMode keep describing the same
  // level; nextLevel must be a valid row.
  game.MapMode = static_cast<::MapMode>(LevelTable().MapModes[static_cast<std::size_t>(outcome.nextLevel)].Mode);
  // May be null: then finishing and level-up are skipped, while coins and gems can still be paid.
  MapModeDataManager* progress = MapModeDataManager::InstanceExists() ? MapModeDataManager::Instance() : nullptr;
  if (outcome.markFinished && progress) progress->SetFinished();
  if (CoreGameDataManager::InstanceExists()) {
    CoreGameDataManager& profile = *CoreGameDataManager::Instance();
    profile.ChangeCoin(outcome.coins, TypeChangeCoin::Add, SourceCoin::Win);
    if (outcome.gems != 0) profile.ChangeGem(outcome.gems);
  }
  if (outcome.levelUp && progress) progress->LevelUp();
  game.SetupRewardResource(outcome.coins, outcome.gems, 0);
}
