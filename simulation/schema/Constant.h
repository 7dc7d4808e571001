/*
 * Gathers the simulation's fixed ranges, forces, intervals, angle values, collision layers and
 * positions in one struct that holds no state. Every entry is static constexpr, so the text parser
 * runs during compilation and no instance is needed. A Fixed counts in units of 1/65536: raw 65536
 * is 1.0, and a FromRaw argument has to be divided by 65536 to be read.
 */
#pragma once
// The simulation's table of fixed values. Decimal entries go through the fixed-point
// text parser (halves round up), so "0.3" is raw 19661; others are stored raw.
// Many entries are read by no rule; they keep their values all the same.
#include "platform/sim/Fixed.h"
#include "platform/sim/FixedVector.h"
#include "simulation/schema/Types.h"

namespace Sim {

struct Constant {
  static constexpr byte CONSTRUCTOR_INCREASE_VALUE = 200;
  static constexpr i16 MAX_TARGETVALUE = 100;
  static constexpr Fixed DETECT_RANGE = Fixed::Parse("4");
  static constexpr Fixed MAX_FORCE = Fixed::Parse("0.3");
  static constexpr Fixed MAX_FORCE_WHENMOVING = Fixed::Parse("1.5");
  static constexpr Fixed MAX_FORCE_SPEED = Fixed::Parse("2");
  static constexpr Fixed MAX_FORCE_PUSH = Fixed::Parse("1.2");
  static constexpr Fixed MAX_SPEED = Fixed::Parse("10");
  static constexpr Fixed INTERVAL_UPDATE_AGENT = Fixed::Parse("0.1");
  // Raw 65536000 is 1000.0.
  static constexpr Fixed EFFECTIVE_ARMOR = Fixed::FromRaw(65536000);
  // The level-up bonuses are fractions of one, not whole percents: 25 percent is 0.25, and 0.075
  // becomes raw 4915 because 4915.2 rounds down.
  static constexpr Fixed PERCENT_BONUS_HP_LV_UP = Fixed::Parse("0.25");
  static constexpr Fixed PERCENT_BONUS_MAX_HP_LV_UP = Fixed::Parse("0.05");
  static constexpr Fixed PERCENT_BONUS_DMG_LV_UP = Fixed::Parse("0.075");
  static constexpr Fixed PERCENT_BONUS_ARMOR_LV_UP = Fixed::Parse("0.05");
  static constexpr Fixed PERCENT_BONUS_SPEED_LV_UP = Fixed::Parse("0.1");
  static constexpr Fixed PERCENT_BONUS_ATK_LV_UP = Fixed::Parse("0.05");
  // Raw 3275 is just under 0.05, which would parse to 3277; likewise TIME_UPDATE_ENV at 85195 is
  // just under 1.3, which would parse to 85197. Rewriting either as decimal text changes the
  // stored value.
  static constexpr Fixed TIME_CHECK_VISIBLE = Fixed::FromRaw(3275);
  static constexpr Fixed TIME_AUTO_REGEN = Fixed::FromRaw(196608);
  static constexpr Fixed TIME_UPDATE_BASE_ZONE = Fixed::FromRaw(32768);
  static constexpr Fixed TIME_UPDATE_ITEM = Fixed::FromRaw(65536);
  static constexpr Fixed TIME_UPDATE_ENV = Fixed::FromRaw(85195);
  static constexpr Fixed TIME_TO_DO_SHORT_ACTION = Fixed::FromRaw(32768);
  static constexpr Fixed TIME_TO_DO_MEDIUM_ACTION = Fixed::FromRaw(65536);
  static constexpr Fixed TIME_TO_DO_LONG_ACTION = Fixed::FromRaw(327680);
  static constexpr Fixed TIME_TO_RELEASE_ACTION = Fixed::FromRaw(13107);
  static constexpr Fixed ISOLATE_RADIUS = Fixed::FromRaw(262144);
  static constexpr FixedVector2 CENTER_POSITION = FixedVector2::FromInt(0, 0);
  static constexpr Fixed RADIUS_CHECK_ENEMY_AROUND_ITEM = Fixed::FromRaw(262144);
  static constexpr Fixed POINT_CLEAR_SHOT = Fixed::FromRaw(1966080);
  static constexpr Fixed MIN_CLOSE_SIGHT = Fixed::FromRaw(196608);
  static constexpr Fixed MIN_FAR_SIGHT = Fixed::FromRaw(393216);
  static constexpr Fixed Cos10DegreeValue = Fixed::Parse("0.984");
  static constexpr Fixed Cos20DegreeValue = Fixed::Parse("0.90");
  static constexpr Fixed Cos30DegreeValue = Fixed::Parse("0.86");
  static constexpr Fixed Cos40DegreeValue = Fixed::Parse("0.766");
  // 0.70 is raw 45875, a little below the true cosine 0.7071, raw 46341. Putting in the exact
  // cosine would move any limit built on this value.
  static constexpr Fixed Cos45DegreeValue = Fixed::Parse("0.70");
  static constexpr Fixed Cos60DegreeValue = Fixed::FromRaw(32768);
  static constexpr Fixed Sin20DegreeValue = Fixed::Parse("0.3420");
  static constexpr Fixed Sin10DegreeValue = Fixed::Parse("0.17364817766");
  static constexpr Fixed ROTATE_SPEED_BLOCK_MOVE = Fixed::Parse("2.1");
  static constexpr Fixed MOVE_LERP_SMOOTH = Fixed::Parse("7.5");
  static constexpr Fixed FRAME_RATE = Fixed::Parse("30");
  static constexpr Fixed MIN_TO_MOVE_DISTANCE = Fixed::Parse("1.5");
  static constexpr Fixed RADIUS_DEFENDSIVE = Fixed::FromRaw(327680);
  static constexpr Fixed MAX_RADIUS_DEFENDSIVE = Fixed::FromRaw(720896);
  static constexpr Fixed RadiusCheckNearPlayer = Fixed::FromRaw(327680);
  static constexpr Fixed FP_0_30 = Fixed::Parse("0.3");
  static constexpr Fixed FP_2_5 = Fixed::Parse("2.5");
  static constexpr Fixed FP_1_2_5 = Fixed::Parse("1.25");
  static constexpr Fixed FP_1_8 = Fixed::Parse("1.8");
  static constexpr Fixed FP_0_6 = Fixed::Parse("0.6");
  // Raw 23592960 is 360.0, a full turn in degrees rather than radians.
  static constexpr Fixed FULL_ANGLE = Fixed::FromRaw(23592960);
  // The Layer values are masks of one bit each, so they can be joined with |: LayerAlly 1024 and
  // LayerEnemy 2048 give 3072.
  static constexpr i32 LayerAllyProjectile = 256;
  static constexpr i32 LayerEnemyProjectile = 512;
  static constexpr i32 LayerAlly = 1024;
  static constexpr i32 LayerEnemy = 2048;
  static constexpr i32 LayerAllyConstruct = 65536;
  static constexpr i32 LayerEnemyConstruct = 131072;
  static constexpr i32 LayerGround = 32768;
  // These are bit positions, not masks: 1 << 10 is LayerAlly, 1 << 11 LayerEnemy, 1 << 16
  // LayerAllyConstruct and 1 << 17 LayerEnemyConstruct. An index and its mask have to change
  // together.
  static constexpr i32 ColliderLayerAlly = 10;
  static constexpr i32 ColliderLayerEnemy = 11;
  static constexpr i32 ColliderLayerAllyConstruct = 16;
  static constexpr i32 ColliderLayerEnemyConstruct = 17;
  static constexpr i32 LayerObtacles = 4096;
  static constexpr i32 Wall = 8192;
  static constexpr FixedVector2 OutsideMapPosition = FixedVector2::FromInt(100, 100);
  static constexpr Fixed MATH_DECODE_FP_V2_CONST = Fixed::FromRaw(2621440);
  // Parses to raw 56754, while Cos30DegreeValue at 0.86 is 56361, so the two are not
  // interchangeable.
  static constexpr Fixed FP_DUAL_SKILL_RANGE = Fixed::Parse("0.866");
  static constexpr Fixed RangeBonusDetect = Fixed::FromRaw(131072);
};

}  // namespace Sim
