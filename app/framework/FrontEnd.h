#pragma once

// Registers the front end's content (manifest, templates, scenes) with the asset system.
void RegisterFrontEnd();
// Registers, then starts the first scene. Called once the engine's window is open.
void StartFrontEnd();
