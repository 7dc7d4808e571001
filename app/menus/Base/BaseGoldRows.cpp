/*
 * Supplies the menu with one gold figure per base level, taken from the battle-rules config. The
 * file is parsed and its class name looked up in the content's class table, whose entry creates
 * and fills the asset; the first trigger of each gold row is then copied out. This happens on the
 * first call, and later calls share the stored list. Faults surface as exceptions from that call.
 */
#include "app/menus/Base/BaseGoldRows.h"

#include <fstream>
#include <memory>

#include "content/loader/AssetClasses.h"
#include "content/loader/ContentError.h"
#include "platform/engine/Assets.h"
#include "simulation/schema/config/GameDataConfig.h"

namespace {

constexpr const char* kRulesAddress = "battle/common/GameData";

// The battle-rules config alone, read through the content's class table: it refers to no other
// asset, so the menu need not load the whole battle content for its gold rows.
std::shared_ptr<Sim::ConfigAsset> ReadRules() {
  const std::string shown = std::string(kRulesAddress) + ".json";
  std::ifstream in(Engine::Assets::ResolveFile(shown));
  if (!in) throw Content::ContentError(shown, "", "cannot be opened");
  Content::Json body;
  try {
    body = Content::Json::parse(in);
  } catch (const std::exception& e) {
    throw Content::ContentError(shown, "", e.what());
  }
  // A body without a class gives an empty name, which is then reported as an unknown class if the
  // table has no such entry.
  const std::string name = body.value("class", std::string());
  const auto& classes = Content::AssetClasses();
  const auto it = classes.find(name);
  if (it == classes.end()) throw Content::ContentError(shown, "class", "unknown class \"" + name + "\"");
  std::shared_ptr<Sim::ConfigAsset> asset = it->second.Create();
  Content::ReadContext ctx{shown, true, {}};
  // Set after ctx exists because the lambda captures it. A reference to another asset fails the
  // read with the field's name instead of yielding an id for something not loaded.
  ctx.Resolve = [&ctx](const std::string& address, const std::string& field,
                       const std::function<bool(const Sim::ConfigAsset&)>&, std::string_view) -> Sim::AssetId {
    ctx.Fail(field, "refers to \"" + address + "\", which the menu does not load");
  };
  it->second.Read(ctx, body, *asset);
  return asset;
}

std::vector<int32_t> ReadGoldFigures() {
  const std::shared_ptr<Sim::ConfigAsset> asset = ReadRules();
  // The class named in the file decides what was created, so a valid file of another class is
  // caught here.
  const auto* rules = dynamic_cast<const Sim::GameDataConfig*>(asset.get());
  if (!rules) throw Content::ContentError(std::string(kRulesAddress) + ".json", "class", "not a GameDataConfig");
  std::vector<int32_t> figures;
  for (const Sim::GoldBaseOnLevel& row : rules->GoldConfig.GoldTriggers) {
    // An empty row would make front() undefined. Each earlier row added exactly one figure, so
    // figures.size() is this row's index: with two rows done, an empty third is reported as [2].
    if (row.GoldTriggers.empty())
      throw Content::ContentError(std::string(kRulesAddress) + ".json",
                                  "GoldConfig.GoldTriggers[" + std::to_string(figures.size()) + "]", "is empty");
    figures.push_back(row.GoldTriggers.front());
  }
  return figures;
}

}  // namespace

const std::vector<int32_t>& BaseGoldFigures() {
  // Initialised once, even with several threads calling. If the read throws, the static stays
  // uninitialised and the next call reads the file again.
  static const std::vector<int32_t> figures = ReadGoldFigures();
  return figures;
}
