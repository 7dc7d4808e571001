/*
 * Keeps its object across scene changes and sets the vsync count from system memory: 3571 gives 2,
 * 3572 gives 1.
 */
#include "app/framework/ScreenAdaptation/GraphicsManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

void GraphicsManager::OnFirstFrame() {
  Engine::World::Current().KeepAcrossScenes(Object());
  Engine::Screen::SetVSyncCount(Engine::Application::SystemMemorySize() < 3572 ? 2 : 1);
}
