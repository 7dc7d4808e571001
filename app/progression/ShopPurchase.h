#pragma once
// What a shop purchase grants, decided before anything is paid: the grant is worked out from the
// row that was bought, so the payment, the grant and the reward display all follow that one row.
#include <cstdint>
#include <string>
#include <vector>

#include "app/progression/ShopConfig.h"
#include "app/progression/SkillDraw.h"

namespace Progression {

struct PackGrant {
  int32_t Coin = 0;
  int32_t Gem = 0;
  int32_t Stamina = 0;
  std::vector<const SkillContain*> Skills;  // distinct drawn skills
  int32_t SkillCharges = 0;                 // charges each drawn skill receives
  std::string SkillIcon;                    // the reveal's pack picture
  int IndexEffect = 0;
  bool CountsDraws = true;  // the drawn skills move the profile's draw counters
};

PackGrant GrantOfGemPack(const ItemGem& row);
// A coin or stamina pack (any other resource grants nothing).
PackGrant GrantOfPack(const ItemCoin& row, ShopResource resource);

// A pack's candidates: the catalogue skills of each listed type, in catalogue order (a type
// listed twice adds its skills twice).
std::vector<const SkillContain*> SkillPackCandidates(const SkillConfig& catalogue, const ItemSkill& row);

struct PlannedGrant {
  PackGrant Grant;
  std::string Error;  // set when the purchase cannot be granted whole: nothing may be paid then
};
// Draws the pack's `amountRandom` distinct skills, uniformly, each candidate at most once.
PlannedGrant DrawSkillPack(const SkillConfig& catalogue, const ItemSkill& row, const RandomRange& random);

// Why a bundle cannot be sold whole (a skill item with nothing to draw); empty when it can.
std::string BundleRefusal(const SkillConfig& catalogue, const Bundle& bundle);
// The bundle's items summed; each skill item draws one skill with the profile's counters. A
// bundle without a skill item grants its other items and no skill.
PlannedGrant GrantOfBundle(const SkillConfig& catalogue, const Bundle& bundle, DrawCounters counters,
                           const RandomRange& random);

}  // namespace Progression
