/*
 * Checks loaded tables for sizes, ranges and ordering, and throws TableRuleError at the first
 * breach with the row it was met in. The tables are only read, so a check that returns normally
 * means its rules held. Upgrades and TroopNames measure their tables against the core constants.
 * Levels indexes the map lists directly, so Maps must have passed on the same MapConfig first.
 */
#include "content/loader/tables/TableChecks.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

[[noreturn]] void Broken(int row, const std::string& reason) { throw TableRuleError(row, reason); }

// Both ends are allowed. Callers pass size - 1 as hi for an index, so three maps give 0..2, and an
// empty list gives -1, which refuses every index from 0 up.
void InRange(int row, const char* what, int value, int lo, int hi) {
  if (value < lo || value > hi)
    Broken(row, std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lo) + ".." +
                    std::to_string(hi));
}

// level is where a step starts, while MaxLevelGetStar holds the level it reaches, hence the + 1:
// with 10 in the list, the step from level 9 is the star step.
bool IsStarStep(const CoreGameConfig& c, int level) {
  return std::find(c.MaxLevelGetStar.begin(), c.MaxLevelGetStar.end(), level + 1) != c.MaxLevelGetStar.end();
}

// Weights pair with their kinds by position, so the count is settled before the sum. 50, 30 and 20
// pass for three kinds; an empty list fails even for zero kinds, as its sum is 0.
void Weights(int row, const char* what, const std::vector<int>& weights, size_t count) {
  if (weights.size() != count)
    Broken(row, std::string(what) + " has " + std::to_string(weights.size()) + " weights for " + std::to_string(count) +
                    " kinds");
  const int sum = std::accumulate(weights.begin(), weights.end(), 0);
  if (sum != 100) Broken(row, std::string(what) + " adds up to " + std::to_string(sum) + ", not 100");
}

}  // namespace

