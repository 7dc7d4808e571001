#pragma once

#include <memory>

#include "app/framework/ResourceManagement/AssetAddress.h"
#include "platform/engine/Sprite.h"

// A picture for a layout, through the shared cache; a missing picture is
// logged and the layout draws a plain colour instead.
std::shared_ptr<Engine::Sprite> LayoutSprite(const AssetAddress& address);
