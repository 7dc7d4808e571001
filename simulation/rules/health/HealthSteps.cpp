#include "simulation/rules/health/HealthSteps.h"

#include "simulation/rules/common/Battle.h"

namespace Sim {

void ReleaseHeldCell(Frame& f, EntityHandle e) {
  auto* finder = f.Get<FlowFieldPathFinderComp>(e);
  if (!finder || finder->Fields.IndexCellICreaseCost < 1) return;
  if (finder->Fields.IndexCellICreaseCost >= 2) f.Log(LogLevel::Error, "wtf");
  finder->Fields.IndexCellICreaseCost = 0;
  GameSignals::DeceaseCostCell(f, finder->Fields.CellICreaseCost[0], e);
}

void WakeSpawnedEnemies(Frame& f, EntityHandle spawnerEntity) {
  const auto* spawner = f.Get<SpawnEnemy>(spawnerEntity);
  if (!spawner) return;
  for (EntityHandle enemy : f.ResolveList(spawner->Enemies))
    if (auto* move = f.Get<MoveComp>(enemy)) move->IsStartMoving = true;
}

void ReleaseGround(Frame& f, EntityHandle e) {
  if (auto* transform = f.Get<Transform3D>(e)) FlowFieldsHelper::DecreaseCost(f, e, *transform);
}

}  // namespace Sim
