#pragma once

#include "app/framework/ResourceManagement/AssetAddress.h"

// Scene types (stable values; there is no 1). Nothing loads SCENE_PRELOADING.
enum class ESceneType { NONE = 0, SCENE_PRELOADING = 2, SCENE_TUTORIAL = 3, SCENE_MENU = 4, SCENE_GAME = 5 };

// One row of the scene table.
struct SceneConfig {
  ESceneType SceneType = ESceneType::NONE;
  AssetAddress SceneRef;
};
