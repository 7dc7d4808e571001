#pragma once

#include <functional>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"

// A click listener that leaves its button when it is dropped, so that a guide gone away is
// never called by a later click.
class ClickListener {
 public:
  ClickListener() = default;
  ClickListener(Engine::Button& button, std::function<void()> onClick);
  ~ClickListener();
  ClickListener(const ClickListener&) = delete;
  ClickListener& operator=(const ClickListener&) = delete;
  ClickListener(ClickListener&& other) noexcept;
  ClickListener& operator=(ClickListener&& other) noexcept;

  void Remove();

 private:
  Engine::Ref<Engine::Button> button_;
  int id_ = 0;
};
