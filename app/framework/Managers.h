#pragma once

// The managers object: GameManager and the save stores (and the service
// managers), instantiated once by the loading scene and kept for the run.
inline constexpr const char* kManagersAddress = "prefabs/Managers";

void RegisterManagers();
