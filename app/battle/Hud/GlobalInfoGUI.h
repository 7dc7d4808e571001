#pragma once

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Tween.h"
#include "simulation/schema/Enums.h"

namespace Sim {
struct GameController;
}

// The HUD's army and gold counters and the gold mine's upkeep banner.
class GlobalInfoGUI : public Engine::Component {
 public:
  // One row of the upkeep banner: its text and colours for one production colour.
  struct UpKeep {
    Sim::ColorGoldTrigger Type = Sim::ColorGoldTrigger::GREEN;
    std::string UpKeepString;
    Engine::Color ColorTextUpKeep;  // the banner's text
  };

  Engine::RectTransform* rectSpawnGoldText = nullptr;  // where gold gains fly up from
  Engine::Text *currentTroops = nullptr, *totalTroops = nullptr, *currentGold = nullptr, *maxGoldTxt = nullptr;
  Engine::Color TroopIncreaseColor{0.55f, 1, 0.45f}, TroopDecreaseColor{1, 0.4f, 0.35f};
  Engine::Image* UpKeepImage = nullptr;
  Engine::Text* UpKeepTxt = nullptr;
  Engine::Transform* UpKeepBanner = nullptr;  // scaled in and out
  std::vector<UpKeep> UpKeeps;

  int curTroopss = 0, maxTroops = 0, CurGold = 0;
  int MaxGold = 0;

  void DoUpdate(const Sim::GameController& gc);
  // The banner of a production colour; `OnPause` shows it at once (the game is paused).
  void SetupUpkeep(Sim::ColorGoldTrigger colour, bool OnPause);
  void HideUpkeep();
  // A refused purchase: the refusal sound and a punch of the gold counter.
  void OnClickBuildNotEnoughGold();

 private:
  // Writes a count ("--" for 0) with a punch and a flash of its direction.
  void ShowCount(Engine::Text& text, int& shown, int value, Tween::Handle& punch, const char* prefix = "");
  const UpKeep* RowOf(Sim::ColorGoldTrigger colour) const;

  Tween::Handle tweenCurTroop, tweenMaxTroop, tween, bannerTween;
};
