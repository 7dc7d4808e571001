// Record, event and reference hashes: seed, then hash * 31 + field hash in name order.
#include <gtest/gtest.h>

#include "simulation/schema/Events.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RecordHash.h"

namespace Sim {
namespace {

int32_t Fold(int32_t seed, std::initializer_list<int32_t> fields) {
  for (int32_t f : fields) seed = Hash::Combine(seed, f);
  return seed;
}

TEST(RecordHash, EmptyRecordsHashToTheirSeed) {
  EXPECT_EQ(RecordHash(Formations{}), 617);
  EXPECT_EQ(RecordHash(Input{}), 487);
}

TEST(RecordHash, FieldsAreTakenInNameOrder) {
  CheckPosition marker{};
  marker.IndexPosition = 3;
  marker.IndexAttackPosition = 5;  // "IndexAttackPosition" sorts first
  EXPECT_EQ(RecordHash(marker), Fold(593, {5, 3}));

  Vector2Int step{-1, 2};
  EXPECT_EQ(RecordHash(step), Fold(521, {-1, 2}));

  // Upper case sorts before lower case: ActivationTime ... Type, then clan.
  QueryComp query{};
  query.RadiusOverlap = Fixed::FromRaw(7);
  query.QueryOverlap = 2;
  EXPECT_EQ(RecordHash(query), Fold(491, {0, 2, 0, 7}));  // DistanceRaycast, QueryOverlap, QueryRaycast, RadiusOverlap
}

TEST(RecordHash, EventsFollowTheNameOrderRule) {
  // Declared Enemy then e; "Enemy" < "e" ordinally, so the order agrees here...
  EventOnNewEnemy newEnemy{3, EntityHandle{4, 1}};
  EXPECT_EQ(RecordHash(newEnemy), Fold(61, {3, Hash::Of(EntityHandle{4, 1})}));
  // ...while FxType, taker and troop, PassiveType show it: name order, not declaration order.
  EventOnDoPassiveSkill passive{EntityHandle{2, 1}, PassiveType::SPAWN};
  EXPECT_EQ(RecordHash(passive), Fold(47, {4, Hash::Of(EntityHandle{2, 1})}));
  EventGameStateChange state{GameState::PLAY, GameResuilt::VICTORY};
  EXPECT_EQ(RecordHash(state), Fold(53, {3, 1}));
  EventOnTriggerGold gold{25, ColorGoldTrigger::RED};
  EXPECT_EQ(RecordHash(gold), Fold(59, {2, 25}));  // Color, Total
}

TEST(RecordHash, ReferencesAddThirtyOneTimesTheirSeed) {
  AssetRefTroopStatsDataConfig troop{AssetId{10}};
  EXPECT_EQ(HashOf(troop), 10 + 31 * 401);
  EXPECT_EQ(HashOf(AssetRefPhaseDataConfig{}), 31 * 353);
  TroopStats stats{};
  stats.TroopConfig = troop;
  stats.Level = 2;
  // ConstructorRef, IsBoss, Level, Star, TempBonusStats, TroopConfig
  EXPECT_EQ(RecordHash(stats), Fold(683, {0, 0, 2, 0, RecordHash(TempBonus{}), 10 + 31 * 401}));
}

TEST(RecordHash, BitSetsFoldTheirWordsPlusTheirSeed) {
  BitSet256 systems;
  systems.Set(65);
  EXPECT_EQ(FieldHash(systems), Fold(0, {0, Hash::Of(uint64_t{2}), 0, 0}) + 31 * 47);
  EXPECT_EQ(FieldHash(BitSet6{}), 31 * 61);
  EXPECT_EQ(FieldHash(BitSet4096{}), 31 * 53);
}

TEST(RecordHash, FixedArraysFoldFromZeroAndListsHashTheirReference) {
  SkillTrackingHitComp hits{};
  hits.EntityHit[1] = EntityHandle{5, 2};
  int32_t handles = 0;
  for (const EntityHandle& e : hits.EntityHit) handles = Hash::Combine(handles, Hash::Of(e));
  int32_t positions = 0;
  for (int i = 0; i < 10; ++i) positions = Hash::Combine(positions, Hash::Combine(Hash::Combine(0, 0), 0));
  EXPECT_EQ(RecordHash(hits), Fold(661, {0, 0, handles, positions}));

  AttrEffectController a{}, b{};
  b.EffectEntity = EntityListRef{3, 1};
  EXPECT_NE(RecordHash(a), RecordHash(b));
}

}  // namespace
}  // namespace Sim
