#pragma once

#include <string>
#include <vector>

#include "app/battle/Effects/EffectType.h"
#include "app/framework/ResourceManagement/AssetAddress.h"
#include "simulation/schema/Enums.h"

// A row of the timed-effect table: the template (with an EffectByTime) a kind plays.
struct EffectIngameConfig {
  AssetAddress EffectObject;
  EffectType Type = EffectType::None;
};

// A row of the troop-effect table: the looping particle kind a troop shows while an effect lasts.
struct EffectTroopIngame {
  std::string EffectObject;
  Sim::FrontFxType Type = Sim::FrontFxType::NONE;
};

// Registers the battle's effect templates ("fx/battle/...") and their particle kinds.
void RegisterBattleEffectTemplates();
std::vector<EffectIngameConfig> BattleEffectTable();
std::vector<EffectTroopIngame> BattleTroopEffectTable();
