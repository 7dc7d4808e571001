// The storage orders and sizes of the frame's records, as their serialised form shows them.
#include <gtest/gtest.h>

#include "tests/simulation/schema/SchemaTestSupport.h"

namespace Sim {
namespace {

using Testing::SerialisedRecord;

// Pins the bit layout of the frame's records by serialising one record at a time and looking at
// the result. SerialisedRecord writes the record into a bit stream and keeps the bytes and the bit
// count; At then reads a value from a given bit offset. The size tests compare total widths, and
// the order tests set a few fields to distinct values and look for them at offsets added up from
// the widths before them. A field that is added, moved or resized shifts these sums, so they have
// to change together with the record.
TEST(SerialOrder, ZeroedAttackCompWritesItsListedWidths) {
  // 8 bits, nine 32-bit values, one id, one handle, five Fixed, the target position, then Attack.
  constexpr std::size_t attack = 32 + 3 * 32 + 7 * 64 + 3 * 64;
  // The nested attack part is 768 bits, which brings the whole record to 1704.
  constexpr std::size_t expected = 8 + 9 * 32 + 64 + 64 + 5 * 64 + 3 * 64 + attack;
  EXPECT_EQ(SerialisedRecord<AttackComp>(AttackComp{}).Bits, expected);
}

TEST(SerialOrder, RecordSizesInBits) {
  struct Case {
    const char* Name;
    std::size_t Bits;
    std::size_t Expected;
  };
  // The records are value-initialised, so the sizes are those of zeroed records. Formations writes
  // nothing at all, and CheckPosition takes just 16 bits.
  const Case cases[] = {
      {"Formations", SerialisedRecord<Formations>({}).Bits, 0},
      {"HealthComp", SerialisedRecord<HealthComp>({}).Bits, 5 * 32 + 64 + 64 + 6 * 64},
      {"MoveComp", SerialisedRecord<MoveComp>({}).Bits, 8 + 9 * 32 + 2 * 16 + 5 * 64 + 6 * 64},
      {"TroopStats", SerialisedRecord<TroopStats>({}).Bits, 8 + 8 + 32 + 64 + 64 + 6 * 64},
      {"CheckPosition", SerialisedRecord<CheckPosition>({}).Bits, 16},
      {"SkillTrackingHitComp", SerialisedRecord<SkillTrackingHitComp>({}).Bits, 2 * 32 + 10 * 64 + 10 * 3 * 64},
      {"FlowFieldSteeringComp", SerialisedRecord<FlowFieldSteeringComp>({}).Bits, 32 + 3 * 64},
      {"FlowFieldPathFinderComp", SerialisedRecord<FlowFieldPathFinderComp>({}).Bits,
       16 + 1920 * 8 + 4 * 16 + 16 + 1920 * 2 * 16},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Bits, c.Expected) << c.Name;
}

TEST(SerialOrder, FieldsGoInStorageOrderNotDeclarationOrder) {
  MoveComp move{};
  move.MoveState = MoveState::MoveToAttackEnemy;
  move.CurMoveDir = {3, -2};  // declared last, stored between the flags and the Fixed fields
  move.Accelation = Fixed::FromRaw(77);
  SerialisedRecord<MoveComp> m(move);
  EXPECT_EQ(m.At(0, 8), 2u);
  // Bit 296: one state byte and nine 32-bit values come first. The two 16-bit direction parts
  // follow, and the first Fixed value starts at bit 328.
  const std::size_t dir = 8 + 9 * 32;
  EXPECT_EQ(m.At(dir, 16), 3u);
  // At returns an unsigned number, so -2 arrives as 65534; the cast to 16 signed bits brings the
  // sign back.
  EXPECT_EQ(static_cast<int16_t>(m.At(dir + 16, 16)), -2);
  EXPECT_EQ(m.At(dir + 32, 32), 77u);

  SpawnEnemy spawner{};
  spawner.IndexConstruct = 4;
  spawner.IndexEnemy = 5;
  spawner.CurAmountEnemyPerPhase = 6;  // declared last, stored before the list
  SerialisedRecord<SpawnEnemy> s(spawner);
  EXPECT_EQ(s.At(0, 8), 4u);
  EXPECT_EQ(s.At(8, 8), 5u);
  EXPECT_EQ(s.At(16, 16), 6u);

  FlowFieldPathFinderComp finder{};
  finder.TargetIndex = 9;
  finder.Fields.Cost[0] = 200;  // costs come before the move steps although declared after
  finder.Fields.VectorMove[0] = Vector2Int::Top;
  SerialisedRecord<FlowFieldPathFinderComp> p(finder);
  EXPECT_EQ(p.At(0, 16), 9u);
  EXPECT_EQ(p.At(16, 8), 200u);
  // Bit 15456: the target index, 1920 cost bytes and five 16-bit values come before the move
  // steps. Vector2Int::Top is (-1, 0), so the first step value is -1.
  const std::size_t steps = 16 + 1920 * 8 + 5 * 16;
  EXPECT_EQ(static_cast<int16_t>(p.At(steps, 16)), -1);

  HealthComp health{};
  health.clan = Clan::SIEGE;
  health.CantTakeDamage = true;
  health.TeamID = TeamID::ENEMY;
  health.ArmorValue = Fixed::FromInt(3);
  SerialisedRecord<HealthComp> h(health);
  EXPECT_EQ(h.At(0, 32), 4u);
  EXPECT_EQ(h.At(32, 32), 1u);
  EXPECT_EQ(h.At(4 * 32, 32), 2u);
  // Fixed has 16 fractional bits, so 3 is stored as 196608. Reading the low 32 of its 64 bits is
  // enough for a value this small.
  EXPECT_EQ(h.At(5 * 32 + 64 + 64, 32), 3u * 65536u);
}

TEST(SerialOrder, GameControllerStartsWithItsBytesAndKeepsTheUnusedSlots) {
  GameController record{};
  record.CurPhase = 1;
  record.MapMode = MapMode::Defense;
  record.NeighborArray[0] = 5;
  SerialisedRecord<GameController> g(record);
  // Seven single bytes lead the record: CurPhase is the first, MapMode the seventh at bit 48, and
  // the 16-bit values begin at bit 56.
  EXPECT_EQ(g.At(0, 8), 1u);
  EXPECT_EQ(g.At(6 * 8, 8), 2u);
  EXPECT_EQ(g.At(7 * 8, 16), 5u);
  // The flow field part begins at bit 64456. The 3953 slots of 16 bits count in full although only
  // one of them is set here.
  const std::size_t flowField = 7 * 8 + 3953 * 16 + 8 * 32 + 4 * 32 + 3 * 64 + 2 * 64 + 7 * 64;
  EXPECT_EQ(g.Bits, flowField + 8 + 2 * 16 + 1920 * (8 + 2 * 16 + 2 * 64) + 1920 * 16);
}

}  // namespace
}  // namespace Sim
