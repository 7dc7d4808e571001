/*
 * Works out the stamina a player has regained since the stored refill time, from numbers alone and
 * without reading a clock. CatchUpStamina pays every period that has passed and sets the next
 * refill time; StartsRefillClock tells whether a change in stamina should start the countdown.
 */
#include "app/progression/StaminaRules.h"

#include <algorithm>

namespace Progression {

namespace {
// Further back than this the refill is long since full; keeps the arithmetic far from overflow.
constexpr int64_t kLongAgo = int64_t{1} << 40;
}  // namespace

// A negative maximum gives 0.
int32_t RefillCeiling(int32_t maxStamina) { return std::clamp(maxStamina, 0, StaminaRefillRule::Threshold); }

StaminaCatchUp CatchUpStamina(int32_t stamina, int64_t refillAt, int64_t now, int32_t maxStamina) {
  using R = StaminaRefillRule;
  StaminaCatchUp out{stamina, refillAt, 0, false, 0};
  const int32_t ceiling = RefillCeiling(maxStamina);
  if (stamina >= ceiling) return out;
  out.Running = true;
  if (refillAt > now) {
    // A refill time more than one period ahead, as after the clock was set back, is pulled in so
    // the wait never exceeds one period.
    if (refillAt - now > R::PeriodSeconds) out.RefillAt = now + R::PeriodSeconds;
    out.SecondsLeft = out.RefillAt - now;
    return out;
  }
  // Comparing against now - kLongAgo first avoids the subtraction now - refillAt for very old
  // times, where it could overflow.
  const int64_t elapsed = refillAt < now - kLongAgo ? kLongAgo : now - refillAt;
  // The refill due at refillAt itself counts, hence the 1: with no time elapsed one period is
  // paid, after two full periods three are.
  const int64_t periods = elapsed / R::PeriodSeconds + 1;
  const int64_t missing = ceiling - stamina;
  out.Paid = static_cast<int32_t>(std::min<int64_t>(periods * R::Step, missing));
  out.Stamina = stamina + out.Paid;
  out.SecondsLeft = R::PeriodSeconds - elapsed % R::PeriodSeconds;
  out.RefillAt = now + out.SecondsLeft;
  out.Running = out.Stamina < ceiling;
  if (!out.Running) out.SecondsLeft = 0;
  return out;
}

// The ceiling and maxStamina differ when the maximum is above the threshold, and dropping below
// either one starts the clock.
bool StartsRefillClock(int32_t before, int32_t after, int32_t maxStamina) {
  const int32_t ceiling = RefillCeiling(maxStamina);
  return (before >= ceiling && after < ceiling) || (before >= maxStamina && after < maxStamina);
}

}  // namespace Progression
