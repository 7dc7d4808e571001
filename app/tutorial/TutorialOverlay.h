#pragma once

#include "app/framework/TutorialBattle.h"

class TutorialControllerInGame;

// The first battle's overlay over the battle scene (under its popups): the black mist, the
// speech bubbles, the tap-to-continue layer, the tapping and dragging hands, the target ring,
// the spotlights on the HUD's buttons and the mission line; with its controller.
TutorialControllerInGame& CreateTutorialOverlay(Engine::World& world, TutorialBattle& battle);
