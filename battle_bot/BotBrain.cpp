#include "battle_bot/BotBrain.h"

#include <algorithm>

#include "simulation/schema/GameSchema.h"
#include "simulation/schema/RuntimeConfig.h"
#include "simulation/schema/config/ConstructionConfig.h"
#include "simulation/schema/config/GameDataConfig.h"
#include "simulation/combat/skills/SkillDataConfig.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

namespace Players {
namespace {

using Sim::Fixed;
using Sim::FixedVector3;

constexpr int32_t TicksPerSecond = 60;
// A payment shows in the gold a tick or two after it is sent; decide on gold only after that.
constexpr int32_t PaymentSettleTicks = 3;
// Orders are reconsidered at most this often.
constexpr int32_t OrderIntervalTicks = 2 * TicksPerSecond;
// A damage skill is worth casting on at least this many enemies within its circle.
constexpr int MinSkillTargets = 5;
// An army buff is worth casting on at least this many troops.
constexpr int MinArmyForBuff = 4;
// The gold mine is worth its price once this many troops guard the base.
constexpr int MinGuardForMine = 6;
// ... and when it pays for itself within this many seconds.
constexpr int MinePaybackSeconds = 60;
// A moment between two casts, as a thumb moves from one button to the next.
constexpr int32_t SkillGapTicks = TicksPerSecond;

int32_t SecondsToTicks(Fixed seconds) {
  return static_cast<int32_t>((seconds * Fixed::FromInt(TicksPerSecond)).FloorToInt()) + 1;
}

int32_t Tick(const Sim::Frame& f) { return f.Number; }

template <class T>
const T* At(const std::vector<T>& list, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

const Sim::ConstructStat* BuildStat(Sim::Frame& f, const Sim::TroopStatsDataConfig& troop) {
  const auto* stats = f.FindAsset<Sim::ConstructStatDataConfig>(Sim::MatchConfig(f).ConstructStat.Id);
  return stats ? At(stats->ConstructStats, static_cast<int64_t>(troop.clan)) : nullptr;
}

// Population is per unit; a purchase brings Amount units.
int PurchasePopulation(const Sim::TroopStatsDataConfig& troop) { return troop.Population * troop.Amount; }

// The point with the most enemies within `radius`, and how many there are.
std::pair<FixedVector3, int> ThickestCrowd(const std::vector<FixedVector3>& enemies, Fixed radius) {
  std::pair<FixedVector3, int> best{{}, 0};
  for (const FixedVector3& centre : enemies) {
    int count = 0;
    for (const FixedVector3& other : enemies)
      if (FixedVector3::WithinDistance(centre, other, radius)) ++count;
    if (count > best.second) best = {centre, count};
  }
  return best;
}

}  // namespace

BotBrain::BotBrain(Loadout loadout) : loadout_(std::move(loadout)) {
  for (const SelectedSkill& skill : loadout_.Skills) skills_.push_back({skill, 0});
}

void BotBrain::OnTick(Sim::Frame& f, BotHands& hands) {
  if (Sim::GlobalGameController(f).GameState != Sim::GameState::PLAY) return;
  if (FinishTimedActions(f, hands)) return;
  const Battlefield& view = lookout_.Look(f);
  if (CastSkill(f, hands, view)) return;
  if (GiveOrder(f, hands, view)) return;
  if (PlaceFlag(f, hands, view)) return;
  if (!GoldSettled(f)) return;
  if (Build(f, hands, view)) return;
  // While the next mine level is due, the gold waits for it.
  if (const std::optional<int32_t> price = GoldMinePrice(f, view)) {
    UpgradeGoldMine(f, hands, *price);
    return;
  }
  BuyTroops(f, hands, view);
}

bool BotBrain::FinishTimedActions(Sim::Frame& f, BotHands& hands) {
  for (auto it = builds_.begin(); it != builds_.end(); ++it) {
    if (it->DueTick > Tick(f)) continue;
    const bool acted = hands.FinishBuild(it->Site, *it->Troop);
    builds_.erase(it);
    return acted;
  }
  for (auto it = purchases_.begin(); it != purchases_.end(); ++it) {
    if (it->DueTick > Tick(f)) continue;
    const bool acted = hands.FinishPurchase(it->Construction, *it->Troop);
    purchases_.erase(it);
    return acted;
  }
  return false;
}

bool BotBrain::Build(Sim::Frame& f, BotHands& hands, const Battlefield& view) {
  if (loadout_.Deck.empty()) return false;
  const int32_t gold = Sim::GlobalGameController(f).CurrentGold;
  for (int site = 0; site < static_cast<int>(loadout_.BuildSites.size()); ++site) {
    if (view.OnSite(site)) continue;
    if (std::any_of(builds_.begin(), builds_.end(), [&](const PendingBuild& b) { return b.Site == site; })) continue;
    // Sites take the deck's kinds in turn, so every kind fights.
    const DeckTroop& troop = loadout_.Deck[static_cast<size_t>(site) % loadout_.Deck.size()];
    const auto* config = f.FindAsset<Sim::TroopStatsDataConfig>(troop.Config);
    const Sim::ConstructStat* stat = config ? BuildStat(f, *config) : nullptr;
    if (!stat || gold < stat->CostBuild) return false;
    if (!hands.StartBuild(site, troop, stat->CostBuild)) return false;
    lastPaymentTick_ = Tick(f);
    builds_.push_back({site, Tick(f) + SecondsToTicks(stat->TimeBuild), &troop});
    return true;
  }
  return false;
}

bool BotBrain::UpgradeGoldMine(Sim::Frame& f, BotHands& hands, int32_t price) {
  const Sim::GameController& game = Sim::GlobalGameController(f);
  if (game.CurrentGold < price) return false;
  if (!hands.UpgradeGoldMine(price)) return false;
  Note(f, "gold mine to level %s", std::to_string(game.LevelGoldMine + 1).c_str());
  lastPaymentTick_ = Tick(f);
  return true;
}

std::optional<int32_t> BotBrain::GoldMinePrice(Sim::Frame& f, const Battlefield& view) const {
  const Sim::GameController& game = Sim::GlobalGameController(f);
  const auto* rules = f.FindAsset<Sim::GameDataConfig>(game.GameData.Id);
  if (!rules) return std::nullopt;
  const Sim::GoldConfig& gold = rules->GoldConfig;
  const int64_t next = int64_t{game.LevelGoldMine} + 1;
  const Sim::i32* price = At(gold.UpgradeCosts, next);
  const auto* triggers = At(gold.GoldTriggers, int64_t{game.LevelBase});
  if (!price || !triggers) return std::nullopt;
  // Gold a second now and after the upgrade, as the mine's panel shows it.
  const auto rate = [&](int64_t level) -> Fixed {
    const Sim::i32* amount = At(triggers->GoldTriggers, level);
    const Fixed* every = At(gold.TimeTriggers, level);
    return amount && every && *every > Fixed::Zero() ? Fixed::FromInt(*amount) / *every : Fixed::Zero();
  };
  const Fixed gain = rate(next) - rate(next - 1);
  // Once the sites stand and a first guard is out, the bot saves for a mine level that pays
  // for itself soon enough, unless the base is pressed.
  const bool sitesStand = view.Constructions.size() + builds_.size() >= loadout_.BuildSites.size();
  const bool guarded = static_cast<int>(view.OwnUnits.size()) >= MinGuardForMine;
  const bool paysBack = gain > Fixed::Zero() && Fixed::FromInt(*price) / gain <= Fixed::FromInt(MinePaybackSeconds);
  if (!sitesStand || !guarded || !paysBack || view.EnemiesNearBase > 0) return std::nullopt;
  return *price;
}

bool BotBrain::BuyTroops(Sim::Frame& f, BotHands& hands, const Battlefield& view) {
  const Sim::GameController& game = Sim::GlobalGameController(f);
  // The emptiest construction first.
  const OwnConstruction* emptiest = nullptr;
  int emptiestCount = 0;
  int queuedPopulation = 0;
  for (const PendingPurchase& p : purchases_)
    if (const auto* config = f.FindAsset<Sim::TroopStatsDataConfig>(p.Troop->Config))
      queuedPopulation += PurchasePopulation(*config);
  for (const OwnConstruction& c : view.Constructions) {
    const int count = c.Troops + Queued(c.Entity);
    if (count >= c.Cap || !TroopOf(c.TroopConfig)) continue;
    if (!emptiest || count < emptiestCount) emptiest = &c, emptiestCount = count;
  }
  if (!emptiest) return false;
  const DeckTroop* troop = TroopOf(emptiest->TroopConfig);
  const auto* config = f.FindAsset<Sim::TroopStatsDataConfig>(troop->Config);
  if (!config || game.CurrentGold < config->Cost) return false;
  if (game.TotalTroops + queuedPopulation + PurchasePopulation(*config) > game.MaxTroops) return false;
  if (!hands.StartPurchase(emptiest->Entity, *troop, config->Cost)) return false;
  lastPaymentTick_ = Tick(f);
  purchases_.push_back({emptiest->Entity, Tick(f) + SecondsToTicks(config->SpawnTime), troop});
  return true;
}

bool BotBrain::CastSkill(Sim::Frame& f, BotHands& hands, const Battlefield& view) {
  if (Tick(f) < nextCastTick_) return false;
  for (SkillState& state : skills_) {
    if (state.Skill.Charges <= 0 || state.ReadyTick > Tick(f)) continue;
    const auto* skill = f.FindAsset<Sim::SkillDataConfig>(state.Skill.Skill);
    if (!skill) continue;
    const std::optional<FixedVector3> target = SkillTarget(f, state.Skill, view);
    if (!target) continue;
    if (!hands.Cast(state.Skill, state.Skill.Aimed ? *target : FixedVector3{})) continue;
    Note(f, "cast %s", std::string(UltiNameText(state.Skill.Name)).c_str());
    --state.Skill.Charges;
    // The same skill again only once this cast has run out; another skill a moment later.
    state.ReadyTick = Tick(f) + std::max(SecondsToTicks(skill->ActivationTime), 5 * TicksPerSecond);
    nextCastTick_ = Tick(f) + SkillGapTicks;
    return true;
  }
  return false;
}

std::optional<FixedVector3> BotBrain::SkillTarget(Sim::Frame& f, const SelectedSkill& skill,
                                                  const Battlefield& view) const {
  const Sim::GameController& game = Sim::GlobalGameController(f);
  const int army = static_cast<int>(view.OwnUnits.size());
  const auto crowd = [&](int least) -> std::optional<FixedVector3> {
    const auto [centre, count] = ThickestCrowd(view.Threats, skill.Reach);
    if (count < least) return std::nullopt;
    return FixedVector3{centre.X, Fixed::Zero(), centre.Z};
  };
  switch (skill.Name) {
    case UltiName::FAST_WORK: {
      // Double gold while the sites go up and the squads fill, unless the gold would overflow.
      const bool building =
          view.Constructions.size() < loadout_.BuildSites.size() || game.TotalTroops * 2 < game.MaxTroops;
      if (building && game.CurrentGold * 2 < game.MaxGold) return FixedVector3{};
      return std::nullopt;
    }
    case UltiName::FAST_MOVE:
      // The march right after the attack order, while the army is on its way.
      if (order_ == static_cast<int>(Sim::SuperCommandType::Attack) && Tick(f) - lastOrderTick_ < 3 * TicksPerSecond &&
          army >= MinArmyForBuff)
        return FixedVector3{};
      return std::nullopt;
    case UltiName::ATTACK_POWER_UP:
      if (view.OwnUnitsFighting >= std::max(MinArmyForBuff, army * 2 / 5)) return FixedVector3{};
      return std::nullopt;
    case UltiName::THUNDER_STORM:
      return crowd(MinSkillTargets);
    case UltiName::HELL_FRAME: {
      // The flame rolls towards the enemy side: start it just in front of the crowd.
      std::optional<FixedVector3> at = crowd(MinSkillTargets);
      if (at) at->Z = at->Z - skill.Reach;
      return at;
    }
    case UltiName::EARTH_QUAKE: {
      // Crack the wall (or else the base) the army is storming, or stun a crowd.
      const std::optional<FixedVector3>& stormed = view.EnemyWall ? view.EnemyWall : view.EnemyBase;
      if (stormed) {
        int storming = 0;
        for (const FixedVector3& own : view.OwnUnitPositions)
          if (FixedVector3::WithinDistance(own, *stormed, skill.Reach)) ++storming;
        if (storming >= MinArmyForBuff) return FixedVector3{stormed->X, Fixed::Zero(), stormed->Z};
      }
      return crowd(MinSkillTargets + 2);
    }
  }
  return std::nullopt;
}

bool BotBrain::GiveOrder(Sim::Frame& f, BotHands& hands, const Battlefield& view) {
  if (Tick(f) - lastOrderTick_ < OrderIntervalTicks || view.Constructions.empty()) return false;
  const Sim::GameController& game = Sim::GlobalGameController(f);
  using Order = Sim::SuperCommandType;
  const int army = static_cast<int>(view.OwnUnits.size());
  const bool pressed = view.EnemiesNearBase >= std::max(3, army / 2);
  const bool strong = game.TotalTroops * 10 >= game.MaxTroops * 7 && army >= 6;
  const bool timeShort = game.MapMode == Sim::MapMode::Conquer && game.TimeMapMode < Fixed::FromInt(75);
  Order want;
  if (game.MapMode == Sim::MapMode::Defense)
    want = pressed ? Order::Defend : Order::None;
  else if (pressed && !timeShort)
    want = Order::Defend;
  else if (strong || timeShort || (order_ == static_cast<int>(Order::Attack) && army >= 3))
    want = Order::Attack;
  else
    want = Order::BackToConstruct;
  if (want == Order::None || static_cast<int>(want) == order_) return false;
  if (!hands.Order(want)) return false;
  Note(f, "order %s",
       want == Order::Attack   ? "attack"
       : want == Order::Defend ? "defend"
                               : "back to the constructions");
  order_ = static_cast<int>(want);
  lastOrderTick_ = Tick(f);
  return true;
}

bool BotBrain::PlaceFlag(Sim::Frame& f, BotHands& hands, const Battlefield& view) {
  if (order_ == static_cast<int>(Sim::SuperCommandType::Attack)) return false;
  // A new squad waits a little back towards the base, where the wall covers it.
  const FixedVector3 base = Sim::MatchConfig(f).HumanBasePos;
  for (const OwnConstruction& c : view.Constructions) {
    if (std::find(flagged_.begin(), flagged_.end(), c.Entity) != flagged_.end()) continue;
    const FixedVector3* site = At(loadout_.BuildSites, c.Site);
    if (!site) continue;
    const FixedVector3 back = *site + (base - *site) / Fixed::FromInt(4);
    if (!hands.MoveFlag(c.Entity, {back.X, Fixed::Zero(), back.Z})) return false;
    flagged_.push_back(c.Entity);
    return true;
  }
  return false;
}

void BotBrain::Note(const Sim::Frame& f, const char* format, const char* what) const {
  if (!Journal) return;
  std::fprintf(Journal, "  %6.1f s  ", static_cast<double>(f.Number) / TicksPerSecond);
  std::fprintf(Journal, format, what);
  std::fprintf(Journal, "\n");
}

bool BotBrain::GoldSettled(const Sim::Frame& f) const { return f.Number - lastPaymentTick_ >= PaymentSettleTicks; }

const DeckTroop* BotBrain::TroopOf(Sim::AssetId config) const {
  for (const DeckTroop& troop : loadout_.Deck)
    if (troop.Config == config) return &troop;
  return nullptr;
}

int BotBrain::Queued(Sim::EntityHandle construction) const {
  return static_cast<int>(std::count_if(purchases_.begin(), purchases_.end(),
                                        [&](const PendingPurchase& p) { return p.Construction == construction; }));
}

}  // namespace Players
