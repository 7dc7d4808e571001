// All damage enters here: the clan counter, the block roll, then the taker's health behaviour.
#include "simulation/rules/health/HealthIntake.h"

namespace Sim {
namespace {

// The counter table's extra share for a dealer's clan against a taker's clan; no table, or a
// table that lacks the row or the entry, gives no bonus.
Fixed CounterBonus(const Frame& f, Clan dealer, Clan taker) {
  const auto* counters = f.FindAsset<CounterConfig>(Match(f).CounterConfig.Id);
  return counters ? counters->Bonus(dealer, taker) : Fixed::Zero();
}

const AttackCompLogicConfig* AttackLogicOf(Frame& f, EntityHandle e) {
  const auto* attack = f.Get<AttackComp>(e);
  return attack ? f.FindAsset<AttackCompLogicConfig>(attack->AttackConfig.Id) : nullptr;
}

}  // namespace

void HealthComp::OnTakeDamage(Frame& f, Fixed damage, EntityHandle taker, EntityHandle dealer) {
  HealthComp* health = f.Get<HealthComp>(taker);
  if (!health) return;
  health->IsGetHit = true;
  if (const auto* attacker = f.Get<AttackComp>(dealer)) {
    health->EntityDmg = dealer;
    damage = damage + damage * CounterBonus(f, attacker->clan, health->clan);
  }
  // One draw per intake, whatever the block chance: the order of draws is part of the battle.
  if (f.RNG().Next() <= health->BlockDamageChance) damage = damage - damage * health->RateBlockDmg;
  if (const auto* behaviour = f.FindAsset<HeathCompConfig>(health->HeathConfig.Id))
    behaviour->OnTakeDamage(f, *health, damage, taker);
}

void SubHP(Frame& f, HealthComp& heath, Fixed subHP, EntityHandle entity) {
  heath.HealthValue = heath.HealthValue - subHP;
  EntityHandle dealer = heath.EntityDmg;
  if (const auto* logic = AttackLogicOf(f, entity)) logic->OnAfterGetHit(f, entity, dealer, subHP);
  if (const auto* logic = AttackLogicOf(f, dealer)) logic->OnAfteHitTarget(f, dealer, entity, subHP);
  // The hooks may have ended the victim (a reflected hit); then there is nothing left to record.
  HealthComp* health = f.Get<HealthComp>(entity);
  if (!health) return;
  health->DamageFromEntityDamage = subHP;
  if (health->HealthValue <= Fixed::Zero()) GameSignals::OnDeath(f, entity);
}

}  // namespace Sim
