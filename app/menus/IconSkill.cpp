/*
 * Draws one skill slot and passes its choice to the skill tab through fields on MainTabManager.
 */
#include "app/menus/IconSkill.h"

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/MainTabManager.h"
#include "platform/engine/Tweens.h"

void IconSkill::Setup(int index, int slot, std::shared_ptr<Engine::Sprite> icon) {
  SkillIndex = index;
  Slot = slot;
  if (!Icon) return;
  Icon->sprite = index != -1 ? std::move(icon) : LayoutSprite(IconSlot);
  Icon->color = index != -1 ? Engine::Color::White() : Engine::Color(1, 1, 1, 0.35f);  // an empty slot is faint
}

void IconSkill::SelectSkill() {
  if (!MainTabManager::InstanceExists()) return;
  MainTabManager& tabs = *MainTabManager::Instance();
  // An empty slot holds -1, which becomes 0 so that the tab starts at the first skill.
  tabs.SkillChooses = SkillIndex < 0 ? 0 : SkillIndex;
  tabs.IndexSlotSkillChooses = Slot;
  tabs.ShowOffUIShop(1);
}

void IconSkill::FxSelected() {
  if (Fx) Fx->SetActive(true);
  // Jumps to 1.35 and eases back to 1; OutBack dips slightly past 1 before settling.
  GetTransform().localScale = Engine::Vector3::One() * StartScale;
  Engine::DoScale(GetTransform(), Engine::Vector3::One(), TimeScale).SetEase(Tween::Ease::OutBack);
}

void IconSkill::DeActiveFx() {
  if (Fx) Fx->SetActive(false);
}