namespace TableChecks {

void CoreGame(const CoreGameConfig& c) {
  if (static_cast<int>(c.MaxLevelGetStar.size()) != c.MaxStar)
    Broken(-1, "MaxLevelGetStar needs one level per star (" + std::to_string(c.MaxStar) + ")");
  for (size_t s = 0; s < c.MaxLevelGetStar.size(); ++s) {
    // Steps reach levels 1 to MaxLevelTroop, so a star level outside that range would match no
    // step in Upgrades.
    InRange(-1, "MaxLevelGetStar level", c.MaxLevelGetStar[s], 1, c.MaxLevelTroop);
    // Equal neighbours fail too: 10, 10 would put two stars on one step.
    if (s > 0 && c.MaxLevelGetStar[s] <= c.MaxLevelGetStar[s - 1]) Broken(-1, "MaxLevelGetStar must ascend");
  }
  if (!(c.StandardSpeed > 0)) Broken(-1, "StandardSpeed divides the range bonus and must be above 0");
  InRange(-1, "AmountTroop", c.AmountTroop, 1, 5);
}

void Upgrades(const TroopUpgradeDriven& t, const CoreGameConfig& c) {
  if (static_cast<int>(t.StatUpgrades.size()) != c.AmountTroop)
    Broken(-1, "needs costs for " + std::to_string(c.AmountTroop) + " troop kinds, has " +
                   std::to_string(t.StatUpgrades.size()));
  for (size_t k = 0; k < t.StatUpgrades.size(); ++k) {
    const StatUpgrade& u = t.StatUpgrades[k];
    const std::string kind = "troop kind " + std::to_string(k);
    // Both lists get the length MaxLevelTroop here, which keeps the indexing in the loop below
    // within bounds.
    if (static_cast<int>(u.CoinUpgrade.size()) != c.MaxLevelTroop || u.GemUpgrade.size() != u.CoinUpgrade.size())
      Broken(-1, kind + " needs one coin and one gem cost for each of the " + std::to_string(c.MaxLevelTroop) +
                     " level steps");
    for (int level = 0; level < c.MaxLevelTroop; ++level) {
      const int row = level + 1;
      if (u.CoinUpgrade[static_cast<size_t>(level)] <= 0)
        Broken(row, kind + ": the step from level " + std::to_string(level) + " costs no coins");
      const bool gems = u.GemUpgrade[static_cast<size_t>(level)] > 0;
      // The rule holds both ways: a star step without a gem cost fails, and so does an ordinary
      // step with one.
      if (gems != IsStarStep(c, level))
        Broken(row, kind + ": the step from level " + std::to_string(level) +
                        (gems ? " is no star step but costs gems" : " is a star step but costs no gems"));
    }
  }
}

// Name is tested first because the later messages start with it.
void StatEntity(int row, const TroopStatEntity& e) {
  if (e.Name.empty()) Broken(row, "Name is empty");
  // Written as "not above 0" so that a NaN, for which every such comparison is false, is refused
  // along with 0 and negatives.
  if (!(e.HP > 0)) Broken(row, e.Name + ": HP must be above 0");
  if (!(e.AttackSpeed > 0)) Broken(row, e.Name + ": AttackSpeed divides the damage per second and must be above 0");
  if (!(e.TempSpeed > 0)) Broken(row, e.Name + ": TempSpeed must be above 0");
  // Zero is allowed for these, unlike the three stats above.
  if (e.Damage < 0 || e.PercentHP < 0 || e.PercentDamage < 0 || e.MoveSpeed < 0 || e.AttackRange < 0 ||
      e.DetectedRange < 0 || e.SpawnTime < 0 || e.Cost < 0 || e.Population < 0 || e.PercentDieCost < 0)
    Broken(row, e.Name + ": stats must not be negative");
  // Amount is an unsigned byte, so 0 is the one value this refuses.
  if (e.Amount < 1) Broken(row, e.Name + ": Amount must be 1 or more");
}

void TroopNames(const TroopNameConfig& t, const CoreGameConfig& c) {
  if (static_cast<int>(t.TroopInfos.size()) != c.AmountTroop)
    Broken(-1, "needs " + std::to_string(c.AmountTroop) + " troop kinds, has " + std::to_string(t.TroopInfos.size()));
  for (size_t k = 0; k < t.TroopInfos.size(); ++k) {
    const TroopMenuInfo& info = t.TroopInfos[k];
    // Star 0 has an entry of its own, hence the + 1: a MaxStar of 5 needs six entries.
    if (static_cast<int>(info.TroopPassives.size()) != c.MaxStar + 1)
      Broken(static_cast<int>(k), "needs display data for each star 0.." + std::to_string(c.MaxStar));
    StatEntity(static_cast<int>(k), info.TroopStatEntity);
    // Ties the order of the rows to the numeric values of Sim::Clan, so moving a row or
    // renumbering the enum breaks this check.
    if (static_cast<size_t>(info.TroopStatEntity.Class) != k)
      Broken(static_cast<int>(k), info.TroopStatEntity.Name + ": a troop kind's clan is its index");
    for (size_t s = 0; s < info.TroopPassives.size(); ++s) {
      // TroopLook knows neither kind nor star and throws with row -1. The error is thrown again
      // with the kind as row and the star in front, as in "star 2: SizeShop must be above 0".
      try {
        TroopLook(info.TroopPassives[s]);
      } catch (const TableRuleError& e) {
        Broken(static_cast<int>(k), "star " + std::to_string(s) + ": " + e.what());
      }
    }
  }
}

// SizeMenu, SizeShop and SizeConfirm start at 0, 0, so one left unset is caught here; SizeScale
// starts at 1, 1 and passes unless it is overwritten.
void TroopLook(const TroopPassive& p) {
  const std::pair<const char*, MenuVector> sizes[] = {
      {"SizeMenu", p.SizeMenu}, {"SizeScale", p.SizeScale}, {"SizeShop", p.SizeShop}, {"SizeConfirm", p.SizeConfirm}};
  for (const auto& [name, size] : sizes)
    if (!(size.x > 0) || !(size.y > 0)) Broken(-1, std::string(name) + " must be above 0");
}

void StatLimits(const MaxStatConfig& m) {
  if (m.StatLimit.empty()) Broken(-1, "needs at least one row");
  for (size_t r = 0; r < m.StatLimit.size(); ++r)
    for (int s = 0; s < 5; ++s) {
      const float v = m.StatLimit[r].Stats[static_cast<size_t>(s)];
      if (!(v > 0))
        Broken(static_cast<int>(r), "stat " + std::to_string(s) + ": a limit divides its bar and must be above 0");
      // Each stat is compared with the same stat one row up, and a tie fails: 100, 200, 200 breaks
      // at row 2.
      if (r > 0 && !(v > m.StatLimit[r - 1].Stats[static_cast<size_t>(s)]))
        Broken(static_cast<int>(r), "stat " + std::to_string(s) + ": limits must ascend from row to row");
    }
}

void Maps(const MapConfig& m) {
  if (m.Maps.empty()) Broken(-1, "needs at least one map");
  for (size_t i = 0; i < m.Maps.size(); ++i) {
    const Map& map = m.Maps[i];
    const size_t n = map.map.size();
    if (n == 0) Broken(static_cast<int>(i), "needs at least one variant");
    // The variant number indexes all five lists, so they must be equally long before the loop
    // below reads Deploys and BuildSites.
    if (map.Grid.size() != n || map.MapSpawn.size() != n || map.Deploys.size() != n || map.BuildSites.size() != n)
      Broken(static_cast<int>(i), "map, Grid, MapSpawn, Deploys and BuildSites need one entry per variant");
    // Refusing a variant without build sites also keeps the Slots range in Levels from being
    // empty. The message counts variants from 1, the index from 0.
    for (size_t v = 0; v < n; ++v)
      if (map.BuildSites[v].empty() || map.BuildSites[v].size() != map.Deploys[v].Deploys.size())
        Broken(static_cast<int>(i),
               "variant " + std::to_string(v + 1) + " needs a deploy config for each of its build sites");
    if (map.Phase.empty()) Broken(static_cast<int>(i), "has no wave table");
  }
}

void Levels(const MapModeDriven& levels, const MapConfig& maps, const TroopIngameConfig& troops) {
  if (static_cast<int>(levels.MapModes.size()) != MapModeDriven::CampaignLevels)
    Broken(-1, "needs " + std::to_string(MapModeDriven::CampaignLevels) + " levels, has " +
                   std::to_string(levels.MapModes.size()));
  for (size_t i = 0; i < levels.MapModes.size(); ++i) {
    const int row = static_cast<int>(i);
    const MapModeEntity& l = levels.MapModes[i];
    // The order matters: Map must be known to be valid before it picks the variant list for
    // IndexMap, and both before they pick the build sites that limit Slots.
    InRange(row, "Map", l.Map, 0, static_cast<int>(maps.Maps.size()) - 1);
    InRange(row, "IndexMap", l.IndexMap, 0, static_cast<int>(maps.Maps[static_cast<size_t>(l.Map)].map.size()) - 1);
    // -1 is accepted although it is no row of BossConfigs; with an empty list it is the only value
    // that passes.
    InRange(row, "Boss", l.Boss, -1, static_cast<int>(troops.BossConfigs.size()) - 1);
    InRange(row, "Stamina", l.Stamina, 0, 100);
    InRange(row, "GoldInitiate", l.GoldInitiate, 0, 1000000);
    // A level may open at most as many slots as its variant has build sites: four sites allow
    // 1..4.
    InRange(row, "Slots", l.Slots, 1,
            static_cast<int>(maps.Maps[static_cast<size_t>(l.Map)].BuildSites[static_cast<size_t>(l.IndexMap)].size()));
    if (l.Win < 0 || l.Lose < 0 || l.Gem < 0) Broken(row, "rewards must not be negative");
  }
}

void Skills(const SkillConfig& s) {
  if (s.Skills.size() != 6) Broken(-1, "needs the six player skills");
  // Each row is compared with the earlier ones, so the later duplicate is reported. With six
  // entries and six UltiName values, no repeats means that every skill has its entry.
  for (size_t i = 0; i < s.Skills.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (s.Skills[i].NameSkill == s.Skills[j].NameSkill) Broken(static_cast<int>(i), "names a skill twice");
  if (s.RateRandomSkill.empty()) Broken(-1, "needs at least one weight row");
  for (size_t r = 0; r < s.RateRandomSkill.size(); ++r) {
    Weights(static_cast<int>(r), "RateRandomSkillType", s.RateRandomSkill[r].RateRandomSkillType, s.RateRDType.size());
    Weights(static_cast<int>(r), "RateRandomSkillRarity", s.RateRandomSkill[r].RateRandomSkillRarity,
            s.RateRDRarity.size());
  }
}

void Fountains(const FountainDriven& f) {
  // Must come before back(), which is undefined on an empty list.
  if (f.Fountains.empty()) Broken(-1, "needs at least one base level");
  const FountainEntity& last = f.Fountains.back();
  // Only the last level serves as the divisor, so earlier levels may have a BaseHP of 0.
  if (!(last.BaseHP > 0) || !(last.BaseDamage > 0))
    Broken(static_cast<int>(f.Fountains.size()) - 1,
           "the last level's BaseHP and BaseDamage divide the base bars and must be above 0");
  for (size_t r = 0; r < f.Fountains.size(); ++r)
    if (f.Fountains[r].Cost < 0 || f.Fountains[r].BaseHP < 0 || f.Fountains[r].WallHP < 0)
      Broken(static_cast<int>(r), "costs and health must not be negative");
}

}  // namespace TableChecks
