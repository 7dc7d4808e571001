#pragma once

#include "app/battle/Camera/CameraController.h"
#include "content/loader/tables/MenuTables.h"
#include "platform/engine/World.h"

// Lays a campaign level's ground (its map variant's baked picture, art/grounds/<map>-<variant>.png,
// over the world rectangle its manifest names), fits the camera's bounds and intro to it and
// gives the camera the map's background colour. Throws naming the picture when it is missing
// or its rectangle is malformed.
void PlaceBattleGround(Engine::World& world, const MenuTables& tables, int level, CameraController& camera);
