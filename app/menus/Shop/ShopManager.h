#pragma once

#include <functional>
#include <vector>

#include "app/framework/Confirm/OutOfResourcePopup.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/tween/Tween.h"

// A pack of the shop and its toggle: the scroll value that brings the pack into view, and how
// near to it the scroll must be for the toggle to light.
struct ToggleContain {
  Engine::Toggle* Toggle = nullptr;
  float ValuePos = 0;
  float Distance = 0;
};

// The resource shop: the gem, coin, energy, skill and bundle packs in one horizontal run, built
// afresh at every opening and taken down at every closing (whatever closes it), with a row of
// toggles that jump to a pack and light while it is in view.
class ShopManager : public ScalePopup, public PackScroller {
 public:
  enum Pack { GEMS = 0, COINS = 1, STAMINA = 2, SKILLS = 3, BUNDLES = 4 };

  std::vector<ToggleContain> ToggleContains;
  Engine::ScrollRect* ScrollBar = nullptr;
  Engine::RectTransform* Content = nullptr;
  float Duration = 0.35f;   // of a jump to a pack
  float TimeScale = 0.25f;  // of a cell's first appearance
  float StartScale = 0.7f;

  void DoBeforeShowPopup(std::function<void()> Callback) override;
  void ClosePopup() override;
  void MoveToPack(int index) override;
  // Lights the toggle of the pack whose range holds the scroll value; none in range: no change.
  void OnValueChange(float value);
  int CurrentPack() const { return current_; }
  int CellCount() const;

 private:
  void Build();
  void Highlight(int index);
  void ClearCells();
  Tween::Handle TweenSwap;
  int current_ = -1;
};

// The shop's and its confirmations' templates, and their rows in the menu's popup table.
void RegisterShopPopup();
