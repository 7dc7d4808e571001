#pragma once

#include <optional>
#include <vector>

#include "app/framework/Popup/PUType.h"
#include "app/framework/ResourceManagement/AssetAddress.h"
#include "platform/tween/Ease.h"

// One row of the popup table.
struct PUConfig {
  PUType type = PUType::MAINMENU;
  AssetAddress Prefab;
  int order = 0;
};

// The popup table of a scene and the open animation's settings.
struct PUConfigs {
  std::vector<PUConfig> configs;
  float StartScalePU = 0.6f;
  float MaxScaleOpenPU = 1.06f;
  float NormalScaleOpenPU = 1.0f;
  float TimeScaleToMaxPU = 0.16f;
  float TimeScaleToNormalPU = 0.1f;
  float TimeFadePU = 0.15f;
  Tween::Ease EaseScaleToMax = Tween::Ease::OutQuad;
  Tween::Ease EaseScaleToNormal = Tween::Ease::InOutQuad;
  Tween::Ease EaseScaleClose = Tween::Ease::InQuad;
  float TargetScaleClosePU = 0.6f;

  // The first row of that kind.
  const PUConfig* GetPUByType(PUType type) const {
    for (const auto& c : configs) {
      if (c.type == type) return &c;
    }
    return nullptr;
  }
};
