#pragma once
// What the player brings into a battle and knows about its map, as the front end knows it:
// the deck (troop configs with the profile's level and star), the selected player skills
// with their charges, and the map's build sites.
#include <cstdint>
#include <string>
#include <vector>

#include "content/loader/ContentLoader.h"
#include "content/loader/tables/MenuTables.h"
#include "platform/sim/AssetId.h"
#include "platform/sim/FixedVector.h"

namespace Players {

struct DeckTroop {
  Sim::AssetId Config;  // the troop's TroopStatsDataConfig
  uint8_t Level = 0;
  uint8_t Star = 0;
  std::string Key;  // the kind's key in the troop sheet ("sword")
};

struct SelectedSkill {
  Sim::AssetId Skill;  // the simulation skill cast by the skill command
  UltiName Name = UltiName::ATTACK_POWER_UP;
  int Charges = 0;
  bool Aimed = false;  // a drag skill is aimed at a point; a press skill is cast at the origin
  Sim::Fixed Reach;    // the targeting circle the skill button shows
};

struct Loadout {
  std::vector<DeckTroop> Deck;
  std::vector<SelectedSkill> Skills;
  std::vector<Sim::FixedVector3> BuildSites;  // site i is ConstructorID i
  int LevelBase = 0;
};

// The loadout of a steady player arriving at campaign level `level`: every troop kind the
// campaign has unlocked by then, trained to the level such a player has reached, the unlocked
// skills that fit the level best with a few charges each, and the base upgraded along the way.
// `without` lists troop keys and skill names the player is taken not to have: the deck and the
// skill slots are chosen as if they were not unlocked.
Loadout SteadyLoadout(const Content::LoadedContent& content, const MenuTables& tables, int level,
                      const std::vector<std::string>& without = {});

// Throws std::invalid_argument naming the first key that is neither a troop kind nor a skill.
void CheckLoadoutKeys(const MenuTables& tables, const std::vector<std::string>& keys);

// The kind's key of a troop config address ("battle/campaign/troops/sword" -> "sword").
std::string TroopKey(const std::string& address);

// "sword,ranger skills FAST_WORK,THUNDER_STORM".
std::string Describe(const Loadout& loadout);

}  // namespace Players
