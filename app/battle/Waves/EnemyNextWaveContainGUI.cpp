/*
 * Registers a template that builds the entry's widgets and stores pointers to them in the
 * component, which Init later fills for one enemy kind or the boss. Init sets plate, tint, text
 * and badge each time, so an entry reused from a pool keeps no boss look.
 */
#include "app/battle/Waves/EnemyNextWaveContainGUI.h"

#include "app/battle/Toasts/NoticeStyle.h"
#include "app/framework/FrontUtils.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Assets.h"

using namespace Engine;

void EnemyNextWaveContainGUI::Init(std::shared_ptr<Sprite> icon, int amount, bool IsBoss) {
  // A null icon leaves the picture the entry already had.
  if (Icon && icon) Icon->sprite = std::move(icon);
  if (AmountTxt) AmountTxt->text = IsBoss ? std::string() : std::string(1, 'x').append(FrontUtils::IntToString(amount));
  if (Bg) {
    Bg->sprite = IsBoss ? BGBoss : BGNormal;
    // The template gives both plates the same sprite, so this tint is what sets the boss's plate
    // apart. White restores the plain look.
    Bg->color = IsBoss ? Color(1, 0.55f, 0.5f) : Color::White();
  }
  if (BossIcon) BossIcon->SetActive(IsBoss);
}

void RegisterWaveEntryTemplate() {
  Assets::RegisterTemplate(EnemyNextWaveContainGUI::kAddress, [](GameObject& root) {
    root.AddComponent<RectTransform>().sizeDelta = {70, 70};
    auto& entry = root.AddComponent<EnemyNextWaveContainGUI>();
    entry.BGNormal = LayoutSprite("art/ui/frame-slot.png");
    entry.BGBoss = entry.BGNormal;
    entry.Bg = &AddImage(root, entry.BGNormal);
    // The images ignore raycasts, so the entry's plate and portrait do not catch taps.
    entry.Bg->raycastTarget = false;
    GameObject& icon = CreateUi(root, "Icon", UiBox::At({0.5f, 0.5f}, {56, 56}, {0, 2}));
    entry.Icon = &AddImage(icon, nullptr, Color::White());
    entry.Icon->preserveAspect = true;
    entry.Icon->raycastTarget = false;
    entry.AmountTxt =
        &NoticeStyle::OutlinedText(root, "Amount", UiBox::At({1, 0}, {56, 30}, {-22, 6}), "", 24, NoticeStyle::kInk);
    entry.AmountTxt->alignment = TextAnchor::MiddleRight;
    GameObject& boss = CreateUi(root, "Boss", UiBox::At({0.5f, 0}, {70, 24}, {0, 2}));
    NoticeStyle::OutlinedText(boss, "Text", UiBox::Fill(), "BOSS", 20, NoticeStyle::kWarning);
    boss.SetActive(false);
    entry.BossIcon = &boss;
  });
}
