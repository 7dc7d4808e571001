#include "world/WorldArt.h"

void GenerateWorldArt(const GenContext& /*context*/) {}
