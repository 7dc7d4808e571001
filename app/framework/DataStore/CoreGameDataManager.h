#pragma once

#include <cstdint>
#include <functional>

#include "app/framework/DataStore/BaseDataManager.h"
#include "app/framework/DataStore/CoinChange.h"
#include "app/framework/DataStore/CoreGameData.h"
#include "app/progression/StaminaRules.h"

// The player profile store ("NewCoreGame.dat"). Every changing operation
// saves. Indices outside the profile's lists throw std::out_of_range before
// anything changes; operations that need the game state's tables do nothing
// without GameManager.
class CoreGameDataManager : public BaseDataManager<CoreGameDataManager, CoreGameData> {
 public:
  static constexpr int StaminaForPlay = Progression::StaminaRefillRule::Threshold;

  // Who hears of coin changes (none: nobody); the listener clears it before it goes away.
  static void SetCoinChangeListener(CoinChangeListener* listener) { coinChangeListener = listener; }
  static CoinChangeListener* GetCoinChangeListener() { return coinChangeListener; }

  // Currencies and stamina.
  void ChangeCoin(int32_t amount, TypeChangeCoin type, SourceCoin source);
  void ChangeGem(int32_t amount);
  void ChangeStamina(int32_t amount);
  bool CheckStamina() const;
  // The next refill moment in exact Unix seconds (the file keeps it as a float).
  int64_t TimeRestoreSeconds() const { return timeRestoreSeconds; }
  void SetTimeRestore(int64_t seconds);
  void ChangeTimeRestore(int64_t seconds);
  // Both at once, saved once (the refill by the clock, StaminaRefill).
  void SetStaminaAndRefill(int32_t stamina, int64_t refillAt);

  // Troops and base.
  void PurchaseTroop(int index);
  void UpgradeLevel(int index);
  void SetLevel(int index, uint8_t level);
  void UpgradeBase();
  void SetDeck(int index, int value);
  int HaveArmyUnlock() const;
  int HaveArmyUpgrade() const;

  // Skills.
  void ChangeAmountSkill(int index, int32_t amount);
  void SetSkillExra(int index);
  void AddSelectSkill(int index);
  void SetupSkillToSlot(int index, int skill);
  int GetIndexSkillWhenSelect(int value) const;
  void SetTimeGetSkillType();
  void SetTimeGetSkillRarity();
  void ResetTimeGetSkillType();
  void ResetTimeGetSkillRarity();

  // Progress counters and start.
  bool SetFirstOpen(const std::function<void()>& callback = {});
  void ChangeFirstOpen();
  void SetCurday();
  void SetMatchNumber();
  void SetOnboarding();
  void ChangeTutorialDefault();

  // Model hooks of the store base.
  void InitModel(CoreGameData& model);
  void FitModel(CoreGameData& model);
  void ModelLoaded();

 protected:
  void OnInitData() override;

 private:
  static size_t SkillCount();
  void WriteTimeRestore(int64_t seconds);
  TroopStat& Troop(int index);
  UltiStat& Skill(int index);

  int64_t timeRestoreSeconds = 0;
  static inline CoinChangeListener* coinChangeListener = nullptr;
};
