#pragma once
// What the player brings into a battle and knows about its map, as the front end knows it:
// the deck (troop configs with the profile's level and star), the selected player skills
// with their charges, and the map's build sites.
#include <cstdint>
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
};

struct SelectedSkill {
  Sim::AssetId Skill;  // the simulation skill cast by the skill command
  int Charges = 0;
  bool Aimed = false;  // a drag skill is aimed at a point; a press skill is cast at the origin
};

struct Loadout {
  std::vector<DeckTroop> Deck;
  std::vector<SelectedSkill> Skills;
  std::vector<Sim::FixedVector3> BuildSites;  // site i is ConstructorID i
  int LevelBase = 0;
};

// The loadout of a steady player arriving at campaign level `level`: every troop kind the
// campaign has unlocked by then, trained to the level such a player has reached, the strongest
// unlocked skills with a few charges each, and the base upgraded along the way.
Loadout SteadyLoadout(const Content::LoadedContent& content, const MenuTables& tables, int level);

}  // namespace Players
