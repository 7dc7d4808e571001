#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "app/tutorial/AuthoredFields.h"
#include "app/tutorial/TutorialStep.h"

// The first battle as authored in tutorial/FirstBattle.json: its steps in order, the scene's
// marks they point at and the ally spawner's settings.
struct FirstBattleScript {
  struct AllySpawner {
    std::vector<Engine::Vector3> SpawPos;
    std::string troopPrototype, heathConfig, statConfig;  // content addresses
  };

  std::string Match;
  std::map<std::string, Engine::Vector3> Marks;
  std::map<std::string, std::array<Engine::Vector2, 2>> ScreenMarks;  // drags on the interface
  AllySpawner AutoSpawn;
  std::vector<TutorialStep> Tutorials;

  // Throws ScriptError naming the file, the step and the field at fault.
  static FirstBattleScript Parse(const std::string& text, const std::string& where);
  static FirstBattleScript Load(const std::string& path);
};
