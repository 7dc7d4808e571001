#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/World.h"

// The canvas the guides draw on: over the HUD and the build menu, under the popups. Nothing on
// it takes touches unless a guide asks for it.
Engine::GameObject& CreateGuideCanvas(Engine::World& world, const std::string& name);

// A screen point (pixels, y up) as the anchored position of a piece hung centred on the guides' canvas.
Engine::Vector2 ScreenToAnchored(const Engine::Component& piece, Engine::Vector2 screen);
