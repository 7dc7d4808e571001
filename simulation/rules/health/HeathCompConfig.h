/*
 * Declares config assets that decide how an entity reacts to damage, death and removal.
 * HealthComp::OnTakeDamage works out the final damage and hands it to OnTakeDamage of the asset
 * named by the entity's HeathConfig. When SubHP brings health to zero or below it raises OnDeath,
 * and TroopSystem then calls OnEntityDie followed by OnDestroyEntity on that asset. The handlers
 * are const and keep battle state in the frame's components, so many entities can share one asset.
 */
#pragma once
// Health behaviours by entity kind: what taking damage, dying and being destroyed do.
#include "simulation/schema/UnitComponents.h"
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

#define SIM_CONFIG_FIELDS_HeathCompConfig(F) F(HealthCompConfig, type)
// The default for all kinds: full damage, effect list freed on death, entity destroyed afterwards.
// An override that skips the base handler must do that work itself or mean to leave it out.
class HeathCompConfig : public ConfigAsset {
 public:
  SIM_CONFIG(HeathCompConfig, ConfigAsset, SIM_CONFIG_FIELDS_HeathCompConfig)

  virtual void OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg, EntityHandle entityTakeDamage) const;
  virtual void OnEntityDie(Frame& f, EntityHandle entity) const;
  virtual void OnDestroyEntity(Frame& f, EntityHandle entity) const;
};

#define SIM_CONFIG_FIELDS_HeathCompConfigTroop(F) F(Fixed, Force)
// Damage and removal stay as in the base; death also settles the population total and the squad of
// the site that the troop belongs to.
class HeathCompConfigTroop : public HeathCompConfig {
 public:
  SIM_CONFIG(HeathCompConfigTroop, HeathCompConfig, SIM_CONFIG_FIELDS_HeathCompConfigTroop)

  void OnEntityDie(Frame& f, EntityHandle entity) const override;
};

// Replaces the troop and enemy accounting with the tutorial's own: damage that shrinks with
// health, and a list of units that must die.
class HeathCompConfigTroopTutorial : public HeathCompConfig {
 public:
  SIM_CONFIG(HeathCompConfigTroopTutorial, HeathCompConfig, SIM_NO_FIELDS)

  void OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg, EntityHandle entityTakeDamage) const override;
  void OnEntityDie(Frame& f, EntityHandle entity) const override;
};

// Adds marching when hit, and the gold reward and enemy count on death.
class HeathCompConfigEnemy : public HeathCompConfig {
 public:
  SIM_CONFIG(HeathCompConfigEnemy, HeathCompConfig, SIM_NO_FIELDS)

  void OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg, EntityHandle entityTakeDamage) const override;
  void OnEntityDie(Frame& f, EntityHandle entity) const override;
};

// HealthBelow: the health fraction at or below which a hit forces the last wave.
#define SIM_CONFIG_FIELDS_HeathCompConfigBoss(F) F(Fixed, HealthBelow)
// Checks the health fraction after each hit has been taken off, so the hit that crosses
// HealthBelow already counts.
class HeathCompConfigBoss : public HeathCompConfig {
 public:
  SIM_CONFIG(HeathCompConfigBoss, HeathCompConfig, SIM_CONFIG_FIELDS_HeathCompConfigBoss)

  void OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg, EntityHandle entityTakeDamage) const override;
  void OnEntityDie(Frame& f, EntityHandle entity) const override;
};

// Splits the boss's end in two: death just gives back its grid cell, and the destruction handler
// freezes the field while keeping the boss entity.
class HeathCompConfigBossTutorial : public HeathCompConfig {
 public:
  SIM_CONFIG(HeathCompConfigBossTutorial, HeathCompConfig, SIM_NO_FIELDS)

  void OnEntityDie(Frame& f, EntityHandle entity) const override;
  void OnDestroyEntity(Frame& f, EntityHandle entity) const override;
};

// DetectRangeWhenDestroy: the detection range given to a destroyed construction's troops.
#define SIM_CONFIG_FIELDS_HeathCompConfigConstruct(F) F(Fixed, DetectRangeWhenDestroy)
// Takes damage and is destroyed as in the base; its death handler is its own.
class HeathCompConfigConstruct : public HeathCompConfig {
 public:
  SIM_CONFIG(HeathCompConfigConstruct, HeathCompConfig, SIM_CONFIG_FIELDS_HeathCompConfigConstruct)

  void OnEntityDie(Frame& f, EntityHandle entity) const override;
};

class HeathCompConfigEnemyConstruct : public HeathCompConfig {
 public:
  SIM_CONFIG(HeathCompConfigEnemyConstruct, HeathCompConfig, SIM_NO_FIELDS)

  void OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg, EntityHandle entityTakeDamage) const override;
  void OnEntityDie(Frame& f, EntityHandle entity) const override;
};

class HeathCompConfigEnemyBase : public HeathCompConfig {
 public:
  SIM_CONFIG(HeathCompConfigEnemyBase, HeathCompConfig, SIM_NO_FIELDS)

  void OnTakeDamage(Frame& f, HealthComp& heath, Fixed realDmg, EntityHandle entityTakeDamage) const override;
  void OnEntityDie(Frame& f, EntityHandle entity) const override;
};

// Overrides the death handler alone, so a wall loses health by the base rule.
class HeathCompConfigWall : public HeathCompConfig {
 public:
  SIM_CONFIG(HeathCompConfigWall, HeathCompConfig, SIM_NO_FIELDS)

  void OnEntityDie(Frame& f, EntityHandle entity) const override;
};

}  // namespace Sim
