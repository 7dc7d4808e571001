#include "app/menus/Troops/TroopFacts.h"

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/Troops/TroopCards.h"
#include "app/menus/Troops/TroopLooks.h"

void TroopFacts::Fill(const TroopStatEntity& e) const {
  if (TypeIcon) TypeIcon->sprite = LayoutSprite(TroopLooks::GetSpriteAttackType(static_cast<int>(e.AttackType)));
  if (TypeClass) TypeClass->sprite = LayoutSprite(TroopLooks::GetRaceIcon(static_cast<int>(e.Class)));
  if (TypeTxt) TypeTxt->text = AttackTypeName(static_cast<int>(e.AttackType));
  if (ClassTxt) ClassTxt->text = ClanName(static_cast<int>(e.Class));
  if (PopulationTxt) PopulationTxt->text = std::to_string(e.Population);
  if (CostTxt) CostTxt->text = std::to_string(e.Cost);
}
