/*
 * Holds the run-wide state, decides which scene opens first, and takes resource amounts and skills
 * from the saved profile. OnCreate keeps the object across scene changes, OnFirstFrame then picks
 * battle, tutorial or menu through LoadingScene, and the set-up methods work on the profile in
 * CoreGameDataManager. fxResource is addressed by position, so the order in FreshResources has to
 * match the indices used by the set-up methods.
 */
#include "app/framework/GameManager.h"

#include "app/framework/Clock.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/LoadingScene.h"
#include "app/progression/SlotRules.h"
#include "platform/engine/World.h"

GameManager::GameManager() : fxResource(FreshResources()) {}

std::array<FxResource, 3> GameManager::FreshResources() {
  return {FxResource{0, 0, Resource::COIN}, FxResource{0, 0, Resource::GEM}, FxResource{0, 0, Resource::STAMINA}};
}

void GameManager::SetTables(const MenuTables& tables) {
  TroopNameConfig = tables.TroopNameConfig;
  TroopUpgradeDriven = tables.TroopUpgradeDriven;
  MapModeDriven = tables.MapModeDriven;
  SkillConfig = tables.SkillConfig;
  FountainConfig = tables.FountainDriven;
  MaxStatConfig = tables.MaxStatConfig;
  CoreGameConfig = tables.CoreGameConfig;
}

void GameManager::OnCreate() {
  Singleton<GameManager>::OnCreate();
  // An instance that is not the registered one stops here and is not kept across scenes.
  if (!IsRegisteredInstance()) return;
  Engine::World::Current().KeepAcrossScenes(Object());
  fxResource = FreshResources();
}

// The start decision: the scripted first battle while it is still to be
// played, else the menu, noting a new UTC day.
void GameManager::OnFirstFrame() {
  CoreGameDataManager& profile = *CoreGameDataManager::Instance();
  // A developer level wins over the tutorial and the menu, and returns before the profile's
  // first-open and day calls are made.
  if (StartLevel >= 0) {
    CurLevel = StartLevel;
    LoadingScene::Instance()->LoadSence(ESceneType::SCENE_GAME);
    return;
  }
  if (profile.SetFirstOpen()) {
    FirstOpen();
    return;
  }
  LoadingScene::Instance()->LoadSence(ESceneType::SCENE_MENU);
  // The stored day is compared before SetCurday is called, while it still tells when the menu was
  // last opened this way.
  NewDay = Clock::Today() != profile.DataModel().CurDay;
  profile.SetCurday();
}

void GameManager::FirstOpen() {
  MapMode = MapMode::BattleGround;
  LoadingScene::Instance()->LoadSence(ESceneType::SCENE_TUTORIAL);
}

void GameManager::SetUpStartResource() {
  const CoreGameData& profile = CoreGameDataManager::Instance()->DataModel();
  fxResource[0].ResourceWhenStartGame = profile.Coin;
  fxResource[1].ResourceWhenStartGame = profile.Gem;
  fxResource[2].ResourceWhenStartGame = profile.Stamina;
}

void GameManager::SetupRewardResource(int Coin, int Gem, int Stamnia) {
  // Rewards add up: 50 and then 30 coins leave 80. SetUpStartResource overwrites its amounts
  // instead.
  fxResource[0].ResourceReward += Coin;
  fxResource[1].ResourceReward += Gem;
  fxResource[2].ResourceReward += Stamnia;
}

void GameManager::SetupSkill() {
  CoreGameDataManager& store = *CoreGameDataManager::Instance();
  CoreGameData& profile = store.DataModel();
  // A copy from before settling, since SettleSkills is handed the live UltiStat and SelectSkill;
  // the profile is saved just when one of them differs afterwards.
  const CoreGameData before = profile;
  Skills = Progression::SettleSkills(SkillConfig, CoreGameConfig, MapModeDataManager::Instance()->DataModel().CurLevel,
                                     profile.UltiStat, profile.SelectSkill);
  if (profile.UltiStat != before.UltiStat || profile.SelectSkill != before.SelectSkill) store.Save();
}
