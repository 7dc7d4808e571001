/*
 * Two small steps that health behaviours can reuse: one sets a spawner's listed enemies marching,
 * the other lowers the grid cost under an entity.
 */
#include "simulation/rules/health/HealthSteps.h"

#include "simulation/rules/common/Battle.h"

namespace Sim {

void WakeSpawnedEnemies(Frame& f, EntityHandle spawnerEntity) {
  const auto* spawner = f.Get<SpawnEnemy>(spawnerEntity);
  if (!spawner) return;
  for (EntityHandle enemy : f.ResolveList(spawner->Enemies))
    if (auto* move = f.Get<MoveComp>(enemy)) move->IsStartMoving = true;
}

// Needs the Transform3D, so call it before the entity is destroyed.
void ReleaseGround(Frame& f, EntityHandle e) {
  if (auto* transform = f.Get<Transform3D>(e)) FlowFieldsHelper::DecreaseCost(f, e, *transform);
}

}  // namespace Sim
