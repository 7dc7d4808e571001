/*
 * Makes a named object in the world and turns it into a canvas laid out for 1280 by 720.
 */
#include "app/tutorial/GuideCanvas.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiBuilder.h"

Engine::GameObject& CreateGuideCanvas(Engine::World& world, const std::string& name, int sortingOrder) {
  return Engine::CreateCanvas(world.CreateObject(name), {1280, 720}, 0.5f, sortingOrder);
}
