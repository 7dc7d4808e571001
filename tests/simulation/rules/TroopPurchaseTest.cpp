// Buying troops: the caps, the population they carry, where they appear and where they go.
#include <gtest/gtest.h>

#include "TestBattle.h"

namespace RulesTest {
namespace {

// Follows a troop purchase from the command to its effects on the construction, the army total and
// the new units. Squad starts a battle in PLAY with one swordman construction on site 0, and the
// tests then send purchases through TestBattle and read the latest frame. Two counters matter:
// CurTroop on the construction counts heads, while TotalTroops on the game record counts
// population. The optional tune function runs before the battle starts, because the config assets
// can be changed only until then.
struct Squad {
  TestBattle Battle;
  EntityHandle Construction;
  explicit Squad(void (*tune)(TestBattle&) = nullptr) {
    if (tune) tune(Battle);
    Battle.StartPlaying();
    Construction = Battle.Build(0, *Battle.Swordman, V(-8, 0, -10));
  }
  // Looks the component up in the runner's latest frame on each call, so call it again after a
  // command instead of holding the reference.
  ConstructorComp& Site() { return *Battle.F().Get<ConstructorComp>(Construction); }
  // Copies the handles out of the frame's list, so a test can go on using them after deaths have
  // shortened that list.
  std::vector<EntityHandle> Troops() {
    ListView<EntityHandle> list = Battle.F().ResolveList(Site().Allies);
    return {list.begin(), list.end()};
  }
};

TEST(TroopPurchase, TroopsAppearOnTheSpawnOffsetsInTurnAndStayThereBeforeAFlagDrop) {
  Squad squad;
  for (int i = 0; i < 4; ++i) squad.Battle.Buy(squad.Construction);
  auto troops = squad.Troops();
  ASSERT_EQ(troops.size(), 4u);
  // Seen from the construction at (-8, 0, -10) the offsets are +2 on X, +2 on Z and -2 on X; the
  // fourth troop starts the round again at the first one.
  const FixedVector3 expected[] = {V(-6, 0, -10), V(-8, 0, -8), V(-10, 0, -10), V(-6, 0, -10)};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(squad.Battle.F().Get<Transform3D>(troops[i])->Position, expected[i]) << i;
    // The move target equals the spawn point, which is what keeps a new troop standing still.
    EXPECT_EQ(squad.Battle.F().Get<MoveComp>(troops[i])->MovePosition, expected[i]) << i;
    EXPECT_EQ(squad.Battle.F().Get<TroopStats>(troops[i])->ConstructorRef, squad.Construction);
    EXPECT_EQ(squad.Battle.F().Get<HealthComp>(troops[i])->TeamID, TeamID::ALLY);
  }
  EXPECT_EQ(squad.Site().CurTroop, 4);
  EXPECT_EQ(squad.Battle.Game().TotalTroops, 4);
}

// The cap is compared with the count before the purchase, not after it: 4 is below 5, so all three
// troops come and the count reaches 7. The next purchase starts at 7 and is refused.
TEST(TroopPurchase, TheConstructionCapIsTestedOncePerPurchase) {
  Squad squad([](TestBattle& b) { b.Swordman->Amount = 3; });
  // The army cap is raised well out of reach, so the construction's own cap must be what refuses
  // the second purchase.
  squad.Battle.Game().MaxTroops = 100;
  squad.Site().CurTroop = 4;  // one below its cap of 5
  squad.Battle.Buy(squad.Construction);
  EXPECT_EQ(squad.Site().CurTroop, 7);
  squad.Battle.Buy(squad.Construction);
  EXPECT_EQ(squad.Site().CurTroop, 7);
}

// The army cap looks at the total after the purchase: 0 + 2 and 2 + 2 stay within 4, while 4 + 2 =
// 6 is refused as a whole.
TEST(TroopPurchase, ThePurchaseMayFillTheArmyCapButNotPassIt) {
  Squad squad([](TestBattle& b) { b.Swordman->Population = 2; });
  squad.Battle.Game().MaxTroops = 4;
  squad.Battle.Buy(squad.Construction);
  squad.Battle.Buy(squad.Construction);
  EXPECT_EQ(squad.Battle.Game().TotalTroops, 4);
  squad.Battle.Buy(squad.Construction);
  EXPECT_EQ(squad.Battle.Game().TotalTroops, 4);
  EXPECT_EQ(squad.Troops().size(), 2u);
}

// Three troops of population 2 take 6 from the army cap. One death gives back 2 and leaves 4,
// while the construction's head count drops from 3 to 2.
TEST(TroopPurchase, EveryTroopCarriesItsPopulationSoDeathsGiveBackWhatThePurchaseTook) {
  Squad squad([](TestBattle& b) {
    b.Swordman->Amount = 3;
    b.Swordman->Population = 2;
  });
  squad.Battle.Buy(squad.Construction);
  EXPECT_EQ(squad.Battle.Game().TotalTroops, 6);
  auto troops = squad.Troops();
  squad.Battle.Kill(troops[0]);
  EXPECT_EQ(squad.Battle.Game().TotalTroops, 4);
  EXPECT_EQ(squad.Site().CurTroop, 2);
  EXPECT_EQ(squad.Troops().size(), 2u);
  squad.Battle.Kill(troops[1]);
  squad.Battle.Kill(troops[2]);
  EXPECT_EQ(squad.Battle.Game().TotalTroops, 0);
  EXPECT_EQ(squad.Site().CurTroop, 0);
}

TEST(TroopPurchase, AStarWithoutATemplateBuysNothing) {
  Squad squad;
  squad.Battle.Buy(squad.Construction, 5);
  EXPECT_TRUE(squad.Troops().empty());
  EXPECT_EQ(squad.Battle.Game().TotalTroops, 0);
}

TEST(TroopPurchase, TroopsGetTheirStarAndLevel) {
  Squad squad;
  squad.Battle.Buy(squad.Construction, 1, 3);
  const auto& stats = *squad.Battle.F().Get<TroopStats>(squad.Troops().front());
  EXPECT_EQ(stats.Star, 1);
  EXPECT_EQ(stats.Level, 3);
}

// The flag is dropped before the purchases, so the troops must read the construction's flag
// position when they are created.
TEST(TroopPurchase, AfterAFlagDropNewTroopsTakeFormationAtTheFlag) {
  Squad squad;
  squad.Battle.DropFlag(squad.Construction, V(0, 0, 0));
  squad.Battle.Buy(squad.Construction);
  squad.Battle.Buy(squad.Construction);
  auto troops = squad.Troops();
  // Square formation, sector 0, three columns of 2 units: 0, then -2.
  EXPECT_EQ(squad.Battle.F().Get<MoveComp>(troops[0])->MovePosition, V(0, 0, 0));
  EXPECT_EQ(squad.Battle.F().Get<MoveComp>(troops[1])->MovePosition, V(-2, 0, 0));
}

// The order is given while the construction has no troops, so the new one has to pick it up from
// the battle's state and not from the command.
TEST(TroopPurchase, TroopsBoughtDuringAnAttackJoinIt) {
  Squad squad;
  squad.Battle.Order(SuperCommandType::Attack);
  squad.Battle.Buy(squad.Construction);
  const auto& attack = *squad.Battle.F().Get<AttackComp>(squad.Troops().front());
  EXPECT_TRUE(HasFlag(attack.StateAttack, StateAttack::OrderAttack));
}

// Tries an entity that exists but is a base, then a made-up handle; both purchases must leave the
// army total at 0.
TEST(TroopPurchase, PurchasesForSomethingThatIsNoConstructionDoNothing) {
  Squad squad;
  squad.Battle.Buy(squad.Battle.FirstWith([](const WallBaseComp& w) { return bool(w.IsBase); }));
  squad.Battle.Buy(EntityHandle{999, 1});
  EXPECT_EQ(squad.Battle.Game().TotalTroops, 0);
}

}  // namespace
}  // namespace RulesTest
