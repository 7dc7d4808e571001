/*
 * Runs the generators of the world's pictures one after another, all writing to the context's one
 * sink; the grounds alone are handed the whole context.
 */
#include "world/WorldArt.h"

#include "world/Buildings.h"
#include "world/KeepModels.h"
#include "world/Grounds.h"
#include "world/Particles.h"
#include "world/Projectiles.h"
#include "world/SkillEffects.h"
#include "world/Walls.h"

void GenerateWorldArt(const GenContext& context) {
  World::GenerateBuildings(context.sink);
  World::GenerateKeepModels(context.sink);
  World::GenerateWalls(context.sink);
  World::GenerateProjectiles(context.sink);
  World::GenerateParticles(context.sink);
  World::GenerateSkillEffects(context.sink);
  World::GenerateGrounds(context);
}
