#pragma once

#include <memory>
#include <vector>

#include "app/battle/Quests/InGameQuests.h"
#include "app/framework/ResourceManagement/AssetAddress.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tasks/Task.h"

class IngameQuestItem;

// The battle's objectives panel: the goals of the map mode, one line each, stacked from the
// top; the quest button shows and hides it. A won battle ticks every goal.
class IngameQuestmanager : public Singleton<IngameQuestmanager> {
 public:
  std::vector<InGameQuestByMapMode> QuestDataConfig;
  Engine::RectTransform* Rect = nullptr;
  AssetAddress spriteActive, spriteUnActive;
  Engine::Image* BG = nullptr;
  Engine::Image* QuestIcon = nullptr;
  std::shared_ptr<const Engine::Template> baseItem;
  std::vector<IngameQuestItem*> items;
  bool isActive = true;

  void OnInitQuest(MapMode mode);
  Tasks::Task<> OnClickQuest();
  void OnBattleWon();

 protected:
  void OnFirstFrame() override;
};
