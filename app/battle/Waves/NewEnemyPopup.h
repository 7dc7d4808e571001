#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/framework/Popup/PopupBase.h"
#include "content/loader/tables/EnemyPassiveDriven.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Graphic.h"

namespace Sim {
class TroopStatsDataConfig;
}

// One class's place among the others: whom it beats and who beats it.
struct CounterRow {
  std::string TxtCounter, TxtCounterBy;
  std::string IconCounter, IconCounterBy;  // picture addresses
};

// An enemy kind met for the first time: its portrait, name, race, passive and the classes it
// beats and is beaten by. The battle stands still while it is open; the first closing flies
// the enemy's portrait to the HUD button that opens it again.
class NewEnemyPopup : public ScalePopup {
 public:
  static constexpr const char* kAddress = "popups/NewEnemy";

  ::EnemyPassiveDriven EnemyPassiveDriven;
  std::array<CounterRow, 6> ImgCounters;  // by Clan
  Engine::Image* Icon = nullptr;
  Engine::Image* IconCounter = nullptr;
  Engine::Image* IconCounterby = nullptr;
  Engine::Text* NameTroopTxt = nullptr;
  Engine::Text* CounterTxt = nullptr;
  Engine::Text* CounterByTxt = nullptr;
  Engine::Text* RaceTxt = nullptr;
  Engine::Text* DescriptionTxt = nullptr;
  Engine::GameObject* Block = nullptr;
  bool FirstTime = true;
  std::shared_ptr<Engine::Sprite> Sprite;

  void Init(const Sim::TroopStatsDataConfig& enemy);
  void ShowPopup() override;
  void ClosePopup() override;

 protected:
  void OnDestroy() override;
};

void RegisterNewEnemyPopup();
