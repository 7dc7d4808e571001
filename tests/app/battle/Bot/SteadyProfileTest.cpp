// The profile the screen bot writes is the loadout its decisions count on: the battle's build
// menu offers the loadout's kinds in its order, at its levels and stars, and the skills the
// level screen settles from it are the loadout's, with its charges.
#include "app/battle/Bot/SteadyProfile.h"

#include <gtest/gtest.h>

#include "app/battle/BattleContent.h"
#include "app/battle/Sites/DeckTroops.h"
#include "app/framework/DataStore/CoreGameData.h"
#include "app/progression/SlotRules.h"
#include "platform/engine/StandardLoaders.h"

namespace {

TEST(SteadyProfile, TheBattleReadsTheLoadoutFromIt) {
  Engine::LoadGameManifest();
  const BattleContent& content = BattleContent::Get();
  for (int level : {1, 19, 39}) {
    SCOPED_TRACE(level);
    const Players::Loadout loadout = Players::SteadyLoadout(content.Content, content.Tables, level);
    CoreGameData profile;
    profile.OnInit(content.Tables.SkillConfig.Skills.size());
    WriteSteadyProfile(loadout, content.Tables, profile);

    const std::vector<DeckTroop> offered = DeckTroops(profile.Deck, profile.TroopStats, content.Tables);
    ASSERT_EQ(offered.size(), loadout.Deck.size());
    for (size_t i = 0; i < offered.size(); ++i) EXPECT_EQ(offered[i].Config, loadout.Deck[i].Config);
    for (int32_t kind : profile.Deck) {
      if (kind < 0) continue;
      EXPECT_TRUE(profile.TroopStats[static_cast<size_t>(kind)].IsPurchase);
      EXPECT_EQ(profile.TroopStats[static_cast<size_t>(kind)].Level, loadout.Deck.front().Level);
    }

    const std::vector<SkillContain> taken = Progression::SettleSkills(
        content.Tables.SkillConfig, content.Tables.CoreGameConfig, 0, profile.UltiStat, profile.SelectSkill);
    ASSERT_EQ(taken.size(), loadout.Skills.size());
    for (size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(taken[i].NameSkill, loadout.Skills[i].Name);
    EXPECT_EQ(profile.LevelBase, loadout.LevelBase);
  }
}

}  // namespace
