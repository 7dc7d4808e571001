#pragma once

#include "app/framework/Popup/PopupBase.h"

// What the resource shop offers the shortage popups: a scroll to one of its packs.
class PackScroller {
 public:
  virtual ~PackScroller() = default;
  virtual void MoveToPack(int index) = 0;
};

// Coins, gems or stamina are short: one popup class, a template for each kind, whose button
// leads to the resource shop scrolled to the pack that kind's template names.
class OutOfResourcePopup : public ScalePopup {
 public:
  int indexGem = 0;  // the shop pack to scroll to

  // Closes, then scrolls the shop beneath to the pack, or opens the shop and scrolls it there.
  void MoveToShop();
};
