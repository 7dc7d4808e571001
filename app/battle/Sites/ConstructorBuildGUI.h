#pragma once

#include <vector>

#include "app/battle/Sites/BuildArena.h"
#include "app/battle/Sites/ConstructorGUIItem.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

class CameraController;

// The build menu: a row of entries, one per troop kind of the deck, on a plate standing over
// the chosen site and following it on the screen.
class ConstructorBuildGUI : public Engine::Component {
 public:
  static constexpr int MaxEntries = 5;  // deck slots
  static constexpr float Lift = 150;    // canvas units from the site to the plate's middle

  Engine::Ref<Engine::Camera> cam;
  std::vector<Engine::Ref<ConstructorGUIItem>> ListConstructorItem;
  bool isActive = false;
  Engine::Ref<::BuildArena> BuildArena;
  Engine::Ref<Engine::RectTransform> cacheTransform;
  bool MoveCamera = false;
  Engine::Ref<CameraController> Camera;  // moved to the site when MoveCamera is set
  int Length = 0;
  Engine::Vector2 pos;
  // Run as the menu opens: the demolition panel and the flag line close.
  std::function<void()> OnOpening;

  static ConstructorBuildGUI& Create(Engine::GameObject& canvas);

  // The entries of the deck's troop kinds; kinds without a config or a stats row are left out.
  void Init(const std::vector<Sim::ConstructStat>& stats, const std::vector<DeckTroop>& troops,
            const std::function<const Sim::TroopStatsDataConfig*(Sim::AssetId)>& configOf);
  void DoUpdate(int CurGold);
  void DoLateUpdate();
  void OnClickOnBuildArena(::BuildArena& arena);
  void OnDoneBuildConstructor();

 private:
  void Place();
};
