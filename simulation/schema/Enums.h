/*
 * Turns value lists into scoped enums plus the EnumInfo tables that EnumFromName and EnumName
 * search, then adds helpers for setting, clearing and testing bits. SIM_ENUM makes plain kinds,
 * while SIM_FLAGS also generates the |, & and ~ operators the helpers rely on. The helpers accept
 * only types whose EnumInfo marks them as flags, so passing a plain kind such as GameState fails
 * to compile.
 */
#pragma once
// The simulation's kinds, states and flags. Values and storage widths are part
// of the data model: components, events, commands and config assets store them.
#include "simulation/schema/Enum.h"

namespace Sim {

// One list feeds both the enum and its name table: X(PLAY, 3) becomes the enumerator PLAY = 3 and
// the entry {"PLAY", GameState::PLAY}. EnumFromName("PLAY") then yields that value, and renaming
// an entry changes the text that is recognised. Numbers are written out so that inserting a value
// does not renumber the others.
#define SIM_GAMESTATE(X) X(NONE, 0) X(BOOT, 1) X(READY_FOR_PLAY, 2) X(PLAY, 3) X(GAME_OVER, 4) X(START_GAME, 5)
// The second argument fixes the storage width. With std::uint8_t a value must lie in 0 to 255, and
// a larger constant is rejected by the compiler. Widening the type changes the size of every field
// that stores it.
SIM_ENUM(GameState, std::uint8_t, SIM_GAMESTATE)

#define SIM_GAMERESUILT(X) X(NONE, 0) X(VICTORY, 1) X(DEFEAT, 2) X(RESTART, 3)
SIM_ENUM(GameResuilt, std::uint8_t, SIM_GAMERESUILT)

#define SIM_MAPMODE(X) X(BattleGround, 0) X(Conquer, 1) X(Defense, 2)
SIM_ENUM(MapMode, std::uint8_t, SIM_MAPMODE)

#define SIM_GAMEMODE(X) X(DEFAULT, 0) X(TUTORIAL, 1)
SIM_ENUM(GameMode, std::uint8_t, SIM_GAMEMODE)

#define SIM_COLORGOLDTRIGGER(X) X(GREEN, 0) X(YELLOW, 1) X(RED, 2)
SIM_ENUM(ColorGoldTrigger, std::uint8_t, SIM_COLORGOLDTRIGGER)

#define SIM_MOVESTATE(X) X(None, 0) X(MoveToFormationPos, 1) X(MoveToAttackEnemy, 2) X(StayAfterSlayEnemy, 3)
SIM_ENUM(MoveState, std::uint8_t, SIM_MOVESTATE)

#define SIM_PASSIVETYPE(X) \
  X(NONE, 0)               \
  X(AFTER_ATTACK, 1) X(BEFORE_ATTACK, 2) X(FOUND_TARGET, 3) X(SPAWN, 4) X(AFTER_GETHIT, 5) X(AFTER_HIT_TARGET, 6)
SIM_ENUM(PassiveType, std::uint8_t, SIM_PASSIVETYPE)

#define SIM_SUPERCOMMANDTYPE(X) X(None, 0) X(Attack, 1) X(BackToConstruct, 2) X(Defend, 3) X(UpgradeGoldMine, 100)
SIM_ENUM(SuperCommandType, std::uint8_t, SIM_SUPERCOMMANDTYPE)

#define SIM_ATTREFFECTTYPE(X)                                                                                          \
  X(NONE, 0)                                                                                                           \
  X(EF_DAMAGE_AMOUNT, 1) X(EF_DAMAGE_PERCENT_BASEON_SKILL_DMG, 2) X(EF_DAMAGE_PERCENT_BASEON_TAKER_HEALTH, 3)          \
      X(EF_DAMAGE_PERCENT_BASEON_GIVE_DAMAGE, 4) X(EF_SLOW, 10) X(EF_FEEZE, 11) X(EF_STUN, 12)                         \
          X(EF_DNG_INTERVAL_AMOUNT, 13) X(EF_DNG_INTERVAL_PERCENT_BASEON_SKILL_DMG, 14)                                \
              X(EF_DNG_INTERVAL_PERCENT_BASEON_SKILL_TAKER_HEALTH, 15) X(EF_BUFF_ATK_RANGE_PERCENT_WITHOUT_REMOVE, 20) \
                  X(EF_BUFF_ATK_SPEED_PERCENT_WITHOUT_REMOVE, 21) X(EF_BUFF_BLOCK_CHANCE_WITHOUT_REMOVE, 22)           \
                      X(EF_BUFF_CRIT_CHANCE_WITHOUT_REMOVE, 23) X(EF_BUFF_STRENGTH_UP_WITHOUT_REMOVE, 24)              \
                          X(EF_BUFF_MAX_HEALTH_UP_WITHOUT_REMOVE, 25) X(EF_BUFF_MOVE_SPEED_PERCENT_WITHOUT_REMOVE, 26) \
                              X(EF_BUFF_DMG_BUILDING_PERCENT_WITHOUT_REMOVE, 27)                                       \
                                  X(EF_BUFF_BLOCK_RATE_WITHOUT_REMOVE, 28) X(EF_BUFF_ATK_RANGE_PERCENT, 40)            \
                                      X(EF_BUFF_ATK_SPEED_PERCENT, 41) X(EF_BUFF_BLOCK_CHANCE, 42)                     \
                                          X(EF_BUFF_CRIT_CHANCE, 43) X(EF_BUFF_STRENGTH_UP_PERCENT, 44)                \
                                              X(EF_BUFF_MAX_HEALTH_UP_PERCENT, 45) X(EF_BUFF_MOVE_SPEED_PERCENT, 46)   \
                                                  X(EF_BUFF_HEALING, 47) X(EF_DECREASE_ATK_SPEED, 75)                  \
                                                      X(EF_ONE_HIT, 150) X(EF_EXTRA_COIN, 175)                         \
                                                          X(EF_CASTING_NORMAD, 240)
SIM_ENUM(AttrEffectType, std::uint8_t, SIM_ATTREFFECTTYPE)

#define SIM_SKILLTYPE(X) X(NONE, 0) X(SIMPLE_MELE_SKILL, 1) X(SIMPLE_FIRE_PROJECTILE, 2)
SIM_ENUM(SkillType, std::int16_t, SIM_SKILLTYPE)

#define SIM_CLAN(X) X(INFANTRY, 0) X(RANGER, 1) X(ULTILITY, 2) X(CALVARY, 3) X(SIEGE, 4) X(BUILDING, 5)
SIM_ENUM(Clan, std::int32_t, SIM_CLAN)

#define SIM_TEAMID(X) X(ALLY, 1) X(ENEMY, 2) X(OUTLANDER, 3) X(BOSS, 4)
SIM_ENUM(TeamID, std::int32_t, SIM_TEAMID)

#define SIM_CONSTRUCTSTATE(X) X(NONE, 0) X(RETREAT, 1) X(HOLD, 2) X(ATTACK, 3)
SIM_ENUM(ConstructState, std::int32_t, SIM_CONSTRUCTSTATE)

#define SIM_STEPSKILL(X) X(NONE, 0) X(ACTIVE_SKILL, 1) X(END_SKILL, 2)
SIM_ENUM(StepSkill, std::int32_t, SIM_STEPSKILL)

#define SIM_STEPTODO(X) X(NONE, 0) X(FOCUS_SHAMAN, 1) X(BOSS_DIE, 2)
SIM_ENUM(StepToDo, std::int32_t, SIM_STEPTODO)

#define SIM_TUTORIALSTEP(X)                                                                                \
  X(NONE, 0)                                                                                               \
  X(START_ATTACK, 1) X(SCOUT_TURN_BACK, 2) X(DESTROY_TROOP_MIDDLE, 3) X(BUILD_BARRACK, 4) X(SETUP_HFSM, 5) \
      X(HALF_ENEMY_LEFT, 6) X(BOSS_DEAD, 7) X(SPAWN_TROOP_AT_POINT, 8)
SIM_ENUM(TutorialStep, std::int32_t, SIM_TUTORIALSTEP)

#define SIM_TYPESPAWNDATA(X) X(NONE, 0) X(ENEMYBASE, 1) X(ENEMYWALL, 2) X(WALL, 3) X(BASE, 4) X(ENEMYCONSTRUCT, 5)
SIM_ENUM(TypeSpawnData, std::int32_t, SIM_TYPESPAWNDATA)

#define SIM_FRONTFXTYPE(X) X(NONE, 0) X(FX_PRIESTESS, 10) X(FX_SAMURAI, 11)
SIM_ENUM(FrontFxType, std::int32_t, SIM_FRONTFXTYPE)

#define SIM_HEALTHCOMPCONFIG(X) X(TROOP, 0) X(ENEMY, 1) X(BOSS, 2)
SIM_ENUM(HealthCompConfig, std::int32_t, SIM_HEALTHCOMPCONFIG)

#define SIM_EFFECTAPPLYTYPE(X) X(NONE, 0) X(STACK, 1) X(UNIQUE, 2)
SIM_ENUM(EffectApplyType, std::int32_t, SIM_EFFECTAPPLYTYPE)

#define SIM_EFFECTUPGRADETYPE(X) X(NONE, 0) X(EXPIRE_TIME, 1) X(AMOUNT, 2)
SIM_ENUM(EffectUpgradeType, std::int32_t, SIM_EFFECTUPGRADETYPE)

#define SIM_ATTREFFECTGROUP(X) \
  X(NONE, 0) X(BUFF, 1) X(CASTING, 2) X(ADVERSE_PHYSICAL, 3) X(ADVERSE_BUFF, 4) X(RIGHT_NOW, 5) X(ADVERSE_AOE, 6)
SIM_ENUM(AttrEffectGroup, std::int32_t, SIM_ATTREFFECTGROUP)

#define SIM_RACE(X) X(HUMAN, 0) X(ORC, 1) X(ELF, 2) X(ELEMENT, 3)
SIM_ENUM(Race, std::int32_t, SIM_RACE)

#define SIM_RARITY(X) X(COMMON, 0) X(RARE, 1)
SIM_ENUM(Rarity, std::int32_t, SIM_RARITY)

#define SIM_ATTACKTYPE(X) X(MELEE, 0) X(RANGE, 1)
SIM_ENUM(AttackType, std::int32_t, SIM_ATTACKTYPE)

#define SIM_WORDDIR(X) \
  X(None, 0) X(Top, 1) X(Right, 2) X(Bot, 3) X(Left, 4) X(TopRight, 5) X(TopLeft, 6) X(BotRight, 7) X(BotLeft, 8)
SIM_ENUM(WordDir, std::int32_t, SIM_WORDDIR)

// The per-player input carries no buttons: player actions travel as commands.
enum class InputButtons : std::int32_t {};
// Written by hand because SIM_ENUM with no values would declare an Entries array of zero length,
// which C++ does not allow. A std::array of size 0 is legal, and having Entries at all is what
// makes the type satisfy SchemaEnum.
template <>
struct EnumInfo<InputButtons> {
  using Type = InputButtons;
  // The macro would derive this text from the enum's name; here it has to be kept in step by hand.
  static constexpr std::string_view TypeName = "InputButtons";
  // False keeps SetFlag, ClearFlag and HasFlag from accepting this type.
  static constexpr bool IsFlags = false;
  // With no entries the lookup loops never run: EnumFromName returns nullopt for any text, and
  // EnumName returns an empty view for any value, 0 included.
  static constexpr std::array<EnumEntry<InputButtons>, 0> Entries{};
};

// Flag sets: NONE is the first bit, not zero; a fresh component holds 0 (no bit).
#define SIM_EFFECTS(X)                                                                                               \
  X(NONE, 1)                                                                                                         \
  X(IsEfInvisible, 2) X(IsEfStun, 4) X(IsEfFreeze, 8) X(IsEfSleep, 16) X(IsEfHold, 32) X(IsEfCastingNormal, 64)      \
      X(IsEfExhaust, 128) X(IsBlind, 256) X(IsImmunity, 512) X(IsImmotal, 1024) X(IsEfCleanse, 2048) X(IsSlow, 4096) \
          X(IsCanMove, 8192) X(IsCanAttack, 16384)
// Each value needs a bit of its own; the highest here is 16384, so the next free one is 32768.
// EnumName matches whole values only, so NONE | IsEfStun, which is 5, has no name. SetFlag does
// not drop NONE when another bit is added. StateAttack below has no NONE, and its bit 1 is
// OrderAttack.
SIM_FLAGS(Effects, SIM_EFFECTS)

#define SIM_MODESTATE(X) X(NONE, 1) X(ENEMYWALLDENY, 2) X(WALLDENY, 4) X(WITHOUTWALL, 8)
SIM_FLAGS(ModeState, SIM_MODESTATE)

#define SIM_STATEATTACK(X) X(OrderAttack, 1) X(AttackGroup, 2) X(AttackByFlag, 4)
SIM_FLAGS(StateAttack, SIM_STATEATTACK)

template <class F>
requires IsFlagSet<F>
constexpr F SetFlag(F self, F flag) { return self | flag; }

// Returns the new value and leaves the argument alone, so the caller must store the result.
// Clearing 4 from 5 gives 1, and clearing a bit that is not set changes nothing. Clearing the last
// bit gives 0, not NONE. ModeState is excluded, so a call with it does not compile.
template <class F>
requires(IsFlagSet<F> && !std::is_same_v<F, ModeState>) constexpr F ClearFlag(F self, F flag) { return self & ~flag; }

// True when at least one bit of flag is set, not necessarily all: a value of 4 tested against 2 |
// 4 answers true. A value of 0 answers false even for NONE, because NONE is bit 1.
template <class F>
requires IsFlagSet<F>
constexpr bool HasFlag(F self, F flag) { return static_cast<std::int32_t>(self & flag) != 0; }

}  // namespace Sim
