#pragma once

#include <array>
#include <optional>

#include "app/framework/Popup/PopupBase.h"
#include "app/framework/UnitPortrait.h"
#include "app/progression/ProfileRecords.h"
#include "content/loader/tables/TroopNameConfig.h"
#include "platform/engine/Audio.h"
#include "platform/engine/ui/Graphic.h"

// One of the five stat bars: its fill and the stars the value reaches.
struct ConfirmStatBar {
  Engine::Image* fill = nullptr;
  std::array<Engine::Image*, 5> stars{};
};

// A new troop or a new star, celebrated: opening records the troop as bought and puts it into
// the chosen deck slot when that slot is empty; its model slides in with its name and stats.
class ConfirmPopup : public ScalePopup {
 public:
  // The menu's selection when it opens the popup: the troop kind and the deck slot chosen.
  static inline int TroopIndexChooses = 0;
  static inline int ConstructIndexChooses = 0;

  Engine::RectTransform* ModelTf = nullptr;
  Engine::CanvasGroup* Right = nullptr;
  Engine::GameObject* Fx = nullptr;
  std::array<ConfirmStatBar, 5> Stat;
  Engine::Text* NameTroopTxt = nullptr;
  Engine::Image* UI = nullptr;
  UnitPortrait* Model = nullptr;          // plays the troop's idle on `UI`
  Engine::AudioSource* Sounds = nullptr;  // the new troop's fanfare and the slide's whoosh
  float TimeMove = 0.45f;
  float TimeDelay = 0.15f;
  TroopMenuInfo TroopInfo;
  ::TroopStat TroopStat;

  void DoBeforeShowPopup(std::function<void()> Callback) override;
  void ShowPopup() override;
  void ClosePopup() override;

 private:
  void FillStats();
  // The model and the stats slide in from where the template put them.
  void SlideIn();
  void Play(const char* clip);
  std::optional<Engine::Vector2> modelHome_, rightHome_;
};
