#pragma once

#include "platform/engine/World.h"

// The objectives panel on the left of the field, under the gold, with its quest button.
void CreateQuestPanel(Engine::GameObject& canvas);
void RegisterQuestTemplates();
