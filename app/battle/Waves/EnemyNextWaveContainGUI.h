#pragma once

#include <memory>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Graphic.h"

// One entry of the coming wave: the enemy's portrait on its plate and how many come; the boss
// stands on a red plate with its badge.
class EnemyNextWaveContainGUI : public Engine::Component {
 public:
  static constexpr const char* kAddress = "battle/ui/WaveEntry";

  std::shared_ptr<Engine::Sprite> BGNormal, BGBoss;
  Engine::Image* Icon = nullptr;
  Engine::Image* Bg = nullptr;
  Engine::GameObject* BossIcon = nullptr;
  Engine::Text* AmountTxt = nullptr;

  void Init(std::shared_ptr<Engine::Sprite> icon, int amount, bool IsBoss);
};

void RegisterWaveEntryTemplate();
