/*
 * Gathers the simulation's content, the campaign tables and an index from view ids to view
 * addresses. The index comes from the art itself: picture addresses are rewritten as view
 * addresses and keyed by the id computed from them. ViewAddressOf then leads from an id back to
 * its address.
 */
#include "app/battle/BattleContent.h"

#include <array>
#include <filesystem>
#include <utility>

#include "platform/engine/Assets.h"

namespace {

// Where the default views find their art, and the view prefix that shows it.
constexpr std::array<std::pair<const char*, const char*>, 4> kViewArt = {{{"art/units/troops/", "views/troops/"},
                                                                          {"art/units/enemies/", "views/enemies/"},
                                                                          {"art/buildings/", "views/buildings/"},
                                                                          {"art/projectiles/", "views/projectiles/"}}};
// The test troops show campaign sheets under their own names.
constexpr std::array<const char*, 3> kTestTroops = {"views/troops/archer", "views/troops/footman",
                                                    "views/troops/catapult"};

}  // namespace

BattleContent::BattleContent(Content::LoadedContent content, MenuTables tables)
    : Content(std::move(content)), Tables(std::move(tables)) {
  for (const auto& [art, view] : kViewArt)
    for (const std::string& address : Engine::Assets::AddressesUnder(art)) {
      if (!address.ends_with(".png")) continue;
      // "art/units/troops/sword-3.png" has 28 characters and a prefix of 17, so 28 - 4 - 17 = 7
      // are kept: "sword-3", which becomes "views/troops/sword-3".
      const std::size_t from = std::string_view(art).size();
      const std::string name = view + address.substr(from, address.size() - 4 - from);
      views_[Content::AssetIdOfAddress(name)] = name;
    }
  // These need no picture of their own name; one the loop already found is just written again.
  for (const char* name : kTestTroops) views_[Content::AssetIdOfAddress(name)] = name;
}

// A load that throws leaves the static unset, so the next call tries again.
const BattleContent& BattleContent::Get() {
  // Addresses are relative to the content root, the folder holding the battle's folder.
  static const BattleContent content = [] {
    const std::filesystem::path battle = Engine::Assets::ResolveFile(Content::BattleContent);
    return BattleContent(Content::LoadContent(battle.parent_path(), Content::BattleContent),
                         MenuTables::Load(Engine::Assets::ResolveFile));
  }();
  return content;
}

std::string BattleContent::ViewAddressOf(Sim::AssetId id) const {
  auto it = views_.find(id);
  return it == views_.end() ? std::string() : it->second;
}
