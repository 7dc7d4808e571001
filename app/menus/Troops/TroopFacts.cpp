/*
 * Writes a troop kind's base data into pictures and texts; a widget left null is skipped, so a
 * panel may show just some of the facts, and nothing is stored between calls.
 */
#include "app/menus/Troops/TroopFacts.h"

#include "app/menus/MenuLook.h"
#include "app/menus/Troops/TroopCards.h"

void TroopFacts::Fill(const TroopNameConfig& names, const TroopStatEntity& e) const {
  if (TypeIcon) MenuLook::ShowPicture(*TypeIcon, names.GetSpriteAttackType(e.AttackType));
  if (TypeClass) MenuLook::ShowPicture(*TypeClass, names.GetRaceIcon(e.Class));
  if (TypeTxt) TypeTxt->text = AttackTypeName(static_cast<int>(e.AttackType));
  if (ClassTxt) ClassTxt->text = ClanName(static_cast<int>(e.Class));
  if (PopulationTxt) PopulationTxt->text = std::to_string(e.Population);
  if (CostTxt) CostTxt->text = std::to_string(e.Cost);
}
