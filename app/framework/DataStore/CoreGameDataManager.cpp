/*
 * Turns the game's actions on the player profile into changes of the one in-memory model, followed
 * by a save. Amounts are added with clamping and held at zero or above, troop and skill records
 * are reached through checked access, and the level, purchase and stamina rules come from
 * Progression, fed with the tables GameManager holds. The refill moment lives twice, exact in
 * timeRestoreSeconds and rounded in the model: WriteTimeRestore sets both, and ModelLoaded
 * rebuilds the exact one after a load or a reset.
 */
#include "app/framework/DataStore/CoreGameDataManager.h"

#include <algorithm>
#include <cmath>

#include "app/framework/Clock.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/GameManager.h"
#include "app/progression/CheckedIndex.h"
#include "app/progression/SafeMath.h"
#include "app/progression/SlotRules.h"
#include "app/progression/TroopRules.h"

namespace {

// Null means there is no GameManager; callers then leave without changing or saving the profile.
const CoreGameConfig* Config() {
  return GameManager::InstanceExists() ? &GameManager::Instance()->CoreGameConfig : nullptr;
}

}  // namespace

void CoreGameDataManager::OnInitData() {
  dataModel = CoreGameData{};
  linkData = "NewCoreGame.dat";
}

// Sizes the skill list for both defaults and loads. Without GameManager the fallback of 6 applies,
// so a profile loaded then is cut or filled to six skill records.
size_t CoreGameDataManager::SkillCount() {
  return GameManager::InstanceExists() ? GameManager::Instance()->SkillConfig.Skills.size()
                                       : CoreGameData::DefaultSkillCount;
}

void CoreGameDataManager::InitModel(CoreGameData& model) { model.OnInit(SkillCount()); }
void CoreGameDataManager::FitModel(CoreGameData& model) { model.Fit(SkillCount()); }
// A float far outside any clock (a damaged file) is held at the ends of a safe range.
void CoreGameDataManager::ModelLoaded() {
  constexpr float kFar = 1e15f;
  // After a load, Fit has already replaced a NaN with 0; std::clamp would pass it through to
  // llround.
  timeRestoreSeconds = std::llround(std::clamp(dataModel.TimeRestoreStamina, -kFar, kFar));
}

TroopStat& CoreGameDataManager::Troop(int index) { return CheckedAt(dataModel.TroopStats, index, "TroopStats"); }
UltiStat& CoreGameDataManager::Skill(int index) { return CheckedAt(dataModel.UltiStat, index, "UltiStat"); }

void CoreGameDataManager::WriteTimeRestore(int64_t seconds) {
  timeRestoreSeconds = seconds;
  // A float has 24 significant bits, so near 1.7e9 seconds it moves in steps of 128. The exact
  // value is therefore kept beside it, and after a restart the moment can be off by up to 64
  // seconds.
  dataModel.TimeRestoreStamina = static_cast<float>(seconds);
}

// ---- currencies and stamina

void CoreGameDataManager::ChangeCoin(int32_t amount, TypeChangeCoin type, SourceCoin source) {
  // Spending more than is there ends at zero: 30 coins and an amount of -50 leave 0.
  dataModel.Coin = std::max(AddClamped(dataModel.Coin, amount), 0);
  // The listener hears the size of the requested change without its sign, 50 for -50; the
  // direction is in type. It is called after the balance changed and before the save.
  if (coinChangeListener) coinChangeListener->OnCoinChange(source, type, AbsClamped(amount));
  Save();
}

void CoreGameDataManager::ChangeGem(int32_t amount) {
  dataModel.Gem = std::max(AddClamped(dataModel.Gem, amount), 0);
  Save();
}

void CoreGameDataManager::ChangeStamina(int32_t amount) {
  const CoreGameConfig* config = Config();
  if (!config) return;
  const int32_t old = dataModel.Stamina;
  // Kept unclamped for the refill test below and clamped only when stored: stamina 3 with a change
  // of -5 gives -2 here and 0 in the profile.
  const int32_t next = AddClamped(old, amount);
  // Falling below where the refill stops starts its clock afresh.
  if (Progression::StartsRefillClock(old, next, config->MaxStamina))
    WriteTimeRestore(Clock::NowSeconds() + Progression::StaminaRefillRule::PeriodSeconds);
  dataModel.Stamina = std::max(next, 0);
  Save();
}

bool CoreGameDataManager::CheckStamina() const { return dataModel.Stamina >= StaminaForPlay; }

void CoreGameDataManager::SetTimeRestore(int64_t seconds) {
  WriteTimeRestore(seconds);
  Save();
}

void CoreGameDataManager::ChangeTimeRestore(int64_t seconds) {
  // Adds to the exact value; on the float, a step of 10 seconds near 1.7e9 would vanish in the
  // rounding.
  WriteTimeRestore(timeRestoreSeconds + seconds);
  Save();
}

void CoreGameDataManager::SetStaminaAndRefill(int32_t stamina, int64_t refillAt) {
  dataModel.Stamina = std::max(stamina, 0);
  WriteTimeRestore(refillAt);
  Save();
}

// ---- troops and base

void CoreGameDataManager::PurchaseTroop(int index) {
  Troop(index).IsPurchase = true;
  Save();
}

