/*
 * Each lookup returns a pointer into the live component, so an effect can read a stat for its
 * value and change it in place. Share and Add take these pointers directly and absorb the null
 * case, which lets the catalogue combine a lookup and a calculation without a check. Nothing here
 * limits a stat; an effect that needs a cap applies it itself. A pointer is good only while the
 * component stays in place, so use it at once rather than keep it.
 */
#pragma once
// The taker's stats the effect catalogue reads and changes, each nullptr when the entity lacks
// the component holding it, so every effect does nothing on a taker without it.
#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim::EffectStats {

inline Fixed* AttackSpeed(Frame& f, EntityHandle e) {
  auto* c = f.Get<AttackComp>(e);
  return c ? &c->attack.AttackSpeed : nullptr;
}
inline Fixed* MaxAttackSpeed(Frame& f, EntityHandle e) {
  auto* c = f.Get<AttackComp>(e);
  return c ? &c->attack.MaxAttackSpeed : nullptr;
}
inline Fixed* AttackRange(Frame& f, EntityHandle e) {
  auto* c = f.Get<AttackComp>(e);
  return c ? &c->attack.AttackRange : nullptr;
}
inline Fixed* Damage(Frame& f, EntityHandle e) {
  auto* c = f.Get<AttackComp>(e);
  return c ? &c->attack.Damage : nullptr;
}
inline Fixed* MaxDamage(Frame& f, EntityHandle e) {
  auto* c = f.Get<AttackComp>(e);
  return c ? &c->attack.MaxDamage : nullptr;
}
inline Fixed* CritChance(Frame& f, EntityHandle e) {
  auto* c = f.Get<AttackComp>(e);
  return c ? &c->attack.CritChance : nullptr;
}
// DamageBuilding sits on AttackComp itself, not in its nested attack like the stats above.
inline Fixed* DamageBuilding(Frame& f, EntityHandle e) {
  auto* c = f.Get<AttackComp>(e);
  return c ? &c->DamageBuilding : nullptr;
}
inline Fixed* MaxSpeed(Frame& f, EntityHandle e) {
  auto* c = f.Get<MoveComp>(e);
  return c ? &c->MaxSpeed : nullptr;
}
inline Fixed* HealthValue(Frame& f, EntityHandle e) {
  auto* c = f.Get<HealthComp>(e);
  return c ? &c->HealthValue : nullptr;
}
inline Fixed* MaxHealth(Frame& f, EntityHandle e) {
  auto* c = f.Get<HealthComp>(e);
  return c ? &c->MaxHealth : nullptr;
}
inline Fixed* BlockChance(Frame& f, EntityHandle e) {
  auto* c = f.Get<HealthComp>(e);
  return c ? &c->BlockDamageChance : nullptr;
}
inline Fixed* BlockRate(Frame& f, EntityHandle e) {
  auto* c = f.Get<HealthComp>(e);
  return c ? &c->RateBlockDmg : nullptr;
}

// stat × amount, 0 without the stat.
inline Fixed Share(const Fixed* stat, Fixed amount) { return stat ? *stat * amount : Fixed::Zero(); }
// Pass a negative value to subtract.
inline void Add(Fixed* stat, Fixed value) {
  if (stat) *stat += value;
}

}  // namespace Sim::EffectStats
