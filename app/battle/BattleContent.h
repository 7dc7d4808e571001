#pragma once

#include <map>
#include <string>

#include "content/loader/ContentLoader.h"
#include "content/loader/tables/MenuTables.h"

// What every battle of the run reads: the simulation's content, the campaign tables and the
// view addresses the content's entities show. Loaded once, on the first battle.
struct BattleContent {
  Content::LoadedContent Content;
  MenuTables Tables;

  // Throws when the content or the tables cannot be read (the error names the file).
  static const BattleContent& Get();
  // The view address an entity's view asset names ("views/troops/sword-3"); empty when no
  // view of the game's art has that id.
  std::string ViewAddressOf(Sim::AssetId id) const;

 private:
  BattleContent(Content::LoadedContent content, MenuTables tables);
  std::map<Sim::AssetId, std::string> views_;
};
