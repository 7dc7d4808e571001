#pragma once

#include <string_view>

// The sound kinds the battle and the menu ask for, with the values the sound tables store.
enum class MusicBGType { None = 0, Home = 1, InGame_Orc = 10, InGame_Elf = 11, InGame_Human = 12, InGame_Element = 13 };

enum class WorldAnnouceAudioType {
  None = 0,
  Attack = 1,
  Hold = 2,
  Def = 3,
  EnemyHorn = 4,
  EnemyReinforcement = 5,
  Pause = 10
};

enum class Ingame3DGeneralSoundType {
  None = 0,
  CONSTRUCTOR_BUILDING = 100,
  CONSTRUCTOR_BURNING = 102,
  CONSTRUCTOR_DESTROYING = 103,
  UTILMATE = 200,
};

enum class UIAudioType {
  None = 0,
  BuyTroop = 10,
  NewTroopShowGUI = 11,
  OpenContructorGUI = 12,
  CloseContructorGUI = 13,
  BuyConstructor = 14,
  UpGradeGoldMine = 15,
  OpenPopup = 50,
  ClosePopup = 51,
  NotEnoughtGoldGUI = 100,
  ClickUI = 150,
  CHANGE_TAB = 151,
  ClickUINormal = 152,
  Click_Upgrade = 153,
  NEW_TROOP = 154,
  TAP_MOVE = 155,
  ORB_CHIME = 156,
  ORB_OPEN = 157,
  MYSTERY = 175,
  VICTORY = 200,
  DEFEAT = 201,
  // The three coin kinds share one value, so one row plays for all of them.
  SHORT_COIN = 250,
  MEDIUM_COIN = 250,
  LONG_COIN = 250,
  PLAYER_SKILL_THUNDER = 500,
  PLAYER_SKILL_EARTHQUAKE = 501,
  PLAYER_SKILL_HELLFLAME = 502,
};

// A map table's music name ("InGame_Orc"); None for a name no music has.
MusicBGType MusicBGTypeOf(std::string_view name);
