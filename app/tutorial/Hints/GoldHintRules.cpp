/*
 * Works out from one frame's readings whether the marker and the hand show. The marker is decided
 * afresh on each call, while the hand is state carried between calls, so each hiding rule acts
 * only on the kind of hand that is up.
 */
#include "app/tutorial/Hints/GoldHintRules.h"

#include <algorithm>

namespace {

bool Ready(const std::vector<bool>& troops, int index) {
  return index >= 0 && index < static_cast<int>(troops.size()) && troops[index];
}

}  // namespace

void GoldHintRules::Update(const Seen& seen) {
  // The marker follows the first free site, so one built over moves it on to the next.
  isBuildHighLight = seen.Gold >= GoldForBuildPosHighLight && seen.HasFreeSite;

  if (!handIsActive && seen.Gold >= GoldForHighlightHand && seen.MineReady) {
    handIsActive = true;
    handState = HandState::GOLD;
  } else if (handIsActive && handState == HandState::GOLD && (seen.Gold < GoldForHighlightHand || !seen.MineReady)) {
    handIsActive = false;
  }

  // Comes after the mine's rule, so a hand given up there can move on in the same call: with the
  // default thresholds, gold falling from 1200 to 600 takes it from the mine to the first ready
  // troop.
  if (!handIsActive && seen.Gold >= GoldForHighlightBuyTroop) {
    const auto first = std::find(seen.TroopsReady.begin(), seen.TroopsReady.end(), true);
    if (first != seen.TroopsReady.end()) {
      handIsActive = true;
      handState = HandState::TROOP;
      curTroop = static_cast<int>(first - seen.TroopsReady.begin());
    }
  } else if (handIsActive && handState == HandState::TROOP &&
             (seen.Gold < GoldForHighlightBuyTroop || !Ready(seen.TroopsReady, curTroop))) {
    handIsActive = false;
  }
}
