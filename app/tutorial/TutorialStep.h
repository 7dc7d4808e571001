/*
 * Defines the vocabulary of the scripted battle and the record that holds one of its steps. The X
 * lists are the single source for both the enums and the name tables, so a value and its name
 * cannot drift apart. A TutorialStep mixes authored settings with running state: the step machine
 * and the handlers write to it in place. What a setting means depends on the step's kind, so read
 * a field together with the handler that uses it.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "simulation/schema/Enums.h"

// The kinds of the first battle's steps; the numbers are the authored ones.
#define TUTORIAL_STEP_TYPES(X)                                                                                        \
  X(NONE, 0)                                                                                                          \
  X(START_ATTACK, 1)                                                                                                  \
  X(FALL_BACK, 2)                                                                                                     \
  X(SHOW_TEXT, 3)                                                                                                     \
  X(SHOW_TEXT_MISSION, 4)                                                                                             \
  X(ACTIVE_SCENE_OBJECT, 5)                                                                                           \
  X(SHOW_HAND_DRAG_FLAG, 6) X(SHOW_HAND_DRAG_ONGUI, 7) X(SHOW_HAND_DRAG_FLAG_TO_SHAMAN, 8) X(CHECK_ALLY_LEFT, 10)     \
      X(CHECK_ENEMY_LEFT, 11) X(CHECK_LEFT_SHAMAN, 12) X(CHECK_BOSS_DEAD, 13) X(CHECK_ALLY_DIE, 14)                   \
          X(WAIT_TO_ATTACK, 30) X(WAIT_TO_BUILD_BARRACK, 31) X(WAIT_TO_FULL_RESCRUIT, 32) X(WAIT_TO_RESCRUIT, 33)     \
              X(WAIT_TO_DONE_BUILD, 34) X(WAIT_FOR_TEXT_DONE, 35) X(WAIT_TO_SCOUT_TURN_BACK, 36)                      \
                  X(WAIT_SHAMAN_ATTACK, 37) X(WAIT_FLAG_NEAR_SHAMAN, 38) X(WAIT_CLICK_BACK_BUTTON, 39)                \
                      X(MOVE_CAMERA_TO_TRANSFORM, 50) X(MOVE_CAMERA_FOLLOW, 51) X(CHECK_FLAG_MOVE, 55)                \
                          X(MOVE_CAMERA_FOLLOW_HOURSE, 56) X(ACTIVE_CAMERA, 57) X(MOVE_CAMERA_FOLLOW_BOSS, 58)        \
                              X(ZOOM_CAMERA, 60) X(FOCUS_SHAMAN, 70) X(CHECK_FLAG_NEAR_SHAMAN, 71)                    \
                                  X(HIGHLIGHT_HAND, 90) X(HIGHLIGHT_TARGET, 91) X(AUTO_SPAWN, 100) X(SETUP_BOSS, 200) \
                                      X(SETUP_ENEMY_POWER, 201) X(KILL_MIIDLE_TROOP, 202) X(PAUSE_GAME, 210)          \
                                          X(PLAY_BOSS_EFFECT, 211) X(BOSS_DISAPEAR, 212) X(PLAY_WIN, 213)             \
                                              X(GAME_STATE, 214)

// The names are also the strings that ObjectTypeNamed matches, so respelling an entry changes
// which text is recognised.
#define TUTORIAL_OBJECT_TYPES(X)                                                                    \
  X(NONE, 0)                                                                                        \
  X(BG_BLACK_MIST, 1)                                                                               \
  X(BACK_DEF_BUTTON, 5)                                                                             \
  X(BACK_HOLD_BUTTON, 6)                                                                            \
  X(GO_ATTACK, 7)                                                                                   \
  X(HAND_TAP, 10)                                                                                   \
  X(HAND_DRAG, 11) X(WARNING_SCREEN, 22) X(VICTORY_POP, 23) X(COMMANDHANDLE, 24) X(GLOBAL_INFO, 25) \
      X(TROOP_ITEM_1, 26) X(UPKEEP, 27) X(POPULATION, 28)

#define TUTORIAL_MISSION_TYPES(X) \
  X(NONE, 0) X(KILL_ENENMY, 1) X(RECRUIT_TROOP, 2) X(BUILD_CONSTRUCTOR, 3) X(SET_POSITION, 4) X(DEFEAT_ORC, 5)

// Writes each value out explicitly, so reordering a list or leaving gaps does not renumber
// anything.
#define TUTORIAL_ENUM_VALUE_(name, value) name = value,
enum class TUTORIAL_STEP_TYPE : int { TUTORIAL_STEP_TYPES(TUTORIAL_ENUM_VALUE_) };
enum class TutorialObjectType : int { TUTORIAL_OBJECT_TYPES(TUTORIAL_ENUM_VALUE_) };
enum class TUTORIAL_MISSION_TYPE : int { TUTORIAL_MISSION_TYPES(TUTORIAL_ENUM_VALUE_) };
#undef TUTORIAL_ENUM_VALUE_

// The authored name of a value and back (none for an unknown name).
std::string_view NameOf(TUTORIAL_STEP_TYPE value);
std::optional<TUTORIAL_STEP_TYPE> StepTypeNamed(std::string_view name);
std::optional<TutorialObjectType> ObjectTypeNamed(std::string_view name);
std::optional<TUTORIAL_MISSION_TYPE> MissionTypeNamed(std::string_view name);

// One authored record of the first battle's script, used once: the machine counts its delay
// down and its handler marks it done.
struct TutorialStep {
  // Derived from Step by SetupString and empty until that is called.
  std::string nameStep;
  // When this is empty, the machine's OnSetUp callback is skipped for the step.
  std::string KeyTutorialAnalytic;
  // The battle state a GAME_STATE step waits for; other handlers do not read it.
  Sim::GameState State = Sim::GameState::NONE;
  std::string TextStep;
  // Chooses between the two halves of a kind, such as show and hide, pause and resume, or start
  // and stop spawning. It does not switch the step itself off.
  bool IsEnable = false;
  TUTORIAL_STEP_TYPE Step = TUTORIAL_STEP_TYPE::NONE;
  TUTORIAL_MISSION_TYPE Mission = TUTORIAL_MISSION_TYPE::NONE;
  TutorialObjectType SceneObjectType = TutorialObjectType::NONE;
  // Set by the handler and acted on at the machine's next update, so the following step begins a
  // frame later at the earliest.
  bool IsDone = false;
  // The machine runs neither the delay nor the handler before this is set.
  bool DoneSetup = false;
  // Lets a handler that runs over many frames do its first-frame work once, such as taking a
  // starting count.
  bool IsOneTimeJobDone = false;
  // Counted down before the handler first runs. The frame that uses up the rest still returns
  // early: 0.5 with frames of 0.2 goes to 0.3, 0.1 and -0.1, and the handler runs on the fourth
  // frame.
  float StepDelayTime = 0;
  // A length of time for camera moves and zooms and for the wait before the tapping hand appears.
  // CHECK_ENEMY_LEFT overwrites it with its starting enemy count.
  float Duration = 0;
  float TimeDelay = 0;
  std::optional<Engine::Vector3> Transfrom;  // a mark of the scene, when the kind uses one
  // A mark of the interface: the screen points (pixels, y up) a drag on it runs from and to.
  std::optional<std::array<Engine::Vector2, 2>> ScreenPath;
  // Read by kind: a count to reach, a distance, an enemy power or a camera setting. Handlers that
  // need a whole number cut off the fraction.
  float Value = 0;

  // Has to follow the assignment of Step, since the name is copied and not kept up to date.
  void SetupString() { nameStep = std::string(NameOf(Step)); }
};
