#pragma once

#include <string>

#include "platform/engine/World.h"

// The canvas the guides draw on: by default over the battle's HUD and build menu (10, 30) and
// under its popups (500). Nothing on it takes touches unless a guide asks for it.
Engine::GameObject& CreateGuideCanvas(Engine::World& world, const std::string& name, int sortingOrder = 40);
