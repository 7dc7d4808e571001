#pragma once

#include <array>
#include <random>

#include "app/framework/GameManager.h"
#include "app/framework/Popup/PopupManager.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tasks/Task.h"

class MainMenuController;

// Timing of the reward flight into the counters.
struct RewardFlightConfig {
  float TimeFlyToPos1 = 0.45f;  // to the first waypoint
  float TimeFlyToPos2 = 0.55f;  // into the counter
  float TimeFade = 0.15f;
  float TimeDelay = 0.06f;  // between icons; times the icons, the count-up
  float Range = 70;         // scatter around the first waypoint
  std::array<AssetAddress, 3> FxFly{"art/ui/icon_coin.png", "art/ui/icon_gem.png", "art/ui/icon_stamina.png"};
  std::array<int, 3> AmountPerOne{10, 1, 5};
};

// The root of the menu scene: the top resource bar (coins, gems, stamina with its refill
// countdown), the rewards still pending in GameManager flying into the counters, the switches
// between the menu's full screens through the popup manager, the selection state the screens
// hand each other, and the popup manager's per-frame update.
class MainTabManager : public Singleton<MainTabManager> {
 public:
  Engine::RectTransform* Top = nullptr;             // the top bar, slid in once the loading screen has gone
  Engine::RectTransform* FlyLayer = nullptr;        // full-screen layer the reward icons fly in
  std::array<Engine::RectTransform*, 3> PosIcon{};  // counter icons: where the rewards land
  std::array<Engine::RectTransform*, 3> ResourceContain{};
  Engine::GameObject* NewEnergyGO = nullptr;
  Engine::Text* NewEnergyTxt = nullptr;
  Engine::Text* CoinTxt = nullptr;
  Engine::Text* GemTxt = nullptr;
  Engine::Text* EnergyTxt = nullptr;
  Engine::Text* MaxEnergyTxt = nullptr;
  ::PopupManager* PopupManager = nullptr;
  float TimeMove = 0.6f;
  RewardFlightConfig ClaimRewardConfig;
  Engine::Vector2 StartPosFlyFxReward{0, -60};  // where the flight starts, from the screen's centre
  std::array<Engine::Vector2, 3> PosFlyFxReward{{{-260, 40}, {0, 80}, {260, 40}}};
  // The same over a popup (a shop confirmation, the mystery claim): from the popup's middle.
  Engine::Vector2 StartPosFlyFxRewardMiddle{0, 0};
  std::array<Engine::Vector2, 3> PosFlyFxRewardMiddle{{{-160, 120}, {0, 150}, {160, 120}}};

  MainMenuController* MainMenu = nullptr;
  int TroopIndexChooses = 0;
  int ConstructIndexChooses = 0;
  int SkillChooses = 0;
  int IndexSlotSkillChooses = 0;
  int IndexEmptyConstruct = -1;
  bool DoFxSelectSkill = false;
  bool DoFxSelectTroop = false;
  bool IsDoneTween = false;
  float TimeCoolDownRestoreStamina = 0;

  // The stamina refill by the clock now, and the countdown line under the counter.
  void InitStamina();
  void UpdateStaminaText();
  // The counters, holding back what is still to fly in.
  void InitResourceStart();
  // The counters as they stand (the resources signal, a resume).
  void ResourceWithTempText();
  // The pending rewards fly into the counters: on entering the menu, and over a popup.
  void DoFxClaimDefault();
  void DoFxClaimMiddle();
  int GetIndexByTypeResource(Resource resource) const;

  // The full screens: each closes the screen on top and opens its own.
  void ShowOffUIMainMenu();
  void ShowOffUIMapMode();
  // The troop and skill screen on tab 0 (troops) or 1 (skills).
  void ShowOffUIShop(int index);
  // A popup over the current screen by kind; a kind without a row in the menu's table (its
  // screen is not in the game yet) answers with the denied sound.
  void OpenByKind(PUType type);
  bool HasRow(PUType type) const;
  void Tweening();

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

 private:
  template <class T>
  Tasks::Task<> SwitchTo(PUType type);
  Tasks::Task<> OpenShop(int index);
  void DoFxClaimReward(Engine::Vector2 start, const std::array<Engine::Vector2, 3>& waypoints);
  Tasks::Task<> ClaimReward(int index, Engine::Vector2 start, Engine::Vector2 waypoint);
  void Fly(int index, int icon, Engine::Vector2 start, Engine::Vector2 waypoint, std::function<void()> arrived);
  Engine::Text* CounterOf(int index) const;
  int ProfileAmount(int index) const;
  Engine::Vector2 FlyPointOf(const Engine::RectTransform& target) const;
  void PlaceTopBar();

  int64_t shownSecondsLeft_ = -1;
  Engine::Transform* topBarHome_ = nullptr;  // the bar's own place, over the full screens
  Engine::InputSubscription back_ = 0;
  std::mt19937 scatter_{2024};
};
