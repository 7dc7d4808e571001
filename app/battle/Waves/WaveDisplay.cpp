/*
 * Builds the wave part of the battle screen as two separate trees under the given canvas, one for
 * the coming wave and one for the new-enemy button. Each component is added first and then handed
 * plain pointers to the parts created around it, so those parts must live as long as the component
 * does. Building the trees, registering the templates and naming the popup's row are separate
 * calls.
 */
#include "app/battle/Waves/WaveDisplay.h"

#include "app/battle/Toasts/NoticeStyle.h"
#include "app/battle/Waves/EnemyNextWaveContainGUI.h"
#include "app/battle/Waves/NewEnemyGui.h"
#include "app/battle/Waves/NewEnemyPopup.h"
#include "app/battle/Waves/NextWaveGUI.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/ui/Button.h"

using namespace Engine;

namespace {

void CreateNextWave(GameObject& canvas) {
  GameObject& root = CreateUi(canvas, "NextWave", UiBox::At({0.5f, 1}, {520, 130}, {0, -66}));
  auto& wave = root.AddComponent<NextWaveGUI>();
  wave.Canvas = &root.AddComponent<CanvasGroup>();
  // Touches on the preview pass through to what lies beneath it.
  wave.Canvas->blocksRaycasts = false;
  GameObject& plate = CreateUi(root, "Plate", UiBox::At({0.5f, 1}, {240, 42}, {0, -20}));
  AddImage(plate, LayoutSprite("art/ui/panel-inner.png"), Color(1, 1, 1, 0.85f)).raycastTarget = false;
  wave.TextContain =
      &NoticeStyle::OutlinedText(root, "Countdown", UiBox::At({0.5f, 1}, {240, 42}, {0, -20}), "下一波", 26);
  GameObject& entries = CreateUi(root, "Entries", UiBox::At({0.5f, 1}, {0, 70}, {0, -84}));
  wave.Entries = entries.GetComponent<RectTransform>();
  wave.Pool = &entries.AddComponent<Pool::ObjectPool>();
}

void CreateNewEnemyButton(GameObject& canvas) {
  // The preview is 520 wide about the middle and ends at 260; this button is 84 wide about 330 and
  // starts at 288, so 28 units stay free between them.
  GameObject& root = CreateUi(canvas, "NewEnemy", UiBox::At({0.5f, 1}, {84, 84}, {330, -70}));
  auto& gui = root.AddComponent<NewEnemyGui>();
  gui.IconNewEnemy = &root.AddComponent<CanvasGroup>();
  gui.IconNewEnemy->alpha = 0;  // shown once a new kind has flown in
  // While the icon is invisible, its button must not catch taps.
  gui.IconNewEnemy->blocksRaycasts = false;
  auto& frame = AddImage(root, LayoutSprite("art/ui/frame-slot.png"));
  gui.Icon = &AddImage(CreateUi(root, "Icon", UiBox::At({0.5f, 0.5f}, {66, 66})), nullptr);
  gui.Icon->preserveAspect = true;
  gui.Icon->raycastTarget = false;
  GameObject& badge = CreateUi(root, "Notice", UiBox::At({1, 1}, {30, 30}, {-4, -4}));
  AddImage(badge, LayoutSprite("art/ui/circle.png"), Color(0.9f, 0.15f, 0.1f)).raycastTarget = false;
  NoticeStyle::OutlinedText(badge, "Mark", UiBox::Fill(), "!", 22);
  badge.SetActive(false);
  gui.NotiIcon = &badge;
  auto& button = root.AddComponent<Button>();
  button.targetGraphic = &frame;
  // The handler holds a checked reference, so a click after the component is gone does nothing;
  // the Troop test keeps the popup shut until a kind is set.
  Ref<NewEnemyGui> self(&gui);
  button.onClick.push_back([self] {
    if (self.Exists() && self->Troop) self->ShowPopup();
  });
}

}  // namespace

void CreateWaveDisplay(GameObject& canvas) {
  CreateNextWave(canvas);
  CreateNewEnemyButton(canvas);
}

void RegisterWaveTemplates() {
  RegisterWaveEntryTemplate();
  RegisterNewEnemyPopup();
}

std::vector<PUConfig> WavePopupRows() { return {{PUType::NEW_ENEMY, NewEnemyPopup::kAddress, 20}}; }
