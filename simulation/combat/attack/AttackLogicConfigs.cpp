// Attack-logic configs: which skill an attack casts, and the passives that fire on attack
// events (by type, by chance, by star level).
#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/config/AttackLogicConfig.h"
#include "simulation/combat/skills/SkillDataConfig.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/Signals.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {
namespace {

// The false and NONE mark the cast as an ordinary attack, so skills cast through here raise no
// OnDoPassiveSkill event and leave CountPassive untouched.
void Cast(Frame& f, EntityHandle owner, const SkillDataConfig& skill, EntityHandle target, Fixed value) {
  GameSignals::OnAttackCompCastSkill(f, owner, skill, target, value, false, PassiveType::NONE);
}

// Signals the cast first, then raises the event for the same type. Callers finish with their
// AttackComp pointer before calling, because a cast may end the owner and take the component with
// it.
void CastPassive(Frame& f, EntityHandle owner, const SkillDataConfig& skill, EntityHandle target, Fixed value,
                 PassiveType type) {
  GameSignals::OnAttackCompCastSkill(f, owner, skill, target, value, true, type);
  GameEvents::OnDoPassiveSkill(f, owner, type);
}

// An attack with the given skill: cast it, then the config's OnBeforeAttack. False, with nothing
// done, when the skill is missing.
bool AttackWith(const AttackCompLogicConfig& config, Frame& f, AssetRefSkillDataConfig skillRef, EntityHandle owner,
                EntityHandle target, Fixed value) {
  const SkillDataConfig* skill = f.FindAsset(skillRef);
  if (!skill) return false;
  Cast(f, owner, *skill, target, value);
  // The call is virtual, so a derived config's BEFORE_ATTACK passives run here. Despite the hook's
  // name they follow the cast signal, and a missing skill skips them too.
  config.OnBeforeAttack(f, owner, target, value);
  return true;
}

// A limited passive fires only while the unit's passive counter is 0.
bool LimitReached(const AttackComp& attack, const PassiveInfo& passive) {
  // The counter belongs to the unit, not to one passive, so a limited passive is also held back by
  // a count that another passive raised.
  return passive.LimitActive != 0 && attack.CountPassive >= 1;
}

// A chance of 0 means always; otherwise the draw must not be above it.
bool ChanceHolds(Fixed chance, Fixed draw) { return chance == Fixed::Zero() || draw <= chance; }

}  // namespace

// --- base: the unit's ordinary attack skill ------------------------------------------------------------

void AttackCompLogicConfig::OnAttack(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value) const {
  // Passing *this lets an inherited OnAttack still reach the OnBeforeAttack of the derived config.
  AttackWith(*this, f, BaseSkillDataTroop, Owner, Target, Value);
}

// --- passives by type -------------------------------------------------------------------------------------

void AttackConfigWithPassiveConfig::OnBeforeAttack(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  DoPassive(f, o, t, v, PassiveType::BEFORE_ATTACK);
}
void AttackConfigWithPassiveConfig::OnAfterAttack(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  DoPassive(f, o, t, v, PassiveType::AFTER_ATTACK);
}
void AttackConfigWithPassiveConfig::OnFoundTarget(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  DoPassive(f, o, t, v, PassiveType::FOUND_TARGET);
}
void AttackConfigWithPassiveConfig::OnAfterGetHit(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  DoPassive(f, o, t, v, PassiveType::AFTER_GETHIT);
}
void AttackConfigWithPassiveConfig::OnSpawn(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  DoPassive(f, o, t, v, PassiveType::SPAWN);
}
void AttackConfigWithPassiveConfig::OnAfteHitTarget(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  DoPassive(f, o, t, v, PassiveType::AFTER_HIT_TARGET);
}

// Returns a pointer into the config's own list, not a copy. With two entries of one type the
// earlier one wins, so the order of the data matters.
const PassiveInfo* AttackConfigWithPassiveConfig::GetPassiveByType(PassiveType type) const {
  for (const PassiveInfo& passive : PassiveSkillData)
    if (passive.PassiveType == type) return &passive;
  return nullptr;
}

// Only the first entry of a type ever runs.
void AttackConfigWithPassiveConfig::DoPassive(Frame& f, EntityHandle Owner, EntityHandle Target, Fixed Value,
                                              PassiveType type) const {
  // OnDoPassiveSkill is virtual: the chance-based config keeps this lookup and the hooks above,
  // and replaces just the firing step.
  if (const PassiveInfo* passive = GetPassiveByType(type)) OnDoPassiveSkill(f, *passive, Owner, Target, Value, type);
}

