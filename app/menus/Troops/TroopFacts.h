#pragma once

#include "content/loader/tables/TroopNameConfig.h"
#include "platform/engine/ui/Graphic.h"

// A kind's base data as the troop panels show it: attack type and clan with their pictures,
// population and battle gold cost.
struct TroopFacts {
  Engine::Image* TypeIcon = nullptr;
  Engine::Image* TypeClass = nullptr;
  Engine::Text* TypeTxt = nullptr;
  Engine::Text* ClassTxt = nullptr;
  Engine::Text* PopulationTxt = nullptr;
  Engine::Text* CostTxt = nullptr;

  void Fill(const TroopNameConfig& names, const TroopStatEntity& e) const;
};
