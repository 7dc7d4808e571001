// The command table of each match mode and the width of every command on the wire.
#include <gtest/gtest.h>

#include "TestBattle.h"
#include "simulation/rules/commands/TutorialCommands.h"

namespace RulesTest {
namespace {

// Builds the configuration from which CreateCommands picks the command table of a mode. The tests
// check which commands a table holds and at which index, how many bits the fields of each command
// take, and that encoding and decoding through the same table returns equal fields. Index, field
// order and width together form the wire format, so changing any of them breaks peers and
// recordings that use the old layout.
RuntimeConfig WithMode(byte mode) {
  RuntimeConfig config;
  config.Mode = mode;
  return config;
}

// Looks a type up through a default-constructed command, so only the type matters and not the
// field values. The result is -1 when the table lacks the command.
template <class C>
int32_t IndexIn(const CommandTable& table) {
  return table.IndexOf(C{});
}

TEST(CommandTable, DefaultModeHasNineCommandsTutorialModeTwelveOtherModesNone) {
  CommandTable normal = CommandSetup::CreateCommands(WithMode(0));
  CommandTable tutorial = CommandSetup::CreateCommands(WithMode(1));
  EXPECT_EQ(normal.Count(), 9);
  EXPECT_EQ(tutorial.Count(), 12);
  // An unknown mode gets an empty table and does not fall back to the default commands.
  EXPECT_EQ(CommandSetup::CreateCommands(WithMode(2)).Count(), 0);

  EXPECT_EQ(IndexIn<GameStateCommand>(normal), 0);
  EXPECT_EQ(IndexIn<FormationPosSet>(normal), 1);
  EXPECT_EQ(IndexIn<SupperCommand>(normal), 2);
  EXPECT_EQ(IndexIn<SpawnConstructorCommand>(normal), 3);
  EXPECT_EQ(IndexIn<DestroyConstructorCommand>(normal), 4);
  EXPECT_EQ(IndexIn<SpawnTroopCommand>(normal), 5);
  EXPECT_EQ(IndexIn<UtilmateCommand>(normal), 6);
  EXPECT_EQ(IndexIn<BeforeSpawnConstructorCommand>(normal), 7);
  EXPECT_EQ(IndexIn<TutorialPauseGameCommand>(normal), 8);
  EXPECT_EQ(IndexIn<TutorialEnemySetPowerCommand>(normal), -1);

  // The tutorial's own commands are inserted after index 6, so the payment moves from 7 to 10 and
  // the pause from 8 to 11. Data encoded with the table of one mode must therefore be decoded with
  // the table of the same mode.
  EXPECT_EQ(IndexIn<UtilmateCommand>(tutorial), 6);
  EXPECT_EQ(IndexIn<TutorialEnemySetPowerCommand>(tutorial), 7);
  EXPECT_EQ(IndexIn<TutorialCommand>(tutorial), 8);
  EXPECT_EQ(IndexIn<TutorialSpawnTroopCommand>(tutorial), 9);
  EXPECT_EQ(IndexIn<BeforeSpawnConstructorCommand>(tutorial), 10);
  EXPECT_EQ(IndexIn<TutorialPauseGameCommand>(tutorial), 11);
}

// Bits of a command's fields on the wire (the 16-bit table index is the platform's).
size_t FieldBits(CommandBase& command) {
  // A fresh writer starts at bit 0, so its position after serializing is the exact size in bits,
  // including any padding that a field might add.
  BitStream stream = BitStream::Writer();
  command.Serialize(stream);
  return stream.BitPosition();
}

TEST(CommandTable, EveryCommandWritesItsFieldsAtTheirWidthsWithNothingBetween) {
  // Widths in bits. A vector is three 64-bit numbers, 192 bits in all, so the flag command comes
  // to 64 + 192 = 256.
  constexpr size_t Byte = 8, I32 = 32, Handle = 64, Id = 64, Vector = 3 * 64;
  GameStateCommand state;
  FormationPosSet flag;
  SupperCommand order;
  SpawnConstructorCommand build;
  DestroyConstructorCommand demolish;
  SpawnTroopCommand buy;
  UtilmateCommand skill;
  BeforeSpawnConstructorCommand pay;
  EXPECT_EQ(FieldBits(state), Byte);
  EXPECT_EQ(FieldBits(flag), Handle + Vector);
  EXPECT_EQ(FieldBits(order), Byte);
  // Region is an empty string: its 32-bit length and no bytes.
  EXPECT_EQ(FieldBits(build), Byte + Vector + Byte + Vector + 32 + Id);
  EXPECT_EQ(FieldBits(demolish), Handle);
  EXPECT_EQ(FieldBits(buy), Handle + Byte + Byte);
  EXPECT_EQ(FieldBits(skill), Id + Vector);
  EXPECT_EQ(FieldBits(pay), I32);

  TutorialCommand step;
  TutorialEnemySetPowerCommand power;
  TutorialPauseGameCommand pause;
  TutorialSpawnTroopCommand spawn;
  EXPECT_EQ(FieldBits(step), I32);
  EXPECT_EQ(FieldBits(power), 64u);
  // The flag takes a single bit and is not rounded up to a byte, so a field written after it would
  // start unaligned.
  EXPECT_EQ(FieldBits(pause), 1u);
  EXPECT_EQ(FieldBits(spawn), Id + Id + Id + Vector);
}

TEST(CommandTable, TheTutorialsCommandsRoundTripThroughTheWireInFieldOrder) {
  CommandTable table = CommandSetup::CreateCommands(WithMode(1));
  TutorialSpawnTroopCommand spawn;
  // The three ids have the same type and differ in value, so swapping two of them in the
  // serializer shows up in the checks below, which equal values would hide.
  spawn.TroopPrototype.Id = AssetId{0x0102030405060708};
  spawn.ConfigHeath.Id = AssetId{0x1112131415161718};
  spawn.troopStatsConfig.Id = AssetId{0x2122232425262728};
  spawn.Pos = V(-3, 1, 9);
  auto decoded = table.Decode(table.Encode(spawn));
  // The pointer borrows from decoded, which has to stay alive while the fields are read. A command
  // of the wrong type would give null, which the ASSERT catches before any access.
  const auto* back = dynamic_cast<const TutorialSpawnTroopCommand*>(decoded.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->TroopPrototype.Id.Value, 0x0102030405060708u);
  EXPECT_EQ(back->ConfigHeath.Id.Value, 0x1112131415161718u);
  EXPECT_EQ(back->troopStatsConfig.Id.Value, 0x2122232425262728u);
  EXPECT_EQ(back->Pos, V(-3, 1, 9));

  TutorialCommand step;
  step.Step = TutorialStep::HALF_ENEMY_LEFT;
  auto steps = table.Decode(table.Encode(step));
  // The reference form of the cast throws std::bad_cast on a wrong type, so no separate null check
  // is needed.
  EXPECT_EQ(dynamic_cast<const TutorialCommand&>(*steps).Step, TutorialStep::HALF_ENEMY_LEFT);
  TutorialEnemySetPowerCommand power;
  // A negative raw value just beyond the signed 16-bit range: losing the sign or the upper bits on
  // the wire would change it.
  power.Power = Fixed::FromRaw(-32769);
  auto powers = table.Decode(table.Encode(power));
  EXPECT_EQ(dynamic_cast<const TutorialEnemySetPowerCommand&>(*powers).Power, power.Power);
  // The pause also travels in the default mode, at its own index there.
  TutorialPauseGameCommand pause;
  pause.IsPause = true;
  for (byte mode : {byte{0}, byte{1}}) {
    // Each pass encodes and decodes with its own table, so the pause travels as index 8 in mode 0
    // and as index 11 in mode 1.
    CommandTable modeTable = CommandSetup::CreateCommands(WithMode(mode));
    EXPECT_TRUE(dynamic_cast<const TutorialPauseGameCommand&>(*modeTable.Decode(modeTable.Encode(pause))).IsPause);
  }
}

TEST(CommandTable, ABuildCommandRoundTripsThroughTheWireInFieldOrder) {
  CommandTable table = CommandSetup::CreateCommands(WithMode(0));
  SpawnConstructorCommand build;
  // The two positions differ, and so do the two byte fields, 3 and 1, so an exchange of fields
  // with equal width cannot go unnoticed.
  build.ConstructorID = 3;
  build.BuildPos = V(-4, 0, 6);
  build.IndexDeploy = 1;
  build.FlagPos = V(-4, 0, 10);
  build.TroopConfigData = AssetRefTroopStatsDataConfig{AssetId{0x1122334455667788}};
  auto decoded = table.Decode(table.Encode(build));
  const auto* back = dynamic_cast<const SpawnConstructorCommand*>(decoded.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->ConstructorID, 3);
  EXPECT_EQ(back->BuildPos, V(-4, 0, 6));
  EXPECT_EQ(back->IndexDeploy, 1);
  EXPECT_EQ(back->FlagPos, V(-4, 0, 10));
  EXPECT_EQ(back->Region, "");
  EXPECT_EQ(back->TroopConfigData.Id.Value, 0x1122334455667788u);
}

TEST(CommandTable, ATruncatedCommandIsRejected) {
  CommandTable table = CommandSetup::CreateCommands(WithMode(0));
  SpawnTroopCommand buy;
  auto bytes = table.Encode(buy);
  // The last field of this command is one byte wide, so dropping the final byte leaves nothing for
  // it. Decoding must throw and not fill the field with a default.
  bytes.pop_back();
  EXPECT_THROW(table.Decode(bytes), BitStreamError);
}

}  // namespace
}  // namespace RulesTest
