#pragma once

#include <vector>

#include "app/framework/ESceneType.h"

// The scene table and the scenes' addresses. Each scene's content belongs to
// its own area (menus, battle, tutorial) and is registered by it; until then
// the scene is an empty stand-in.
std::vector<SceneConfig> GameSceneTable();
void RegisterGameScenes();
