#pragma once

#include <memory>

#include "app/framework/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tasks/Task.h"

namespace Sim {
class TroopStatsDataConfig;
}
class NewEnemyPopup;

// The HUD button of the latest new enemy kind: its portrait flies in with a notice badge, and a
// tap opens the kind's popup again.
class NewEnemyGui : public Singleton<NewEnemyGui> {
 public:
  Engine::CanvasGroup* IconNewEnemy = nullptr;
  Engine::Image* Icon = nullptr;
  Engine::GameObject* NotiIcon = nullptr;
  float timeFade = 0.25f;
  float timeMove = 0.8f;
  const Sim::TroopStatsDataConfig* Troop = nullptr;  // the kind the button shows
  Engine::Vector2 StartPos;

  // Flies the portrait from a screen point (pixels, y up) back into the button.
  void Tweening(Engine::Vector3 position, std::shared_ptr<Engine::Sprite> sprite);
  // The button's tap: the popup of the kind it shows.
  Tasks::Task<> ShowPopup();
  // A first sighting: early levels open the popup, later ones fly the notice in.
  Tasks::Task<> OnNewEnemy(const Sim::TroopStatsDataConfig& troop, bool early);

 protected:
  // Hears the bridge's first sightings.
  void OnFirstFrame() override;

 private:
  Tasks::Task<NewEnemyPopup*> Open();
  bool placed_ = false;
};
