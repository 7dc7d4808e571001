/*
 * Pairs one abstract interface per live signal with a static raiser of the same method name in
 * GameSignals. A system receives a signal by deriving from its interface and overriding the single
 * handler. Because the calls are synchronous, whatever a handler changes in the frame is already
 * visible to the handlers after it and to the raiser once its call returns. Adding a signal takes
 * an interface, a raiser declaration and a raiser body with matching argument order.
 */
#pragma once
// Signals: synchronous calls into every enabled system that implements the signal's
// interface, in system-list order, nested when a handler raises another. A disabled
// system misses the signal entirely. Raise them through GameSignals.
#include "simulation/schema/Enums.h"
#include "simulation/schema/Types.h"

namespace Sim {

// Forward declarations are enough, since the signatures below use these types by reference only.
class Frame;
class SkillDataConfig;

class ISignalInceaseCostCell {
 public:
  // Virtual, so that an implementer can be destroyed through a pointer to its interface.
  virtual ~ISignalInceaseCostCell() = default;
  virtual void InceaseCostCell(Frame& f, i16 CellIndex, EntityHandle Entity) = 0;
};

class ISignalDeceaseCostCell {
 public:
  virtual ~ISignalDeceaseCostCell() = default;
  virtual void DeceaseCostCell(Frame& f, i16 CellIndex, EntityHandle Entity) = 0;
};

class ISignalOnDamaged {
 public:
  virtual ~ISignalOnDamaged() = default;
  // The entity that takes the damage comes first and the one that deals it second, the order
  // GameSignals::OnDamaged uses.
  virtual void OnDamaged(Frame& f, Fixed Damage, EntityHandle entityTakedamge, EntityHandle EntityDmg) = 0;
};

class ISignalOnDeath {
 public:
  virtual ~ISignalOnDeath() = default;
  virtual void OnDeath(Frame& f, EntityHandle e) = 0;
};

class ISignalOnAttackCompCastSkill {
 public:
  virtual ~ISignalOnAttackCompCastSkill() = default;
  virtual void OnAttackCompCastSkill(Frame& f, EntityHandle troop, const SkillDataConfig& skilldata,
                                     EntityHandle target, Fixed Damage, bool32 IsPassive, PassiveType type) = 0;
};

class ISignalOnPlayerCastSkill {
 public:
  virtual ~ISignalOnPlayerCastSkill() = default;
  // No caster handle is passed, unlike the troop signal above: a handler knows only the skill, the
  // firing position and the damage.
  virtual void OnPlayerCastSkill(Frame& f, const SkillDataConfig& skilldata, FixedVector3 FirePos, Fixed Damage) = 0;
};

class ISignalOnDoneCastSkill {
 public:
  virtual ~ISignalOnDoneCastSkill() = default;
  virtual void OnDoneCastSkill(Frame& f, EntityHandle troop, EntityHandle skillEntityRef, bool32 IsPassive) = 0;
};

class ISignalGameStateChange {
 public:
  virtual ~ISignalGameStateChange() = default;
  // The parameter hides the enum of the same name, so a handler body that keeps this name must
  // write Sim::GameState to reach the type.
  virtual void GameStateChange(Frame& f, GameState GameState) = 0;
};

// Declared signals that nothing raises and nothing handles: they have no operation.
class ISignalAttackByGroup {};
class ISignalOrderAttack {};

// Holds static functions and no state, so no instance is needed.
struct GameSignals {
  static void InceaseCostCell(Frame& f, i16 cellIndex, EntityHandle entity);
  static void DeceaseCostCell(Frame& f, i16 cellIndex, EntityHandle entity);
  static void OnDamaged(Frame& f, Fixed damage, EntityHandle taker, EntityHandle dealer);
  static void OnDeath(Frame& f, EntityHandle e);
  static void OnAttackCompCastSkill(Frame& f, EntityHandle troop, const SkillDataConfig& skilldata, EntityHandle target,
                                    Fixed damage, bool32 isPassive, PassiveType type);
  static void OnPlayerCastSkill(Frame& f, const SkillDataConfig& skilldata, FixedVector3 firePos, Fixed damage);
  static void OnDoneCastSkill(Frame& f, EntityHandle troop, EntityHandle skillEntityRef, bool32 isPassive);
  static void GameStateChange(Frame& f, GameState gameState);
};

}  // namespace Sim
