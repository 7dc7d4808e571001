/*
 * Works out which view addresses a battle needs by creating each troop template in a private
 * scratch frame and reading its View component. Deck troops, the boss and the level's enemies pass
 * through the same helper, and a set drops duplicates, so the result is unique and sorted.
 */
#include "app/battle/Views/ViewPreload.h"

#include <set>

#include "app/battle/Bridge/PhaseDataConfigAsset.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

namespace {

// What an entity template shows: made once in a scratch frame, its View read back.
class ViewOfTemplate {
 public:
  // Only a reference to the content is kept, so it must outlive this object.
  explicit ViewOfTemplate(const BattleContent& content)
      : content_(content), frame_([&content] {
          auto context = std::make_shared<Sim::FrameContext>();
          context->Assets = content.Content.Assets;
          // Four is enough because each call destroys its entity before the next one is created.
          context->EntityCapacity = 4;
          return context;
        }()) {}
  std::string operator()(Sim::AssetRefEntityPrototype prototype) {
    const Sim::EntityHandle e = frame_.Create(prototype.Id);
    const auto* view = frame_.Get<Sim::View>(e);
    std::string address = view ? content_.ViewAddressOf(view->ViewAsset) : std::string();
    frame_.Destroy(e);
    return address;
  }

 private:
  const BattleContent& content_;
  Sim::Frame frame_;
};

}  // namespace

std::vector<std::string> BattleViewAddresses(const BattleContent& content, const Sim::RuntimeConfig& match, int level,
                                             const std::vector<PreloadTroop>& deck) {
  Sim::RegisterGameSchema();
  ViewOfTemplate viewOf(content);
  std::set<std::string> addresses;
  const auto add = [&](const Sim::TroopStatsDataConfig* troop, int star) {
    if (!troop) return;
    // A star outside the troop's list adds no unit view, but the construction's view is still
    // added.
    if (star >= 0 && static_cast<std::size_t>(star) < troop->Troop.size())
      addresses.insert(viewOf(troop->Troop[static_cast<std::size_t>(star)]));
    if (!troop->Constructor.IsNone()) addresses.insert(viewOf(troop->Constructor));
  };
  for (const PreloadTroop& troop : deck)
    add(content.Content.Find<Sim::TroopStatsDataConfig>(troop.Address), troop.Star);
  add(content.Content.Assets->Find<Sim::TroopStatsDataConfig>(match.BossConfig.Id), 0);
  if (!match.PhaseConfig.IsNone())
    for (Sim::AssetRefTroopStatsDataConfig enemy :
         PhaseDataConfigAsset(*content.Content.Assets, match.PhaseConfig).GetConfigEnemyInPhase(level))
      add(content.Content.Assets->Find<Sim::TroopStatsDataConfig>(enemy.Id), 0);
  // Templates without a View gave an empty address; the set holds at most one, removed here.
  addresses.erase(std::string());
  return {addresses.begin(), addresses.end()};
}
