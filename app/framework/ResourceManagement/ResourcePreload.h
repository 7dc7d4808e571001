#pragma once

#include <vector>

#include "app/framework/ResourceManagement/AssetAddress.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"

// Kinds of preloaded assets (stable values).
enum class TypeAddress {
  None = 0,
  AudioClip = 1,
  AssetScriptable = 2,
  Font = 10,
  TextFontAsset = 11,
  Sprite = 20,
  SceneObject = 30
};

struct PreloadConfig {
  std::vector<AssetAddress> AssetsPreload;
  TypeAddress Type = TypeAddress::None;
};

// Warms the shared cache while the loading screen is up: its routine is
// queued with LoadingScene::AddTask when the component is created and loads
// the rows' assets one after the other.
class ResourcePreload : public Engine::Component {
 public:
  std::vector<PreloadConfig> Configs;

 protected:
  void OnCreate() override;

 private:
  Tasks::Task<> Preload();
};
