// Enumeration values, flag operations, event ids and the constant table.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/sim/Physics3D.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/Enums.h"
#include "simulation/schema/Events.h"
#include "simulation/schema/FlowFieldRecords.h"

namespace Sim {
namespace {

// Pins the values that the rest of the simulation relies on: flag bits, enumeration numbers and
// names, event ids, the handle that means no query, and the fixed-point constants. The checks need
// no frame or assets; they call the helpers and read the constants directly. A failure here means
// that a number changed, so whatever stores or compares that number is affected as well.
TEST(Flags, NoneIsTheFirstBitNotZero) {
  EXPECT_EQ(SetFlag(Effects{}, Effects::NONE), Effects::NONE);
  EXPECT_EQ(static_cast<int32_t>(Effects::NONE), 1);
  // NONE is an ordinary bit with the value 1, so clearing the stun bit leaves 1 and not 0. Code
  // that looks for an empty set must not mix up the two.
  EXPECT_EQ(ClearFlag(Effects::NONE | Effects::IsEfStun, Effects::IsEfStun), Effects::NONE);
  EXPECT_TRUE(HasFlag(SetFlag(ModeState{}, ModeState::WITHOUTWALL), ModeState::WITHOUTWALL));
  EXPECT_FALSE(HasFlag(StateAttack{}, StateAttack::OrderAttack));
}

TEST(Enums, ValuesAndNames) {
  EXPECT_EQ(ToUnderlying(SuperCommandType::UpgradeGoldMine), 100);
  EXPECT_EQ(EnumName(static_cast<TeamID>(0)), "");  // a zeroed team matches no side
  EXPECT_EQ(EnumFromName<AttrEffectType>("EF_CASTING_NORMAD"), AttrEffectType::EF_CASTING_NORMAD);
  EXPECT_EQ(ToUnderlying(AttrEffectType::EF_CASTING_NORMAD), 240);
  // An unknown name gives an empty optional, so callers must test the result before using it.
  EXPECT_FALSE(EnumFromName<GameState>("PLAYING").has_value());
  EXPECT_EQ(Vector2Int::Top, (Vector2Int{-1, 0}));
  // Directions add up part by part, so a diagonal is the sum of its two straight steps.
  EXPECT_EQ(Vector2Int::Top + Vector2Int::Right, Vector2Int::TopRight);
}

TEST(Events, FixedIdsAndOptions) {
  EXPECT_EQ(EventOnTroopTakeEffect::Id, 0);
  EXPECT_EQ(EventOnTroopTakeOffEffect::Id, 1);
  EXPECT_EQ(EventOnTroopTakeHit::Id, 2);
  EXPECT_EQ(EventOnDoPassiveSkill::Id, 3);
  EXPECT_EQ(EventGameStateChange::Id, 4);
  EXPECT_EQ(EventOnTriggerGold::Id, 5);
  EXPECT_EQ(EventOnNewEnemy::Id, 6);
  EXPECT_EQ(EventGameStateChange::OptionsWord, 7);
  EXPECT_EQ(EventOnNewEnemy::OptionsWord, 6);
  EXPECT_EQ(EventTypeName(4), "EventGameStateChange");
  // The valid ids run from 0 to 6; these two values lie just outside either end.
  for (int32_t bad : {7, -1}) {
    // Written as try and catch because the message is examined too: it has to mention eventID.
    // FAIL is reached only if the call returns normally.
    try {
      EventTypeName(bad);
      FAIL() << bad;
    } catch (const std::out_of_range& e) {
      EXPECT_NE(std::string(e.what()).find("eventID"), std::string::npos);
    }
  }
}

// Zeroed components must already mean that no query is pending, so creating one needs no extra
// step to clear its handle.
TEST(Queries, ZeroedQueryHandlesAreTheOneNoQueryValue) {
  // One "no query" value that a real handle never has, and the value of a zeroed field.
  EXPECT_EQ(Attack{}.QueryIndex, NoQuery);
  EXPECT_EQ(FlowFieldSteeringComp{}.QueryIndex, NoQuery);
  EXPECT_EQ(QueryComp{}.QueryOverlap, NoQuery);
  EXPECT_EQ(QueryComp{}.QueryRaycast, NoQuery);
}

TEST(Constant, DecimalEntriesUseTheTextRounding) {
  // Raw counts 65536ths, so 19661 is just above 0.3. The raw numbers are compared exactly, since a
  // difference of one unit already changes simulation results.
  EXPECT_EQ(Constant::MAX_FORCE.Raw, 19661);
  EXPECT_EQ(Constant::Sin10DegreeValue.Raw, 11380);
  EXPECT_EQ(Constant::TIME_CHECK_VISIBLE.Raw, 3275);
  // The entry equals the two-digit text 0.70; a more exact cosine would fail here.
  EXPECT_EQ(Constant::Cos45DegreeValue, Fixed::Parse("0.70"));
  EXPECT_EQ(Constant::CONSTRUCTOR_INCREASE_VALUE, 200);
  EXPECT_EQ(Constant::MAX_TARGETVALUE, 100);
  // Each side's layer mask is the bit of its collider layer number.
  EXPECT_EQ(Constant::LayerAlly, 1 << Constant::ColliderLayerAlly);
  EXPECT_EQ(Constant::LayerEnemy, 1 << Constant::ColliderLayerEnemy);
  EXPECT_EQ(Constant::LayerAllyConstruct, 1 << Constant::ColliderLayerAllyConstruct);
  EXPECT_EQ(Constant::LayerEnemyConstruct, 1 << Constant::ColliderLayerEnemyConstruct);
}

}  // namespace
}  // namespace Sim
