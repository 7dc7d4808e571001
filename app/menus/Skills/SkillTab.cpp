/*
 * Runs the skill list and its description panel. OnInit gives every card its catalogue skill and
 * the charges from the saved record. The controller's SelectingSkill is the shared state:
 * OnSelected changes it and then sends RESET_TAB_SKILL, on which the enabled panel rewrites itself
 * in SetupElement. The select button puts that skill into a slot and closes the list.
 */
#include "app/menus/Skills/SkillTab.h"

#include <string>

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/EventID.h"
#include "app/framework/GameManager.h"
#include "app/framework/Observer.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/Troops/ShopTroopManager.h"

using namespace Engine;

namespace {

// Both arrays are indexed by the numeric value of the rarity, which must be 0 to 2: 1 gives "EPIC"
// and flag-epic.png. A new rarity needs an entry in each.
const char* const kRarityNames[] = {"COMMON", "EPIC", "LEGENDARY"};
const char* const kRarityFlags[] = {"art/skills/flag-common.png", "art/skills/flag-epic.png",
                                    "art/skills/flag-legendary.png"};
// The card's background: selected, then plain.
const Color kCardSelected(1.0f, 0.86f, 0.4f);
const Color kCardNormal(0.55f, 0.6f, 0.72f);

// Null when there is no data manager or the saved list is too short for this index, so callers
// must test it. The pointer leads into the saved data and is not a copy.
const UltiStat* Record(int index) {
  if (!CoreGameDataManager::InstanceExists()) return nullptr;
  const auto& records = CoreGameDataManager::Instance()->DataModel().UltiStat;
  return index >= 0 && index < static_cast<int>(records.size()) ? &records[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace

// ---- one card

void SkillContainShop::Init(ShopTroopManager& controller, const SkillContain& skill, int charges, int at) {
  index = at;
  amount = charges;
  Controller = &controller;
  Skill = &skill;
  // Cards are filled again at each showing, so the badge and the grey tint that an earlier call
  // may have set for a locked skill are undone first.
  AmountIcon->SetActive(true);
  IconSkill->sprite = LayoutSprite(skill.Icon);
  AmountTxt->text = std::to_string(amount);
  NameTxt->text = skill.Name;
  OnDeselect();
  IconSkill->grey = false;
  const UltiStat* record = Record(index);
  // A skill without a saved record counts as locked. Its card can still be tapped to read the
  // description.
  if (!record || !record->IsUnlock) {
    IconSkill->grey = true;
    AmountIcon->SetActive(false);
  }
  // Comes after the fields are set, because OnSelected uses Controller and Skill, and after
  // OnDeselect, which would wipe the highlight.
  if (MainTabManager::InstanceExists() && index == MainTabManager::Instance()->SkillChooses) OnSelected();
  Object().SetActive(true);
}

void SkillContainShop::OnSelected() {
  // The old card is reset first, so tapping the selected card again leaves it lit. The signal goes
  // last because its listener reads SelectingSkill.
  if (Controller->SelectingSkill) Controller->SelectingSkill->OnDeselect();
  Controller->SelectingSkill = this;
  Controller->UISkill(LayoutSprite(Skill->Icon));
  BGSelect->color = kCardSelected;
  Observer::CallSignalsWithoutParam(EventID::RESET_TAB_SKILL);
}

void SkillContainShop::OnDeselect() { BGSelect->color = kCardNormal; }

// ---- the description

void SkillInfoContent::DoOnEnable() {
  InfoContentBase::DoOnEnable();
  // The callback holds this panel's pointer and is removed in OnDodisable. The direct call that
  // follows covers a selection made before the panel was listening.
  Observer::RegisterSignalsWithoutParam(EventID::RESET_TAB_SKILL, [this] { SetupElement(); });
  SetupElement();
}

void SkillInfoContent::SetupElement() {
  // Nothing chosen: the select button cannot act on anything.
  const SkillContainShop* card = Controller->SelectingSkill;
  if (!card) {
    // Only the button changes here; the texts and pictures keep what they last showed.
    SelectButton->interactable = false;
    return;
  }
  const SkillContain& s = *card->Skill;
  const auto r = static_cast<std::size_t>(s.Rarity);
  Flag->sprite = LayoutSprite(kRarityFlags[r]);
  IconType->sprite = LayoutSprite(s.IconType);
  RarityTxt->text = kRarityNames[r];
  // White remains when there is no game manager or the colour list is too short for this rarity.
  Color colour = Color::White();
  if (GameManager::InstanceExists()) {
    const auto& colours = GameManager::Instance()->SkillConfig.ColorRarity;
    if (r < colours.size()) Color::FromHex(colours[r].c_str(), colour);
  }
  RarityTxt->color = colour;
  NameSkillTxt->text = s.Name;
  DescriptionTxt->text = s.Description;
  TypeTxt->text = s.StringType;
  DurationTxt->text = s.Duration;
  // A skill with no charges can be read but not chosen; OnClickSelectSkill makes the same test
  // again.
  SelectButton->interactable = card->amount != 0;
}

void SkillInfoContent::OnClickSelectSkill() {
  const SkillContainShop* card = Controller->SelectingSkill;
  if (!card || card->amount == 0 || !MainTabManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return;
  MainTabManager& tabs = *MainTabManager::Instance();
  CoreGameDataManager& store = *CoreGameDataManager::Instance();
  tabs.DoFxSelectSkill = true;
  int slot = tabs.IndexSlotSkillChooses;
  // A slot number past the end of the list means no existing slot was picked, so the store is
  // asked for one. With 3 entries, slots 0 to 2 are used directly and 3 or more is looked up. A
  // negative answer appends the skill instead.
  if (slot >= static_cast<int>(store.DataModel().SelectSkill.size())) {
    slot = store.GetIndexSkillWhenSelect(card->index);
    if (slot < 0) {
      store.AddSelectSkill(card->index);
      Controller->Close();
      return;
    }
    // The slot found is written back, so the tab manager and the store refer to the same one.
    tabs.IndexSlotSkillChooses = slot;
  }
  store.SetupSkillToSlot(slot, card->index);
  Controller->Close();
}

void SkillInfoContent::OnDodisable() {
  InfoContentBase::OnDodisable();
  Observer::RemoveSignalsWithoutParam(EventID::RESET_TAB_SKILL);
}

// ---- the list

// Nothing is previewed until a card is selected (the one the menu chose, when it exists).
void SkillTabContent::OnInit() {
  TabContentBase::OnInit();
  // Cleared before the cards are filled, since Init may select one and OnSelected would first
  // reset the card left from the last showing.
  _controller->SelectingSkill = nullptr;
  _controller->UISkill(nullptr);
  const auto& skills = GameManager::Instance()->SkillConfig.Skills;
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    // Cards beyond the catalogue's end have no skill to show and are hidden.
    if (i >= skills.size()) {
      Cards[i]->Object().SetActive(false);
      continue;
    }
    const UltiStat* record = Record(static_cast<int>(i));
    Cards[i]->Init(*_controller, skills[i], record ? record->Amount : 0, static_cast<int>(i));
  }
}

// The skill's preview leaves with its list.
void SkillTabContent::OnDodisable() {
  TabContentBase::OnDodisable();
  if (_controller->MiddleSkill) _controller->MiddleSkill->SetActive(false);
}
