#pragma once

#include <string>

#include "simulation/schema/Enums.h"

// A troop or enemy kind's base stats, as the designers' stat sheets hold them.
struct TroopStatEntity {
  Sim::Clan Class = Sim::Clan::INFANTRY;
  Sim::Rarity Rarity = Sim::Rarity::COMMON;
  Sim::Race Race = Sim::Race::HUMAN;
  Sim::AttackType AttackType = Sim::AttackType::MELEE;
  std::string Name;
  float HP = 0;         // health at level 0
  float PercentHP = 0;  // health growth per level, share of HP
  int Cost = 0;         // gold per unit in battle
  float MoveSpeed = 0;
  float Damage = 0;         // damage at level 0
  float PercentDamage = 0;  // damage growth per level, share of Damage
  float AttackSpeed = 0;    // seconds per attack
  float AttackRange = 0;
  float DetectedRange = 0;
  float SpawnTime = 0;  // seconds per unit
  int Population = 0;
  float TempSpeed = 0;  // attack-speed figure of the attack-speed bar
  float PercentDieCost = 0;
  uint8_t Amount = 1;  // units per purchase
};
