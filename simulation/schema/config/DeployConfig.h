/*
 * Describes formations as config assets with two virtual entry points: one places a unit and
 * starts its move, the other only records its place. Both do nothing in the base class, so a
 * formation has just the behaviour it overrides. The square and static formations override both,
 * the enemy formation only Deploy, and the circle formation neither. The unit's number in the
 * squad and the column limit come in as arguments, so the asset keeps no count of its own.
 */
#pragma once
// Formations: where a squad's units stand and how they are sent there.
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

// One row of attack positions of the ordered advance.
#define SIM_FIELDS_OrderAttackDeploy(F) F(List<FixedVector3>, OrderAttackPos)
struct OrderAttackDeploy {
  SIM_VALUE_RECORD(OrderAttackDeploy, SIM_FIELDS_OrderAttackDeploy)
};

// The element type is written ::Sim::OrderAttackDeploy because the member has the same name and
// would otherwise clash with the type inside the class.
#define SIM_CONFIG_FIELDS_DeployConfig(F)                                                                           \
  F(FixedVector3, Rotate)                                                                                           \
  F(Fixed, Distance) F(List<::Sim::OrderAttackDeploy>, OrderAttackDeploy) F(List<FixedVector3>, OrderAttackFlagPos) \
      F(List<FixedVector3>, PosFrontWall)
// Usable directly, though it then moves nobody. The authored fields here are inherited by every
// formation and come before a subclass's own in the field walk.
class DeployConfig : public ConfigAsset {
 public:
  SIM_CONFIG(DeployConfig, ConfigAsset, SIM_CONFIG_FIELDS_DeployConfig)

  // Places the unit in formation and sets it moving to its place.
  virtual void Deploy(Frame&, byte /*MaxColumn*/, FixedVector3 /*SpawnPos*/, EntityHandle /*troop*/, i32 /*curTroop*/,
                      const ConstructorComp* /*ConstructComp*/) const {}
  // Only computes and stores the unit's place.
  virtual void OnlySetPositionDeploy(Frame&, byte /*MaxColumn*/, FixedVector3 /*SpawnPos*/, EntityHandle /*troop*/,
                                     i32 /*curTroop*/, const ConstructorComp* /*ConstructComp*/) const {}
};

// Angles in degrees.
#define SIM_FIELDS_DeployDetail(F) F(Fixed, MinAngle) F(Fixed, MaxAngle)
struct DeployDetail {
  SIM_VALUE_RECORD(DeployDetail, SIM_FIELDS_DeployDetail)
};

#define SIM_CONFIG_FIELDS_SquareDeploy(F) F(List<DeployDetail>, DeployDetails)
// Adds a list of angle ranges to the inherited Rotate and Distance.
class SquareDeploy : public DeployConfig {
 public:
  SIM_CONFIG(SquareDeploy, DeployConfig, SIM_CONFIG_FIELDS_SquareDeploy)

  void Deploy(Frame& f, byte MaxColumn, FixedVector3 SpawnPos, EntityHandle troop, i32 curTroop,
              const ConstructorComp* ConstructComp) const override;
  // Overridden along with Deploy; leaving it out would silently fall back to the empty base
  // version, and no place would be stored.
  void OnlySetPositionDeploy(Frame& f, byte MaxColumn, FixedVector3 SpawnPos, EntityHandle troop, i32 curTroop,
                             const ConstructorComp* ConstructComp) const override;
};

#define SIM_CONFIG_FIELDS_StaticPositionDeploy(F) F(List<FixedVector3>, Positions)
// Carries an authored list of positions in addition to the inherited fields.
class StaticPositionDeploy : public DeployConfig {
 public:
  SIM_CONFIG(StaticPositionDeploy, DeployConfig, SIM_CONFIG_FIELDS_StaticPositionDeploy)

  void Deploy(Frame& f, byte MaxColumn, FixedVector3 SpawnPos, EntityHandle troop, i32 curTroop,
              const ConstructorComp* ConstructComp) const override;
  void OnlySetPositionDeploy(Frame& f, byte MaxColumn, FixedVector3 SpawnPos, EntityHandle troop, i32 curTroop,
                             const ConstructorComp* ConstructComp) const override;
};

// Has neither override nor fields of its own, so both calls reach the empty base versions and
// leave the unit untouched.
class CircleDeploy : public DeployConfig {
 public:
  SIM_CONFIG(CircleDeploy, DeployConfig, SIM_NO_FIELDS)
};

#define SIM_CONFIG_FIELDS_EnemyDeploy(F) F(List<FixedVector3>, TargetPos)
// Overrides Deploy alone, so OnlySetPositionDeploy on this formation does nothing.
class EnemyDeploy : public DeployConfig {
 public:
  SIM_CONFIG(EnemyDeploy, DeployConfig, SIM_CONFIG_FIELDS_EnemyDeploy)

  void Deploy(Frame& f, byte MaxColumn, FixedVector3 SpawnPos, EntityHandle troop, i32 curTroop,
              const ConstructorComp* ConstructComp) const override;
};

}  // namespace Sim
