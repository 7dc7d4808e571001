#include "world/WorldArt.h"

#include "world/Buildings.h"
#include "world/Walls.h"

void GenerateWorldArt(const GenContext& context) {
  World::GenerateBuildings(context.sink);
  World::GenerateWalls(context.sink);
}
