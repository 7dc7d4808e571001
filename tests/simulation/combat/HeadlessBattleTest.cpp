// A whole battle without a screen: troops of one construction hold the line against the waves,
// every unit run by its authored state machine, fought out to a result, the same every time.
#include <gtest/gtest.h>

#include "content/loader/ContentLoader.h"
#include "simulation/combat/effects/EffectCatalogue.h"
#include "tests/simulation/rules/TestBattle.h"

namespace Sim::CombatTest {
namespace {

using RulesTest::Fx;
using RulesTest::V;

// What one fought-out battle leaves behind. Ticks, Checksum, Hits and EnemiesAlive are compared
// between two runs of the same seed, while State and Result are checked on the first run alone.
struct Outcome {
  GameState State;
  GameResuilt Result;
  int32_t Ticks;
  uint64_t Checksum;
  int Hits;
  int EnemiesAlive;
};

// Builds a fresh battle on every call, so two calls share nothing made here except the loaded
// graphs. The order matters: assets and config first, then StartPlaying, then the build and the
// purchases.
Outcome Fight(int32_t seed) {
  // Static, so the content is read from disk on the first call and reused by the second.
  static const Content::LoadedContent graphs =
      Content::LoadContent(std::filesystem::path(FORTLINE_SOURCE_DIR) / "content", Content::BattleContent);
  RulesTest::TestBattle battle(MapMode::Defense);
  battle.Config.Seed = seed;
  // Only the state machine assets come from the authored content; the skill, its effect and the
  // attack logic are made by hand below.
  for (const auto& [address, id] : graphs.Addresses)
    if (address.starts_with("battle/ai/"))  // shares the loaded graphs, kept alive by their database
      battle.Assets->Add(std::shared_ptr<ConfigAsset>(graphs.Assets, graphs.Assets->Find<ConfigAsset>(id)));
  battle.Config.HFSMRoot = AssetRef<HFSMRoot>{graphs.IdOf("battle/ai/troop/Root")};
  battle.Config.HFSMRootEnemy = AssetRef<HFSMRoot>{graphs.IdOf("battle/ai/enemy/Root")};
  battle.Config.HFSMRootBoss = AssetRef<HFSMRoot>{graphs.IdOf("battle/ai/boss/Root")};

  // One blow for everyone: a melee skill dealing the attack's damage (crits and misses included).
  uint64_t id = 1u << 30;
  // Gives each asset the next id, counting up from 1073741824, before it is registered. The id has
  // to be set by the time a reference such as AssetRef{skillEntity->Id} is built from it.
  auto add = [&](auto asset) {
    asset->Id = AssetId{id++};
    battle.Assets->Add(asset);
    return asset;
  };
  auto damage = add(std::make_shared<DamagedPercentEffect>());
  damage->type = AttrEffectType::EF_DAMAGE_PERCENT_BASEON_SKILL_DMG;
  damage->applyType = EffectApplyType::STACK;
  damage->group = AttrEffectGroup::RIGHT_NOW;
  battle.Config.AttrEffectConfig = {RefOf<AttrEffectDataConfig>(damage.get())};
  auto skillEntity = add(std::make_shared<EntityPrototype>());
  skillEntity->With(Transform3D{}).With(SkillFieldsInfoComp{});
  auto blow = add(std::make_shared<SimpleMeleeSkill>());
  blow->SkillEntityPrototype = AssetRef<EntityPrototype>{skillEntity->Id};
  SkillEffectDataConfig hit;
  // The type must match that of the effect registered above, which is the only entry in
  // AttrEffectConfig.
  hit.type = AttrEffectType::EF_DAMAGE_PERCENT_BASEON_SKILL_DMG;
  hit.amount = Fixed::One();
  blow->effectDataForEnemy = {hit};
  auto logic = add(std::make_shared<SimpleAttackLogicConfig>());
  logic->BaseSkillDataTroop = RefOf<SkillDataConfig>(blow.get());
  // The casts give both list entries one pointer type, which a braced list in a range-for needs.
  for (TroopStatsDataConfig* unit : {static_cast<TroopStatsDataConfig*>(battle.Swordman.get()),
                                     static_cast<TroopStatsDataConfig*>(battle.Orc.get())}) {
    unit->AttackConfig = RefOf<AttackCompLogicConfig>(logic.get());
    unit->AttackSpeed = Fx(1);
    unit->DetectedRange = Fx(8);
    unit->AmountDmgCrit = Fx(2);
    unit->MaxSpeed = Fx(3);
    unit->Accelation = Fx(6);
  }
  battle.Orc->AttackRange = Fx(1);
  battle.Orc->Damage = Fx(8);
  // The templates get their component before StartPlaying and before any troop is bought.
  for (AssetId unit : {battle.TroopTemplate, battle.EnemyTemplate})
    battle.Assets->Find<EntityPrototype>(unit)->With(CastSkillComp{});

  // The address of this counter is also the subscriber key, so the handler has to be removed
  // before the local goes out of scope.
  int hits = 0;
  battle.StartPlaying();
  battle.Runner().Events().Subscribe<EventOnTroopTakeHit>(&hits, [&hits](const EventOnTroopTakeHit&) { ++hits; });
  const EntityHandle barracks = battle.Build(0, *battle.Swordman, V(0, 0, -16));
  for (int i = 0; i < 3; ++i) battle.Buy(barracks);
  while (battle.Game().GameState != GameState::GAME_OVER && battle.F().Number < 60 * 90) battle.Tick();
  // The loop above ends at GAME_OVER or at frame 5400 (60 * 90), so a battle that never finishes
  // still returns, and then fails on its State.
  battle.Runner().Events().UnsubscribeAll(&hits);
  return {battle.Game().GameState,
          battle.Game().Resuilt,
          battle.F().Number,
          battle.F().CalculateChecksum(),
          hits,
          static_cast<int>(battle.WithTeam(TeamID::ENEMY).size())};
}

TEST(HeadlessBattle, TroopsAndWavesFightItOutTheSameWayEveryTime) {
  // Both runs happen in one process, so state carried over from the first battle would show up as
  // a difference in the second.
  const Outcome first = Fight(2026);
  const Outcome second = Fight(2026);
  EXPECT_EQ(first.State, GameState::GAME_OVER);
  EXPECT_NE(first.Result, GameResuilt::NONE);
  EXPECT_GT(first.Hits, 10);  // blows were struck on both sides
  EXPECT_EQ(first.Ticks, second.Ticks);
  EXPECT_EQ(first.Checksum, second.Checksum);
  EXPECT_EQ(first.Hits, second.Hits);
  EXPECT_EQ(first.EnemiesAlive, second.EnemiesAlive);
  std::printf("battle: result %d after %d ticks, %d hits, %d enemies left\n", static_cast<int>(first.Result),
              first.Ticks, first.Hits, first.EnemiesAlive);
}

}  // namespace
}  // namespace Sim::CombatTest
