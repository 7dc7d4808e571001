#include "app/battle/Control/MyPlayerControl.h"

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "simulation/rules/commands/Commands.h"

namespace {

// Outside a running battle every command is dropped, and nothing counts as spent or affordable.
TEST(MyPlayerControl, WithoutARunningBattleNothingIsSent) {
  Engine::World world;
  auto& control = world.CreateObject("control").AddComponent<MyPlayerControl>();
  EXPECT_FALSE(control.Send(Sim::SupperCommand{}));
  EXPECT_FALSE(control.OnUsingMoneyCommand(0));
  EXPECT_FALSE(control.OnUpgradeGoldMine(0));
  EXPECT_FALSE(control.OnSpawnTroopCommand({}, 1, 1));
  EXPECT_FALSE(control.OnSuperCommand(Sim::SuperCommandType::Attack));
  EXPECT_EQ(control.GoldLeft(), 0);
  // The order is still taken as the current one, so the next different order is announced.
  EXPECT_EQ(control.CurCommand, Sim::SuperCommandType::Attack);
}

}  // namespace
