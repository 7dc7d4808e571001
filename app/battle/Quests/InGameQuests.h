/*
 * Describes quest lines as plain data: a map mode owns an ordered list of goals, each with its
 * type, text and colour.
 */
#pragma once

#include <string>
#include <vector>

#include "app/framework/MapMode.h"
#include "platform/engine/Math.h"

enum class ImgameQuestType {
  NONE = 0,
  DEFEND_YOUR_BASE = 1,
  DESTROY_ENEMY_BASE = 10,
  DESTROY_ENEMY_BASE_IN_TIME = 11,
  DEFEAT_ORC_WAR_CHIEF = 20,
  DEFEAT_ORC_WAR_CHIEF_IN_TIME = 21,
};

struct InGameQuestData {
  ImgameQuestType QuestType = ImgameQuestType::NONE;
  std::string QuestDetail;
  // When true, the line starts with its tick hidden.
  bool IsMoreOptions = true;
  Engine::Color ColorText = Engine::Color::White();
};

struct InGameQuestByMapMode {
  ::MapMode Mode = ::MapMode::BattleGround;
  std::vector<InGameQuestData> Quest;
};

// The goals of each map mode, as the quest panel lists them.
std::vector<InGameQuestByMapMode> InGameQuestTable();
