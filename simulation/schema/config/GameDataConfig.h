#pragma once
// The battle-rules config: gold economy, mode timers and the battle-state handlers
// that the game system calls.
#include "simulation/schema/config/ConfigClass.h"

namespace Sim {

// Base gold per trigger of one base level, by gold-mine level.
#define SIM_FIELDS_GoldBaseOnLevel(F) F(List<i32>, GoldTriggers)
struct GoldBaseOnLevel {
  SIM_VALUE_RECORD(GoldBaseOnLevel, SIM_FIELDS_GoldBaseOnLevel)
};

// Gold tables, each by gold-mine level (GoldTriggers first by base level).
#define SIM_FIELDS_GoldConfig(F) \
  F(List<GoldBaseOnLevel>, GoldTriggers) F(List<Fixed>, TimeTriggers) F(List<i32>, UpgradeCosts) F(List<i32>, Limit)
struct GoldConfig {
  SIM_VALUE_RECORD(GoldConfig, SIM_FIELDS_GoldConfig)
};

// From AmountTroop troops on, a gold trigger pays Percent of the base gold.
#define SIM_FIELDS_FeedBackGoldTrigger(F) F(i32, AmountTroop) F(Fixed, Percent)
struct FeedBackGoldTrigger {
  SIM_VALUE_RECORD(FeedBackGoldTrigger, SIM_FIELDS_FeedBackGoldTrigger)
};

#define SIM_CONFIG_FIELDS_GameDataConfig(F)                        \
  F(GoldConfig, GoldConfig)                                        \
  F(i32, GoldTutorial) F(Fixed, TimeConquer) F(Fixed, TimeDefense) \
      F(List<FeedBackGoldTrigger>, PercentFeedBackGoldTriggers)
class GameDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(GameDataConfig, ConfigAsset, SIM_CONFIG_FIELDS_GameDataConfig)

  virtual void Init(Frame&) const {}
  // Every tick of PLAY: the mode timer and the gold income.
  virtual void OnUpdate(Frame& f) const;

  // Battle-state handlers, called by the game system for each state signal.
  void OnStartGame(Frame& f) const;
  void OnReadyToPlay(Frame& f) const;
  void OnPlayGame(Frame& f) const;
  void OnGameOver(Frame& f) const;
};

class SimpleGameDataConfig : public GameDataConfig {
 public:
  SIM_CONFIG(SimpleGameDataConfig, GameDataConfig, SIM_NO_FIELDS)
};

// A test variant that drives entities already present at START_GAME.
class GamedataTestConfig : public GameDataConfig {
 public:
  SIM_CONFIG(GamedataTestConfig, GameDataConfig, SIM_NO_FIELDS)

  void Init(Frame& f) const override;
};

class GoldMineDataConfig : public ConfigAsset {
 public:
  SIM_CONFIG(GoldMineDataConfig, ConfigAsset, SIM_NO_FIELDS)
};

}  // namespace Sim
