#pragma once

#include <functional>

#include "platform/engine/SceneObject.h"

// The managers object: GameManager and the save stores (and the service
// managers), instantiated once by the loading scene and kept for the run.
inline constexpr const char* kManagersAddress = "prefabs/Managers";

// Adds a layer's own managers to the managers object, after the framework's; the layers above
// the framework (the services) call it before the front end starts.
using ManagersSetup = std::function<void(Engine::GameObject& root)>;
void AddToManagers(ManagersSetup setup);

void RegisterManagers();
