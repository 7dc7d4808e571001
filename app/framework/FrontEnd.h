#pragma once

// Registers the front end's scenes and templates with the asset system and
// starts the first scene. Called once the engine's window is open.
void StartFrontEnd();
