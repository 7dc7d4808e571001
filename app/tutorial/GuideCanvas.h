#pragma once

#include <string>

#include "platform/engine/World.h"

// The canvas the guides draw on: over the HUD and the build menu, under the popups. Nothing on
// it takes touches unless a guide asks for it.
Engine::GameObject& CreateGuideCanvas(Engine::World& world, const std::string& name);

