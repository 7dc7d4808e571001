#pragma once

#include "app/battle/Quests/InGameQuests.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"

// One goal line of the quest panel: its text in its colour, and a tick once it is done.
class IngameQuestItem : public Engine::Component {
 public:
  static constexpr const char* kAddress = "battle/ui/QuestLine";
  static constexpr float kTextWidth = 212;  // canvas units a line wraps at
  static constexpr float kFontSize = 19;

  Engine::RectTransform* Rect = nullptr;
  Engine::Text* txt = nullptr;
  int Height = 0;
  Engine::GameObject* TickIcon = nullptr;

  void Init(const InGameQuestData& data, bool isMoreOptions);
  // The goal is reached: ticked and greened.
  void Complete();
};

void RegisterQuestLineTemplate();
