#pragma once

#include "app/framework/Singleton.h"

// Lives for the whole run and paces frames by the device's memory: every
// second display refresh below 3572 MB, every refresh otherwise.
class GraphicsManager : public Singleton<GraphicsManager> {
 public:
  int currentQualityLevel = 0;

 protected:
  void OnFirstFrame() override;
};
