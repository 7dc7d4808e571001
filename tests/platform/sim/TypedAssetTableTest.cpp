/*
 * Checks that a TypedAssetTable gives the same answers as the AssetDatabase it is asked about,
 * through growth, late additions and a change of database. The database's own Find, or the asset
 * just added, serves as the reference.
 */
#include "platform/sim/TypedAssetTable.h"

#include <gtest/gtest.h>

#include "tests/platform/sim/TestComponents.h"

namespace Sim {
namespace {

using Testing::Asset;

struct UnitConfig : ConfigAsset {};
struct ArcherConfig : UnitConfig {};
struct SoundConfig : ConfigAsset {};

// Every id asked twice in a row and then again after the table grew answers what the database answers.
TEST(TypedAssetTable, AnswersAsTheDatabaseForEveryIdBeforeAndAfterItGrows) {
  AssetDatabase db;
  // Types rotate with the id: 3 is an archer, 4 a unit, 5 a sound. An archer is also a unit, so
  // units must find 3 and 4 but not 5.
  for (uint64_t id = 1; id <= 300; ++id) {
    if (id % 3 == 0) db.Add(Asset<ArcherConfig>(id));
    if (id % 3 == 1) db.Add(Asset<UnitConfig>(id));
    if (id % 3 == 2) db.Add(Asset<SoundConfig>(id));
  }
  TypedAssetTable<UnitConfig> units;
  TypedAssetTable<const ArcherConfig> archers;
  for (int round = 0; round < 2; ++round) {
    // Id 0 and ids 301 to 310 were not added and must give null.
    for (uint64_t id = 0; id <= 310; ++id) {
      EXPECT_EQ(units.Find(db, {id}), db.Find<UnitConfig>(AssetId{id})) << id;
      EXPECT_EQ(units.Find(db, {id}), db.Find<UnitConfig>(AssetId{id})) << id;
      EXPECT_EQ(archers.Find(db, {id}), db.Find<const ArcherConfig>(AssetId{id})) << id;
    }
  }
}

TEST(TypedAssetTable, FindsAnIdAddedAfterItWasAskedForInVain) {
  AssetDatabase db;
  TypedAssetTable<UnitConfig> units;
  EXPECT_EQ(units.Find(db, {5}), nullptr);
  auto unit = Asset<UnitConfig>(5);
  db.Add(unit);
  EXPECT_EQ(units.Find(db, {5}), unit.get());
}

TEST(TypedAssetTable, StartsAfreshForAnotherDatabase) {
  AssetDatabase first, second;
  auto unit = Asset<UnitConfig>(5);
  first.Add(unit);
  second.Add(Asset<SoundConfig>(5));
  TypedAssetTable<UnitConfig> units;
  EXPECT_EQ(units.Find(first, {5}), unit.get());
  // Id 5 is a sound here, so an answer kept from the first database would be wrong.
  EXPECT_EQ(units.Find(second, {5}), nullptr);
  EXPECT_EQ(units.Find(first, {5}), unit.get());
}

}  // namespace
}  // namespace Sim