// An owner without an AttackComp still casts here, with no limit applied; the chance and star
// versions return in that case.
void AttackConfigWithPassiveConfig::OnDoPassiveSkill(Frame& f, const PassiveInfo& Passive, EntityHandle Owner,
                                                     EntityHandle Target, Fixed Value, PassiveType type) const {
  const SkillDataConfig* skill = f.FindAsset(Passive.SkillDataPassive);
  // The skill is resolved before the counter is touched, so a missing skill does not use up a
  // limited passive.
  if (!skill) return;
  if (AttackComp* attack = f.Get<AttackComp>(Owner)) {
    if (LimitReached(*attack, Passive)) return;
    // Unlimited passives raise the counter too: if one fires first and takes it from 0 to 1, a
    // limited passive coming later is refused.
    ++attack->CountPassive;
  }
  CastPassive(f, Owner, *skill, Target, Value, type);
}

// --- every N-th attack is special ----------------------------------------------------------------------------

void AttackConfigControlByMaxCountAttackConfig::OnAttack(Frame& f, EntityHandle Owner, EntityHandle Target,
                                                         Fixed Value) const {
  const AttackComp* attack = f.Get<AttackComp>(Owner);
  if (!attack) return;
  // The left side is the unit's running counter, the right side this config's threshold. With a
  // threshold of 3, counter values 0, 1 and 2 give the base skill; 3 or more gives SkillToChange
  // and puts the counter back to 0.
  if (attack->CountAttack < CountAttack) {
    AttackCompLogicConfig::OnAttack(f, Owner, Target, Value);
    return;
  }
  if (!AttackWith(*this, f, SkillToChange, Owner, Target, Value)) return;  // the counter stays
  // Looked up again because the cast and OnBeforeAttack may have ended the owner, which would
  // leave the earlier pointer stale. The reset comes last, so both still see the full count.
  if (AttackComp* counted = f.Get<AttackComp>(Owner)) counted->CountAttack = 0;
}

// --- the attack replaced by chance -------------------------------------------------------------------------------

void AttackConfigControlByPassiveConfig::OnAttack(Frame& f, EntityHandle Owner, EntityHandle Target,
                                                  Fixed Value) const {
  // TroopStats is only a gate here, with no value read from it: a unit without it does not attack
  // at all and takes no random draw.
  if (!f.Has<TroopStats>(Owner)) return;
  // A draw equal to the chance still replaces the attack: at 0.25, a draw of 0.25 casts
  // SkillToChange and 0.26 the base skill. Unlike in ChanceHolds, a chance of 0 does not mean
  // always.
  if (f.RNG().Next() > PercentActivePassive) {
    AttackCompLogicConfig::OnAttack(f, Owner, Target, Value);
    return;
  }
  AttackWith(*this, f, SkillToChange, Owner, Target, Value);
}

// --- passives by chance --------------------------------------------------------------------------------------------

void AttackConfigPercentByPassiveConfig::OnDoPassiveSkill(Frame& f, const PassiveInfo& Passive, EntityHandle Owner,
                                                          EntityHandle Target, Fixed Value, PassiveType type) const {
  if (!f.Has<TroopStats>(Owner)) return;
  // Drawn before the chance, limit and skill are looked at, so each call for a unit with
  // TroopStats advances the random sequence by one. Moving the draw below a return would shift the
  // later draws of the simulation.
  const Fixed draw = f.RNG().Next();
  const PassiveInfo* entry = GetPassiveByType(type);
  // The chance comes from the first entry of the type, which is the same entry as Passive when the
  // call arrives through DoPassive. With no such entry the chance test is skipped.
  if (entry && !ChanceHolds(entry->PercentActivePassive, draw)) return;
  AttackComp* attack = f.Get<AttackComp>(Owner);
  if (!attack || LimitReached(*attack, Passive)) return;
  const SkillDataConfig* skill = f.FindAsset(Passive.SkillDataPassive);
  if (!skill) return;
  // Counted only once chance, limit and skill have all passed, and for unlimited passives as well.
  ++attack->CountPassive;
  CastPassive(f, Owner, *skill, Target, Value, type);
}

// --- passives by star level ------------------------------------------------------------------------------------------

int AttackConfigWithPassiveByStarConfig::GetAmountPassiveByType(byte Star, PassiveType Type) const {
  return static_cast<int>(GetPassiveByType(Star, Type).size());
}

// Star is a zero-based row of the level table here, so row 0 holds the passives of star 1. Returns
// copies of all matching entries in table order, and an empty list when the row is past the end.
std::vector<PassiveInfo> AttackConfigWithPassiveByStarConfig::GetPassiveByType(byte Star, PassiveType type) const {
  std::vector<PassiveInfo> found;
  if (Star >= PassiveWithStar.size()) return found;
  for (const PassiveInfo& passive : PassiveWithStar[Star].PassiveSkillData)
    if (passive.PassiveType == type) found.push_back(passive);
  return found;
}

