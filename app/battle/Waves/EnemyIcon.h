#pragma once

#include <memory>
#include <string>

#include "platform/engine/Sprite.h"
#include "platform/sim/AssetId.h"

// An enemy kind's portrait: the first idle frame of its clip sheet, cut down to the figure, so
// the wave preview and the new-enemy popup show the unit the player meets on the field.
// None when the kind has no sheet.
std::shared_ptr<Engine::Sprite> EnemyIcon(Sim::AssetId troopConfig);
// The kind's key of its troop config ("battle/campaign/enemies/grunt" -> "grunt"); empty when
// the battle's content has no such asset.
std::string EnemyKey(Sim::AssetId troopConfig);
