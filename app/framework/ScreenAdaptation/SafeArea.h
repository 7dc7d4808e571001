#pragma once

#include <functional>
#include <vector>

#include "app/framework/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

// Sets a panel's anchors to a screen rectangle (pixels), so the panel covers exactly it.
void FitToScreenRect(Engine::RectTransform& panel, Engine::Rect area);

// Keeps its panels inside the safe area's horizontal extent (full height);
// refits whenever the safe area changes and tells its listeners.
class ScaleCanvasNotch : public Engine::Component {
 public:
  std::vector<Engine::RectTransform*> parentPanel;
  bool screenCheck = false;
  Engine::Rect lastSafeArea{0, 0, 0, 0};
  std::vector<std::function<void(Engine::Rect)>> OnChangedNotchRect;

 protected:
  void OnUpdate() override;
};

// Fits every registered panel to the safe area (both axes, height only or
// width only by its flags), again whenever its own rectangle changes size.
class ScaleCanvasNotchManager : public Singleton<ScaleCanvasNotchManager> {
 public:
  bool isWidthControl = false;
  bool isHeightControl = false;
  std::vector<Engine::Ref<Engine::RectTransform>> parentPanel;

  void AddRect(Engine::RectTransform& inRect);
  Engine::Rect Area() const;

 protected:
  void OnUpdate() override;

 private:
  Engine::Vector2 lastSize_{-1, -1};
};

// Registers its rectangle with the manager at its first frame.
class ScaleCanvasNotchElem : public Engine::Component {
 public:
  Engine::RectTransform* rectParent = nullptr;

 protected:
  void OnFirstFrame() override;
};
