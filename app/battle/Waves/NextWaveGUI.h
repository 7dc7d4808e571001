#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/Singleton.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/pool/ObjectPool.h"
#include "platform/sim/Frame.h"
#include "simulation/schema/GameController.h"

class EnemyNextWaveContainGUI;

// "下一波在" + the whole seconds left + "s"; "下一波" when no countdown runs.
std::string CountdownText(Sim::Fixed secondsLeft);

// The coming wave: one entry per enemy kind with its count, the boss on the last phase, and the
// countdown "下一波在12s" ("下一波" while no countdown runs). Shortly before the wave it asks
// for the attacking enemy constructions to be marked, once per preview.
class NextWaveGUI : public Singleton<NextWaveGUI> {
 public:
  static constexpr float kEntrySpacing = 78;

  Engine::CanvasGroup* Canvas = nullptr;
  Engine::RectTransform* Entries = nullptr;  // the entries' row
  Pool::ObjectPool* Pool = nullptr;
  Engine::Text* TextContain = nullptr;
  float TimeToActiveUIAttack = 5;
  // Marks the enemy constructions (by construction index) whose spawners feed this wave.
  std::function<void(const std::vector<int>&)> ActiveUIWaveAttack;

  bool IsShowUiAttack = false;
  bool IsRepeat = false;
  int Phase = -1;
  std::vector<EnemyNextWaveContainGUI*> ListEnemy;
  std::vector<int> ListWave;

  void DoUpdate(const Sim::GameController& g, Sim::Frame& f);

 protected:
  void OnFirstFrame() override;

 private:
  void BuildPreview(const Sim::GameController& g, Sim::Frame& f, int index);
  EnemyNextWaveContainGUI* AddEntry(Sim::AssetId enemy, int amount, bool boss);
  void CentreText();
  void Clear();

  std::shared_ptr<const Engine::Template> entry_;
};
