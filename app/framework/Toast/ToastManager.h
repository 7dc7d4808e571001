#pragma once

#include <string>

#include "app/framework/ResourceManagement/AssetAddress.h"
#include "app/framework/Singleton.h"
#include "platform/pool/ObjectPool.h"
#include "platform/tasks/Task.h"

// Short one-line messages ("Loading Ads Failed!") that slide up and fade; several may be on
// screen at once, each on its own pooled copy of the toast template. The battle and the menu
// each lay a toast line on their canvas.
class ToastManager : public Singleton<ToastManager> {
 public:
  static constexpr const char* kToastAddress = "battle/ui/Toast";

  Pool::ObjectPool* PoolToast = nullptr;
  AssetAddress ToastItem{kToastAddress};

  Tasks::Task<> PushMesseage(std::string message);
};

// The toast template (a dark plate with one line of text).
void RegisterToastTemplate();
// The toast line low in the middle of a canvas, with its manager and pool.
ToastManager& CreateToastLine(Engine::GameObject& canvas);