// The level table is indexed by star - 1 as a byte, so a star of 0 finds no level (255).
void AttackConfigWithPassiveByStarConfig::OnAttack(Frame& f, EntityHandle Owner, EntityHandle Target,
                                                   Fixed Value) const {
  const TroopStats* stats = f.Get<TroopStats>(Owner);
  if (!stats) return;
  // Entries typed NONE replace the ordinary attack. Just the row of the current star is read, so a
  // unit of star 3 uses row 2 and takes no replacements from rows 0 and 1.
  const std::vector<PassiveInfo> replacements = GetPassiveByType(static_cast<byte>(stats->Star - 1), PassiveType::NONE);
  if (replacements.empty()) {
    AttackCompLogicConfig::OnAttack(f, Owner, Target, Value);
    return;
  }
  // Each entry yields its own attack: with two entries, one passing its chance and one failing,
  // the call makes one replacement cast and one base attack.
  for (const PassiveInfo& passive : replacements) {
    // The draw is an argument and is therefore taken even for a chance of 0, giving one draw per
    // entry. A failed chance and a missing skill both end in the base attack.
    const SkillDataConfig* skill =
        ChanceHolds(passive.PercentActivePassive, f.RNG().Next()) ? f.FindAsset(passive.SkillDataPassive) : nullptr;
    // This cast bypasses AttackWith, so OnBeforeAttack runs only for entries that fall back to the
    // base attack.
    if (skill)
      Cast(f, Owner, *skill, Target, Value);
    else
      AttackCompLogicConfig::OnAttack(f, Owner, Target, Value);
  }
}

void AttackConfigWithPassiveByStarConfig::OnBeforeAttack(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  OnDoPassiveByType(f, o, t, v, PassiveType::BEFORE_ATTACK);
}
void AttackConfigWithPassiveByStarConfig::OnAfterAttack(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  OnDoPassiveByType(f, o, t, v, PassiveType::AFTER_ATTACK);
}
void AttackConfigWithPassiveByStarConfig::OnFoundTarget(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  OnDoPassiveByType(f, o, t, v, PassiveType::FOUND_TARGET);
}
void AttackConfigWithPassiveByStarConfig::OnAfterGetHit(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  OnDoPassiveByType(f, o, t, v, PassiveType::AFTER_GETHIT);
}
void AttackConfigWithPassiveByStarConfig::OnSpawn(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  OnDoPassiveByType(f, o, t, v, PassiveType::SPAWN);
}
void AttackConfigWithPassiveByStarConfig::OnAfteHitTarget(Frame& f, EntityHandle o, EntityHandle t, Fixed v) const {
  OnDoPassiveByType(f, o, t, v, PassiveType::AFTER_HIT_TARGET);
}

// A unit of star S collects the passives of its levels 1..S, except lower levels that block themselves.
void AttackConfigWithPassiveByStarConfig::OnDoPassiveByType(Frame& f, EntityHandle Owner, EntityHandle Target,
                                                            Fixed Value, PassiveType Type) const {
  const TroopStats* stats = f.Get<TroopStats>(Owner);
  if (!stats) return;
  // Copied out before the loop, since a passive's cast may end the owner and invalidate stats.
  const int star = stats->Star;
  for (int level = 0; level < star; ++level) {
    const auto index = static_cast<size_t>(level);
    // A lower level blocks itself when BlockElement equals its own one-based number. For star 3,
    // row 0 is skipped if its value is 1 and row 1 if its value is 2; row 2, the unit's own level,
    // is not tested.
    if (level + 1 < star && index < PassiveWithStar.size() && PassiveWithStar[index].BlockElement == level + 1)
      continue;
    // A level beyond the table gives an empty list, so a star higher than the table is harmless.
    // Each passive found takes one draw before its limit is checked.
    for (const PassiveInfo& passive : GetPassiveByType(static_cast<byte>(level), Type))
      if (ChanceHolds(passive.PercentActivePassive, f.RNG().Next()))
        OnDoPassiveSkill(f, passive, Owner, Target, Value, Type);
  }
}

// The chance was already decided in OnDoPassiveByType, so only the limit and the skill are tested
// here. The owner is looked up on each call because an earlier passive in the same loop may have
// ended it.
void AttackConfigWithPassiveByStarConfig::OnDoPassiveSkill(Frame& f, const PassiveInfo& Passive, EntityHandle Owner,
                                                           EntityHandle Target, Fixed Value, PassiveType type) const {
  AttackComp* attack = f.Get<AttackComp>(Owner);
  if (!attack || LimitReached(*attack, Passive)) return;
  const SkillDataConfig* skill = f.FindAsset(Passive.SkillDataPassive);
  if (!skill) return;
  // Only limited passives count in this config, so an unlimited one firing first does not use up a
  // limited one.
  if (Passive.LimitActive != 0) ++attack->CountPassive;
  CastPassive(f, Owner, *skill, Target, Value, type);
}

}  // namespace Sim
