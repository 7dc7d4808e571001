#pragma once
// The troop screen's tab framework: each tab is a list, a tab button and an info panel.
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

class ShopTroopManager;

class TabContentBase : public Engine::Component {
 public:
  ShopTroopManager* _controller = nullptr;
  virtual void Initiate(ShopTroopManager* controller) { _controller = controller; }
  virtual void OnInit() { Object().SetActive(true); }
  virtual void OnDodisable() { Object().SetActive(false); }
};

class InfoContentBase : public Engine::Component {
 public:
  ShopTroopManager* Controller = nullptr;
  virtual void DoOnEnable() { Object().SetActive(true); }
  virtual void OnDodisable() { Object().SetActive(false); }
};

// A tab button: its look follows whether its tab is shown.
class ToggleTroop : public Engine::Component {
 public:
  Engine::Image* BG = nullptr;
  Engine::Text* Label = nullptr;
  int index = 0;
  void OnSelect();
  void OnDeSelect();
  void OnClick();
};

struct TabContain {
  TabContentBase* TabContent = nullptr;
  ToggleTroop* Toggle = nullptr;
  InfoContentBase* InfoContent = nullptr;
  void ActiveCurTab(TabContain* OldTab);
};
