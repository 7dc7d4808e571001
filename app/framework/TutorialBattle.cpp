/*
 * Answers two figures straight from the simulation's latest frame, cast to int, independently of
 * the gold counter the HUD shows.
 */
#include "app/framework/TutorialBattle.h"

#include "simulation/schema/GameSchema.h"

int TutorialBattle::FrameGold() {
  const Sim::Frame* frame = Latest();
  return frame ? static_cast<int>(Sim::GlobalGameController(*frame).CurrentGold) : -1;
}

int TutorialBattle::MineLevel() {
  const Sim::Frame* frame = Latest();
  return frame ? static_cast<int>(Sim::GlobalGameController(*frame).LevelGoldMine) : -1;
}
