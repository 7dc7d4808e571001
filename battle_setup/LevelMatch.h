#pragma once
// A campaign level's match: the authored match with the level's map variant, waves,
// formations and boss written in, and the player record from the level row and the profile.
#include <memory>

#include "battle_setup/Battle.h"
#include "content/loader/ContentLoader.h"
#include "content/loader/MatchSetup.h"
#include "content/loader/tables/MenuTables.h"

namespace BattleSetup {

struct LevelMatch {
  std::shared_ptr<Sim::RuntimeConfig> Config;
  std::shared_ptr<Sim::RuntimePlayer> Player;
};

// The authored part of every campaign match.
inline constexpr const char* CampaignMatch = "battle/common/Match";

// Throws ContentError naming the level when its row, map, variant or boss is outside the
// tables or an asset the tables name is missing.
LevelMatch MakeLevelMatch(const Content::LoadedContent& content, const MenuTables& tables,
                          const Content::MatchSetup& authored, int level, int levelBase);

// The battle of a campaign level (0-based) for a player whose base has `levelBase`: the campaign's
// authored match with the level written in, as the front end and fortline-battle --level set it up.
// Throws ContentError when the campaign match is missing or the level cannot be set up.
Battle MakeLevelBattle(const Content::LoadedContent& content, const MenuTables& tables, int level, int levelBase);

}  // namespace BattleSetup
