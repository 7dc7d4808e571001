/*
 * Brings stamina up to date with the clock: the store's amount and refill moment go through the
 * Progression rule, and the result goes back to the store and, as a countdown, to the caller.
 */
#include "app/framework/DataStore/StaminaRefill.h"

#include "app/framework/Clock.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "app/progression/StaminaRules.h"

StaminaRefill::Countdown StaminaRefill::CatchUp() {
  if (!CoreGameDataManager::InstanceExists() || !GameManager::InstanceExists()) return {};
  CoreGameDataManager& store = *CoreGameDataManager::Instance();
  const int32_t stamina = store.DataModel().Stamina;
  const int64_t refillAt = store.TimeRestoreSeconds();
  const Progression::StaminaCatchUp next = Progression::CatchUpStamina(
      stamina, refillAt, Clock::NowSeconds(), GameManager::Instance()->CoreGameConfig.MaxStamina);
  // One call stores both values, so the file never holds a new amount with an old moment, which
  // would pay the same period again.
  if (next.Stamina != stamina || next.RefillAt != refillAt) store.SetStaminaAndRefill(next.Stamina, next.RefillAt);
  return {next.Running, next.SecondsLeft, next.Paid};
}
