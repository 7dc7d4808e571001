/*
 * Shows timed bars over world points and reuses them. ActiveProgressBuildConstruct takes a bar
 * from the pool or makes one, lists it and starts its DoFill; when the tween completes, the bar
 * hands itself back through Finished and then runs its callback. Between the two, DoLateUpdate
 * moves the listed bars with the static Camera, and without one they stay put.
 */
#include "app/battle/Sites/ProgressBuildConstrucManager.h"

#include <algorithm>

#include "app/battle/Sites/ScreenPlacement.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

ProgressBuildConstructGui& ProgressBuildConstructGui::Create(GameObject& parent) {
  GameObject& root = CreateUi(parent, "ProgressBar", UiBox::At({0, 0}, Size));
  auto& bar = root.AddComponent<ProgressBuildConstructGui>();
  bar.cacheTransform = root.GetComponent<RectTransform>();
  auto& frame = AddImage(root, LayoutSprite("art/ui/progress-frame.png"));
  frame.type = Image::Type::Sliced;
  frame.raycastTarget = false;
  GameObject& fill = CreateUi(root, "Fill", UiBox{{0, 0}, {1, 1}, {-14, -14}, {0, 0}, {0.5f, 0.5f}});
  bar.ProgressFill = &AddImage(fill, LayoutSprite("art/ui/progress-fill-gold.png"));
  bar.ProgressFill->type = Image::Type::Filled;
  bar.ProgressFill->fillMethod = Image::FillMethod::Horizontal;
  bar.ProgressFill->raycastTarget = false;
  GameObject& hammer = CreateUi(root, "Hammer", UiBox::At({0, 0.5f}, {44, 44}, {-6, 2}));
  AddImage(hammer, LayoutSprite("art/sites/hammer.png")).raycastTarget = false;
  root.SetActive(false);
  return bar;
}

// The member hides the engine's function of the same name, so the tween call inside has to be
// qualified.
void ProgressBuildConstructGui::DoFill(Vector3 ConstructPos, float duration, std::function<void()> callback) {
  Constructpos = ConstructPos;
  isActive = true;
  // A bar from the pool is still full from its last run.
  ProgressFill->fillAmount = 0;
  DoLateUpdate();
  // Linear: the bar reads as the time left.
  Engine::DoFill(*ProgressFill, 1, duration)
      .SetEase(Tween::Ease::Linear)
      .OnComplete([this, callback = std::move(callback)] {
        // The flag is cleared and the bar given back before the callback, since the callback may
        // start another bar and get this very one; clearing the flag afterwards would stop the new
        // run from following its point.
        isActive = false;
        if (Manager) Manager->Finished(*this);
        if (callback) callback();
      });
}

void ProgressBuildConstructGui::DoLateUpdate() {
  const Camera* camera = ProgressBuildConstrucManager::Camera.Get();
  if (!camera) return;
  cacheTransform->SetAnchoredPosition(CanvasPointOver(*camera, *cacheTransform, Constructpos, Lift, Drop));
}

ProgressBuildConstrucManager& ProgressBuildConstrucManager::Create(GameObject& canvas) {
  GameObject& root = CreateUi(canvas, "ProgressBars", UiBox::Fill());
  return root.AddComponent<ProgressBuildConstrucManager>();
}

void ProgressBuildConstrucManager::ActiveProgressBuildConstruct(Vector3 ConstructPos, float duration,
                                                                std::function<void()> callback) {
  ProgressBuildConstructGui* bar = nullptr;
  // A bar is made only when none is free, so there are as many as ever ran at once: two
  // overlapping bars and a third started after one has ended need two.
  if (free_.empty()) {
    bar = &ProgressBuildConstructGui::Create(Object());
  } else {
    bar = free_.back();
    free_.pop_back();
  }
  bar->Manager = this;
  bar->Object().SetActive(true);
  ProgressesBuildConstruct.push_back(bar);
  // The count must be set after each change of the list, because DoLateUpdate loops by it and not
  // by the list's size.
  countProgressBuildConstruct = static_cast<int>(ProgressesBuildConstruct.size());
  bar->DoFill(ConstructPos, duration, std::move(callback));
}

void ProgressBuildConstrucManager::Finished(ProgressBuildConstructGui& bar) {
  bar.Object().SetActive(false);
  // Closes the gap without reordering, so the remaining bars stay in start order. A bar is in the
  // list or in the pool, not in both.
  ProgressesBuildConstruct.erase(std::remove(ProgressesBuildConstruct.begin(), ProgressesBuildConstruct.end(), &bar),
                                 ProgressesBuildConstruct.end());
  countProgressBuildConstruct = static_cast<int>(ProgressesBuildConstruct.size());
  free_.push_back(&bar);
}

void ProgressBuildConstrucManager::DoLateUpdate() {
  for (int i = 0; i < countProgressBuildConstruct; ++i)
    if (ProgressesBuildConstruct[static_cast<std::size_t>(i)]->isActive)
      ProgressesBuildConstruct[static_cast<std::size_t>(i)]->DoLateUpdate();
}
