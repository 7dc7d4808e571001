#pragma once

#include <functional>

#include "app/battle/Sites/DeckTroops.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "simulation/schema/config/ConstructionConfig.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

// One entry of the build menu: the construction of one troop kind of the deck, its icon, its
// class and its price, red while the gold shown does not cover it. It stays pressable then:
// the press only says the gold is short.
class ConstructorGUIItem : public Engine::Component {
 public:
  static constexpr Engine::Vector2 Size{132, 184};
  static inline const Engine::Color Affordable = Engine::Color(1, 0.96f, 0.85f);
  static inline const Engine::Color TooDear = Engine::Color(1, 0.3f, 0.25f);

  Engine::Ref<Engine::Text> price, title;
  int priceValue = 0;
  Engine::Ref<Engine::Image> classIcon, troopIcon;
  Engine::Ref<Engine::Button> myButton;
  Sim::Clan Clan = Sim::Clan::INFANTRY;
  DeckTroop TroopCf;
  Sim::ConstructStat stat;

  // Chosen (the gold covers it) or refused (it does not): the player control's build and the
  // HUD's not-enough-gold feedback.
  std::function<void(const DeckTroop&, const Sim::ConstructStat&)> OnBuild;
  std::function<void()> OnNotEnoughGold;
  std::function<int()> CurGold;

  static ConstructorGUIItem& Create(Engine::GameObject& parent, int index);
  // Shows the entry for a troop kind; false (and hidden) when its config or its class's stats
  // row is missing.
  bool Init(const std::vector<Sim::ConstructStat>& stats, const DeckTroop& troop,
            const Sim::TroopStatsDataConfig& config);
  void DoUpdate(int CurGold);
  void OnButtonRelease();

 private:
  bool archerMarked_ = false;  // the guides may wait for the archers' card
};
