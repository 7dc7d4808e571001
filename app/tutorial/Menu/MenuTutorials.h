#pragma once

#include <string>
#include <vector>

#include "app/tutorial/Menu/MenuTutorialStart.h"

// The menu tutorials as authored in tutorial/MenuTutorials.json (content/README.md).
struct MenuTutorials {
  MenuTutorialCoins Coins;
  std::vector<TutorialMenuControllerByLevel> Tutorials;

  // Throws ScriptError naming the file, the tutorial, the step and the field at fault.
  static MenuTutorials Parse(const std::string& text, const std::string& where);
  static MenuTutorials Load(const std::string& path);
};
