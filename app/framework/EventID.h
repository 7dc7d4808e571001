#pragma once

// Ids of the front end's signals on the Observer bus (stable values).
enum class EventID {
  _0_HighLightLevelObject = 0,
  INFO_TROOP = 1,
  RESET_TAB_TROOP = 2,
  RESET_TAB_SKILL = 3,
  CHOOSELEVEl = 4,
  RESETFLAGDEFAULT = 5,
  POSFRONTWALL = 6,
  FLAGATTACK = 7,
  BACKHOME = 8,
  NEXT_LEVEL = 9,
  _0_UPDATERESOURCES = 10,
  _0_INPUTTAP = 11,
  _0_INPUTDRAG = 12,
  _0_INPUTTAP2 = 13,
  _0_REMOVEINPUTTAP = 14,
  _0_REMOVEINPUTDRAG = 15,
  _0_REMOVEINPUTTAP2 = 16,
  _0_PLAY_GAME = 17,
  _1_TOGGLE_SWAP = 18,
  SCROLL_SHOP_TROOP = 19,
  _INGAME_START_GAME = 20,
};
