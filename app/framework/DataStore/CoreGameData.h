#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/framework/DataStore/BaseDataModel.h"
#include "app/progression/ProfileRecords.h"

// The player profile ("NewCoreGame.dat").
struct CoreGameData : BaseDataModel {
  static constexpr const char* ClassName = "CoreGameData";
  static constexpr size_t TroopCount = 35;
  static constexpr size_t DeckSlots = 5;
  static constexpr size_t ClanCount = 5;
  // Skill records when the catalogue is not known yet.
  static constexpr size_t DefaultSkillCount = 6;

  int32_t IndexTutorialMenu = 0;
  int32_t IndexOnBoarding = 0;
  int32_t MatchNumber = 0;
  int32_t CurDay = 0;
  bool IsFirstOpen = false;
  int32_t Coin = 0;
  int32_t Gem = 0;
  int32_t Stamina = 0;
  // Unix seconds of the next stamina refill, as the file keeps it; the store
  // computes with the exact 64-bit value it holds beside it.
  float TimeRestoreStamina = 0;
  int32_t LevelBase = 0;
  int32_t TimeGetSkillType = 0;
  int32_t TimeGetSkillRarity = 0;
  std::vector<int32_t> SelectSkill;
  std::vector<bool> Tutorials;
  std::vector<::TroopStat> TroopStats;
  std::vector<::UltiStat> UltiStat;
  std::vector<int32_t> Deck;
  std::vector<bool> Clan;

  template <class A, class Self>
  static void Fields(A& a, Self& m) {
    a.Field("IndexTutorialMenu", m.IndexTutorialMenu);
    a.Field("IndexOnBoarding", m.IndexOnBoarding);
    a.Field("MatchNumber", m.MatchNumber);
    a.Field("CurDay", m.CurDay);
    a.Field("IsFirstOpen", m.IsFirstOpen);
    a.Field("Coin", m.Coin);
    a.Field("Gem", m.Gem);
    a.Field("Stamina", m.Stamina);
    a.Field("TimeRestoreStamina", m.TimeRestoreStamina);
    a.Field("LevelBase", m.LevelBase);
    a.Field("TimeGetSkillType", m.TimeGetSkillType);
    a.Field("TimeGetSkillRarity", m.TimeGetSkillRarity);
    a.Field("SelectSkill", m.SelectSkill);
    a.Field("Tutorials", m.Tutorials);
    a.Field("TroopStats", m.TroopStats);
    a.Field("UltiStat", m.UltiStat);
    a.Field("Deck", m.Deck);
    a.Field("Clan", m.Clan);
  }

  // Defaults of a fresh profile with one skill record per catalogue skill.
  void OnInit(size_t skillCount);
  // After a load: lists to the model's sizes, indices and amounts into range,
  // so no later operation reads outside a list.
  void Fit(size_t skillCount);

  // Troop kinds bought.
  int UnitUnlock() const;
  // Sum of the levels of the first amountTroop troop kinds.
  int TimeUpgrade(int amountTroop) const;
};
