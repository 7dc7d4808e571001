#pragma once

#include <vector>

// Which gold hint the hand shows: the gold-mine upgrade wins over a troop button when both are
// affordable, and whichever kind shows the hand keeps it until its own hiding rule fires.
class GoldHintRules {
 public:
  enum class HandState { GOLD = 0, TROOP = 1 };

  int GoldForHighlightHand = 1200;     // from here the gold-mine hand may show
  int GoldForHighlightBuyTroop = 500;  // from here the troop hand may show
  int GoldForBuildPosHighLight = 800;  // from here the build-site marker may show

  struct Seen {
    int Gold = 0;
    bool HasFreeSite = false;
    bool MineReady = false;         // the upgrade is affordable and on sale
    std::vector<bool> TroopsReady;  // per troop button: unlocked and with room
  };

  // Applies one frame's rules in order: marker, gold-mine hand, troop hand.
  void Update(const Seen& seen);

  bool MarkerShown() const { return isBuildHighLight; }
  bool HandShown() const { return handIsActive; }
  HandState Hand() const { return handState; }
  int TroopButton() const { return curTroop; }  // the button the troop hand is on

 private:
  bool isBuildHighLight = false;
  bool handIsActive = false;
  HandState handState = HandState::GOLD;
  int curTroop = -1;
};
