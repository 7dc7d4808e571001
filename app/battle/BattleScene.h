#pragma once

// The battle scene (the scene table's SCENE_GAME): the camera, the entity views and the
// controller, which sets up the current campaign level's battle on the scene's first frame.
// Registered after the front end's stand-ins, in their place.
void RegisterBattleScene();
