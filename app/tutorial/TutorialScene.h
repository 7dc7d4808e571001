#pragma once

// The scripted first battle: hands the battle folder what it adds to the battle scene it builds
// for the first start (the overlay and its controller running tutorial/FirstBattle.json).
void RegisterTutorialScene();
