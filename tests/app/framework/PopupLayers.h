/*
 * Builds the canvas tree that popup managers need and hands back pointers into it. The objects are
 * created in the caller's World, so the pointers are good only while that World keeps them. Attach
 * fills three fields of a manager and leaves the blocker for the caller to wire.
 */
#pragma once

#include "platform/engine/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UiBuilder.h"
#include "platform/pool/ObjectPool.h"

// A canvas with both layers' pools, the black panel and the loading blocker.
struct PopupLayers {
  Pool::ObjectPool* middle;
  Pool::ObjectPool* pu;
  Engine::CanvasGroup* black;
  Engine::GameObject* block;
};

inline PopupLayers BuildLayers(Engine::World& world) {
  Engine::GameObject& canvas = world.CreateObject("Canvas");
  Engine::CreateCanvas(canvas, {1920, 1080}, 0, 10);
  // Value initialisation keeps every pointer null until its object exists.
  PopupLayers l{};
  Engine::GameObject& middle = Engine::CreateUi(canvas, "Middle", Engine::UiBox::Fill());
  l.middle = &middle.AddComponent<Pool::ObjectPool>();
  Engine::GameObject& pu = Engine::CreateUi(canvas, "PU", Engine::UiBox::Fill());
  l.pu = &pu.AddComponent<Pool::ObjectPool>();
  // The panel is a child of Middle, beside the popups which that pool parents to itself.
  Engine::GameObject& black = Engine::CreateUi(middle, "Black", Engine::UiBox::Fill());
  l.black = &black.AddComponent<Engine::CanvasGroup>();
  l.black->alpha = 0;
  l.black->blocksRaycasts = false;
  l.block = &Engine::CreateUi(canvas, "Block", Engine::UiBox::Fill());
  l.block->SetActive(false);
  return l;
}

// Gives a popup manager (the menu's or the battle's) these layers.
template <class Manager>
void Attach(Manager& manager, const PopupLayers& layers) {
  manager.MiddlePool = layers.middle;
  manager.PuPool = layers.pu;
  manager.BlackPanel = layers.black;
}
