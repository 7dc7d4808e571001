#pragma once

// The menu scene (the scene table's SCENE_MENU) and its popups: the top resource bar, the main
// menu and the campaign map. Registered after the front end's stand-ins, in their place.
void RegisterMenuScene();
