// Where each unit of a squad stands: the formation variants of the deploy config.
#include "platform/sim/FixedMath.h"
#include "simulation/rules/common/Battle.h"
#include "simulation/rules/common/Tables.h"
#include "simulation/rules/formations/Orders.h"
#include "simulation/rules/formations/SquareFormation.h"

namespace Sim {
namespace {

void StorePlace(Frame& f, EntityHandle unit, FixedVector3 place) {
  if (auto* move = f.Get<MoveComp>(unit)) move->MovePosition = place;
}

// Stores the place and sends the unit there as a formation move.
void PlaceInFormation(Frame& f, EntityHandle unit, FixedVector3 place) {
  auto* move = f.Get<MoveComp>(unit);
  if (!move) return;
  move->MovePosition = place;
  move->IsSetPosition = true;
  move->IsDeploy = true;
  move->MoveState = MoveState::MoveToFormationPos;
  move->IsSetOrderPosition = false;
  ClearAttackOrders(f, unit);
}

}  // namespace

Fixed CalculateAngle(const Frame& f, FixedVector3 spawnPos) {
  FixedVector3 enemyBase = Match(f).EnemyBasePos;
  return FixedMath::Atan2(enemyBase.Z - spawnPos.Z, enemyBase.X - spawnPos.X) * FixedMath::Rad2Deg;
}

int32_t CalculateIndexDeployByAngle(const Frame& f, const SquareDeploy& deploy, FixedVector3 spawnPos) {
  Fixed angle = CalculateAngle(f, spawnPos);
  const auto& sectors = deploy.DeployDetails;
  for (size_t i = 0; i < sectors.size(); ++i)
    if (sectors[i].MinAngle <= angle && angle <= sectors[i].MaxAngle) return static_cast<int32_t>(i);
  return -1;
}

FixedVector3 CalculatePos(const Frame& f, const SquareDeploy& deploy, byte maxColumn, FixedVector3 spawnPos,
                          int32_t curTroop) {
  // A squad without columns has no shape: every unit stands on the anchor.
  if (maxColumn == 0 || curTroop < 0) return FixedVector3::Zero();
  int64_t row = (curTroop / maxColumn) % maxColumn;
  int64_t column = curTroop % maxColumn;
  int64_t half = (column + 1) / 2;
  int64_t side = column % 2 == 0 ? 1 : -1;
  Fixed d = deploy.Distance;
  Fixed across = d * (side * half);           // the column step in units of Distance
  Fixed plain = Fixed::FromInt(side * half);  // the column step in units of 1
  Fixed back = d * row;
  switch (CalculateIndexDeployByAngle(f, deploy, spawnPos)) {
    case 0:
      return {across, Fixed::Zero(), -back};
    case 1:
      return {-back, Fixed::Zero(), across};
    case 2:
      return {back + across, Fixed::Zero(), -back + plain};
    case 3:
    case 4:
      return {back + plain, Fixed::Zero(), -back + across};
    default:
      return FixedVector3::Zero();
  }
}

void SquareDeploy::Deploy(Frame& f, byte maxColumn, FixedVector3 spawnPos, EntityHandle troop, int32_t curTroop,
                          const ConstructorComp*) const {
  PlaceInFormation(f, troop, spawnPos + CalculatePos(f, *this, maxColumn, spawnPos, curTroop));
}

void SquareDeploy::OnlySetPositionDeploy(Frame& f, byte maxColumn, FixedVector3 spawnPos, EntityHandle troop,
                                         int32_t curTroop, const ConstructorComp*) const {
  StorePlace(f, troop, spawnPos + CalculatePos(f, *this, maxColumn, spawnPos, curTroop));
}

// A unit past the end of the authored positions keeps its place.
void StaticPositionDeploy::Deploy(Frame& f, byte, FixedVector3 spawnPos, EntityHandle troop, int32_t curTroop,
                                  const ConstructorComp*) const {
  if (const FixedVector3* offset = TableAt(Positions, curTroop)) PlaceInFormation(f, troop, spawnPos + *offset);
}

void StaticPositionDeploy::OnlySetPositionDeploy(Frame& f, byte, FixedVector3 spawnPos, EntityHandle troop,
                                                 int32_t curTroop, const ConstructorComp*) const {
  if (const FixedVector3* offset = TableAt(Positions, curTroop)) StorePlace(f, troop, spawnPos + *offset);
}

// Wave enemies head for their construction's target position; MaxColumn carries its index.
void EnemyDeploy::Deploy(Frame& f, byte maxColumn, FixedVector3, EntityHandle troop, int32_t,
                         const ConstructorComp*) const {
  const FixedVector3* target = TableAt(TargetPos, maxColumn);
  auto* move = f.Get<MoveComp>(troop);
  if (!target || !move) return;
  move->MovePosition = *target;
  move->IsSetPosition = true;
  move->IsDeploy = true;
  move->IsSetOrderPosition = false;
  ClearAttackOrders(f, troop);
}

}  // namespace Sim
