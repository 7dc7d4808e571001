/*
 * Returns the fixed goals of three map modes, built anew on each call, with text colours shared by
 * kind of goal.
 */
#include "app/battle/Quests/InGameQuests.h"

std::vector<InGameQuestByMapMode> InGameQuestTable() {
  const Engine::Color defend(0.7f, 0.88f, 1.0f);
  const Engine::Color attack(1.0f, 0.86f, 0.45f);
  const Engine::Color boss(1.0f, 0.62f, 0.5f);
  using Q = ImgameQuestType;
  // The order inside a row is the order of the lines on the panel; a mode without a row gets no
  // lines.
  return {{MapMode::BattleGround,
           {{Q::DEFEND_YOUR_BASE, "Defend your base", true, defend},
            {Q::DESTROY_ENEMY_BASE, "Destroy the enemy base", true, attack}}},
          {MapMode::Conquer,
           {{Q::DEFEND_YOUR_BASE, "Defend your base", true, defend},
            {Q::DESTROY_ENEMY_BASE_IN_TIME, "Destroy the enemy base in time", true, attack}}},
          {MapMode::Defense,
           {{Q::DEFEND_YOUR_BASE, "Hold out until the timer ends", true, defend},
            {Q::DEFEAT_ORC_WAR_CHIEF, "Or slay the Orc War Chief", true, boss}}}};
}
