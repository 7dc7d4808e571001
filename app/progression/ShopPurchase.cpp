/*
 * Works out what a purchase grants from the bought row alone, without changing any profile. Gem,
 * coin and stamina packs copy their amount; skill packs and bundles also draw skills through the
 * caller's random function. Those two answer a PlannedGrant that holds either the whole grant or
 * an error with an empty grant, so the caller checks Error before taking payment. Drawn skills are
 * pointers into the catalogue, which has to outlive the grant.
 */
#include "app/progression/ShopPurchase.h"

#include <algorithm>

#include "app/progression/SafeMath.h"

namespace Progression {

PackGrant GrantOfGemPack(const ItemGem& row) {
  PackGrant g;
  g.Gem = row.amount;
  return g;
}

PackGrant GrantOfPack(const ItemCoin& row, ShopResource resource) {
  PackGrant g;
  if (resource == ShopResource::COIN) g.Coin = row.amount;
  if (resource == ShopResource::STAMINA) g.Stamina = row.amount;
  return g;
}

std::vector<const SkillContain*> SkillPackCandidates(const SkillConfig& catalogue, const ItemSkill& row) {
  std::vector<const SkillContain*> candidates;
  for (SkillType type : row.Types) {
    for (const SkillContain* skill : GetListSkillType(catalogue, type)) candidates.push_back(skill);
  }
  return candidates;
}

// Draws without replacement: each round picks from the remaining candidates and removes the pick.
// Running out midway drops what was drawn and sets the error.
PlannedGrant DrawSkillPack(const SkillConfig& catalogue, const ItemSkill& row, const RandomRange& random) {
  PlannedGrant plan;
  std::vector<const SkillContain*> left = SkillPackCandidates(catalogue, row);
  while (static_cast<int>(plan.Grant.Skills.size()) < row.amountRandom) {
    if (left.empty()) {
      plan.Error = row.NameItem + ": draws " + std::to_string(row.amountRandom) + " skills but its types hold fewer";
      plan.Grant = {};
      return plan;
    }
    // The clamp keeps the index inside the list even if the random function answers outside its
    // range. The list is not empty here, so the upper bound is at least 0.
    const int at = std::clamp(random(0, static_cast<int>(left.size())), 0, static_cast<int>(left.size()) - 1);
    const SkillContain* drawn = left[static_cast<std::size_t>(at)];
    // The erase below removes every entry equal to the pick: from candidates A, B, A, drawing A
    // leaves only B.
    plan.Grant.Skills.push_back(drawn);
    // Distinct skills: a type listed twice must not hand the same skill out twice.
    std::erase(left, drawn);
  }
  plan.Grant.SkillCharges = row.amount;
  plan.Grant.SkillIcon = row.IconSecond;
  plan.Grant.IndexEffect = row.IndexEffect;
  return plan;
}

// Looks only for an empty catalogue. A bundle that passes can still fail in GrantOfBundle, when a
// draw's weights reach no type or the drawn type has no skills.
std::string BundleRefusal(const SkillConfig& catalogue, const Bundle& bundle) {
  const bool skillItem =
      std::ranges::any_of(bundle.ItemBundles, [](const ItemBundle& i) { return i.Resource == ShopResource::SKILL; });
  if (skillItem && catalogue.Skills.empty()) return bundle.NameBundle + ": a skill item but no skill to draw";
  return {};
}

// The counters come by value, so the caller's own stay as they were. The local copy moves on after
// each draw, so a second skill item is drawn as if the first had been granted.
PlannedGrant GrantOfBundle(const SkillConfig& catalogue, const Bundle& bundle, DrawCounters counters,
                           const RandomRange& random) {
  PlannedGrant plan;
  plan.Error = BundleRefusal(catalogue, bundle);
  if (!plan.Error.empty()) return plan;
  PackGrant& g = plan.Grant;
  for (const ItemBundle& item : bundle.ItemBundles) {
    switch (item.Resource) {
      case ShopResource::COIN:
        // Several items of one resource add up, stopping at the int32 range instead of wrapping.
        g.Coin = AddClamped(g.Coin, item.amount);
        break;
      case ShopResource::GEM:
        g.Gem = AddClamped(g.Gem, item.amount);
        break;
      case ShopResource::STAMINA:
        g.Stamina = AddClamped(g.Stamina, item.amount);
        break;
      case ShopResource::SKILL: {
        SkillDrawResult drawn =
            GetSkillByRate(catalogue, counters.TimeGetSkillType, counters.TimeGetSkillRarity, random);
        if (!drawn.Skill) {
          // Items before this one may have added coins or gems already; clearing the grant keeps
          // an error from coming with part of the bundle.
          plan.Grant = {};
          plan.Error = bundle.NameBundle + ": " + drawn.Error;
          return plan;
        }
        counters = CountersAfterDraw(*drawn.Skill, counters);
        g.Skills.push_back(drawn.Skill);
        g.SkillCharges = item.amount;
        g.SkillIcon = item.Icon;
        break;
      }
    }
  }
  return plan;
}

}  // namespace Progression
