// The first battle's victory: its purse and the campaign's next level, bounded by the table.
#include "app/battle/Result/VictoryPopupTutorial.h"

#include <gtest/gtest.h>

#include "app/battle/Result/ResultPopups.h"
#include "app/framework/ResourceManagement/CatalogLoadManager.h"
#include "platform/engine/Template.h"
#include "platform/pool/ObjectPool.h"
#include "tests/app/framework/StoresOnScreen.h"

namespace {

class VictoryPopupTutorialTest : public StoresOnScreen {
 protected:
  // Switched on in the scene as the tutorial's last step does, and run to its first frames.
  VictoryPopupTutorial& Show() {
    RegisterResultPopups();
    auto tmpl = CatalogLoadManager::GetAssetSync<Engine::Template>(AssetAddress(kVictoryTutorialPopupAddress));
    auto& pool = game->GetWorld().CreateObject("Pool").AddComponent<Pool::ObjectPool>();
    auto* popup = pool.Spawn(tmpl).GetComponent<VictoryPopupTutorial>();
    Frames(30);
    return *popup;
  }
};

TEST_F(VictoryPopupTutorialTest, GrantsItsPurseAndTheNextLevel) {
  VictoryPopupTutorial& popup = Show();
  EXPECT_EQ(profile->DataModel().Coin, 250);
  EXPECT_EQ(popup.CoinTxt->text, "250");
  EXPECT_EQ(state->CurLevel, 1);
  EXPECT_EQ(progress->DataModel().CurLevel, 1);
  EXPECT_EQ(state->fxResource[0].ResourceReward, 250);
}

TEST_F(VictoryPopupTutorialTest, OnTheLastLevelStaysOnARowOfTheTable) {
  const int last = static_cast<int>(tables.MapModeDriven.MapModes.size()) - 1;
  state->CurLevel = last;
  progress->DataModel().CurLevel = last;
  Show();
  EXPECT_EQ(state->CurLevel, last);
  EXPECT_EQ(state->MapMode, static_cast<::MapMode>(tables.MapModeDriven.MapModes.back().Mode));
  EXPECT_EQ(progress->DataModel().CurLevel, last) << "no step past the last level";
  EXPECT_EQ(profile->DataModel().Coin, 250);
}

}  // namespace