void CoreGameDataManager::UpgradeLevel(int index) {
  const CoreGameConfig* config = Config();
  if (!config) return;
  // Saves only when the rule reports a raised level, so a refused upgrade leaves the file alone.
  if (Progression::RaiseLevel(*config, Troop(index))) Save();
}

void CoreGameDataManager::SetLevel(int index, uint8_t level) {
  const CoreGameConfig* config = Config();
  if (!config) return;
  Progression::SetLevel(*config, Troop(index), level);
  Save();
}

void CoreGameDataManager::UpgradeBase() {
  dataModel.LevelBase = AddClamped(dataModel.LevelBase, 1);
  Save();
}

void CoreGameDataManager::SetDeck(int index, int value) {
  Progression::PlaceInSlot(dataModel.Deck, index, value, "Deck");
  Save();
}

int CoreGameDataManager::HaveArmyUnlock() const {
  if (!GameManager::InstanceExists()) return -1;
  // Without the campaign store the search runs as if the player stood on level 0.
  const int level = MapModeDataManager::InstanceExists() ? MapModeDataManager::Instance()->DataModel().CurLevel : 0;
  return Progression::FirstTroopToBuy(GameManager::Instance()->TroopUpgradeDriven.StatUpgrades, dataModel.TroopStats,
                                      level, dataModel.Coin);
}

int CoreGameDataManager::HaveArmyUpgrade() const {
  const CoreGameConfig* config = Config();
  // A config also proves that GameManager exists, so the Instance() call below needs no check of
  // its own.
  if (!config) return -1;
  return Progression::FirstTroopToUpgrade(*config, GameManager::Instance()->TroopUpgradeDriven.StatUpgrades,
                                          dataModel.TroopStats, dataModel.Coin, dataModel.Gem);
}

// ---- skills

void CoreGameDataManager::ChangeAmountSkill(int index, int32_t amount) {
  // Fetched first, because a bad index throws here, before anything is changed or saved.
  UltiStat& skill = Skill(index);
  // Any call unlocks the skill, even one with a zero or negative amount.
  skill.IsUnlock = true;
  skill.Amount = std::max(AddClamped(skill.Amount, amount), 0);
  Save();
}

void CoreGameDataManager::SetSkillExra(int index) {
  Skill(index).IsExtraWhenUnlock = true;
  Save();
}

void CoreGameDataManager::AddSelectSkill(int index) {
  dataModel.SelectSkill.push_back(index);
  Save();
}

void CoreGameDataManager::SetupSkillToSlot(int index, int skill) {
  // A negative slot number is taken as slot 0 instead of being rejected.
  Progression::PlaceInSlot(dataModel.SelectSkill, std::max(index, 0), skill, "SelectSkill");
  Save();
}

// Gives the position of the first match, so a skill listed twice reports its earlier slot, and -1
// when it is not selected.
int CoreGameDataManager::GetIndexSkillWhenSelect(int value) const {
  const auto& select = dataModel.SelectSkill;
  auto it = std::find(select.begin(), select.end(), value);
  return it == select.end() ? -1 : static_cast<int>(it - select.begin());
}

void CoreGameDataManager::SetTimeGetSkillType() {
  dataModel.TimeGetSkillType = AddClamped(dataModel.TimeGetSkillType, 1);
  Save();
}

void CoreGameDataManager::SetTimeGetSkillRarity() {
  dataModel.TimeGetSkillRarity = AddClamped(dataModel.TimeGetSkillRarity, 1);
  Save();
}

void CoreGameDataManager::ResetTimeGetSkillType() {
  dataModel.TimeGetSkillType = 0;
  Save();
}

void CoreGameDataManager::ResetTimeGetSkillRarity() {
  dataModel.TimeGetSkillRarity = 0;
  Save();
}

// ---- progress counters and start

bool CoreGameDataManager::SetFirstOpen(const std::function<void()>& callback) {
  const CoreGameConfig* config = Config();
  if (!config) return false;
  if (dataModel.IsFirstOpen) return true;
  if (dataModel.CurDay != 0) return false;
  dataModel.CurDay = Clock::Today();
  dataModel.IsFirstOpen = true;
  dataModel.Stamina = config->MaxStamina;
  WriteTimeRestore(Clock::NowSeconds());  // the first refill is due at once
  // Runs after the start values are set and before the save, so what it changes in the profile is
  // included in that write.
  if (callback) callback();
  Save();
  return true;
}

void CoreGameDataManager::ChangeFirstOpen() {
  dataModel.IsFirstOpen = false;
  Save();
}

void CoreGameDataManager::SetCurday() {
  dataModel.CurDay = Clock::Today();
  Save();
}

void CoreGameDataManager::SetMatchNumber() {
  dataModel.MatchNumber = AddClamped(dataModel.MatchNumber, 1);
  Save();
}

void CoreGameDataManager::SetOnboarding() {
  dataModel.IndexOnBoarding = AddClamped(dataModel.IndexOnBoarding, 1);
  Save();
}

void CoreGameDataManager::ChangeTutorialDefault() {
  dataModel.IndexTutorialMenu = AddClamped(dataModel.IndexTutorialMenu, 1);
  Save();
}
