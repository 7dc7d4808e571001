#include "app/framework/GameManager.h"

#include <algorithm>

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
  TroopUpgradeDriven = tables.TroopUpgradeDriven;
  SkillConfig = tables.SkillConfig;
  CoreGameConfig = tables.CoreGameConfig;
}

void GameManager::OnCreate() {
  Singleton<GameManager>::OnCreate();
  if (!IsRegisteredInstance()) return;
  Engine::World::Current().KeepAcrossScenes(Object());
  fxResource = FreshResources();
}

// The start decision: the scripted first battle while it is still to be
// played, else the menu, noting a new UTC day.
void GameManager::OnFirstFrame() {
  CoreGameDataManager& profile = *CoreGameDataManager::Instance();
  if (profile.SetFirstOpen()) {
    FirstOpen();
    return;
  }
  LoadingScene::Instance()->LoadSence(ESceneType::SCENE_MENU);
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
  fxResource[0].ResourceReward += Coin;
  fxResource[1].ResourceReward += Gem;
  fxResource[2].ResourceReward += Stamnia;
}

void GameManager::SetupSkill() {
  CoreGameDataManager& store = *CoreGameDataManager::Instance();
  CoreGameData& profile = store.DataModel();
  const auto& catalogue = SkillConfig.Skills;
  const size_t skills = std::min(catalogue.size(), profile.UltiStat.size());
  const int level = MapModeDataManager::Instance()->DataModel().CurLevel;

  // One-time charges of the skills the campaign has unlocked.
  for (size_t i = 0; i < skills; ++i) {
    if (Progression::SkillUnlocked(catalogue[i], level) && catalogue[i].IsExtraWhenUnlock &&
        !profile.UltiStat[i].IsExtraWhenUnlock) {
      store.SetSkillExra(static_cast<int>(i));
      store.ChangeAmountSkill(static_cast<int>(i), CoreGameConfig.AmountSkillWhenUnlock);
    }
  }

  Skills.clear();

  // Selected skills without charges leave the selection.
  TmpList = profile.SelectSkill;
  for (int index : TmpList) {
    if (index >= 0 && static_cast<size_t>(index) < skills && profile.UltiStat[static_cast<size_t>(index)].Amount == 0) {
      auto& select = profile.SelectSkill;
      select.erase(std::find(select.begin(), select.end(), index));
      store.Save();
    }
  }

  const size_t selected = profile.SelectSkill.size();
  for (int index : profile.SelectSkill) {
    if (static_cast<size_t>(index) >= catalogue.size()) continue;
    if (const SkillContain* entry = SkillConfig.GetSkillByName(catalogue[static_cast<size_t>(index)].NameSkill))
      Skills.push_back(*entry);
  }

  // Empty slots take the first charged skills not yet taken.
  const int missing = CoreGameConfig.TotalSkill - static_cast<int>(selected);
  for (int pass = 0; pass < missing; ++pass) {
    for (size_t j = 0; j < skills; ++j) {
      const SkillContain* entry = SkillConfig.GetSkillByName(catalogue[j].NameSkill);
      const bool taken = std::any_of(Skills.begin(), Skills.end(),
                                     [&](const SkillContain& s) { return entry && s.NameSkill == entry->NameSkill; });
      const bool selectedAlready = store.GetIndexSkillWhenSelect(static_cast<int>(j)) >= 0;
      if (profile.UltiStat[j].Amount > 0 && entry && !taken && !selectedAlready) {
        store.AddSelectSkill(static_cast<int>(j));
        store.SetSkillExra(static_cast<int>(j));
        Skills.push_back(*entry);
        break;
      }
    }
  }
}
