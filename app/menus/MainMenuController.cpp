/*
 * Fills the main menu from the profile, the configs and the campaign's frontier, and sends taps on
 * to the other screens. Before showing, the deck, the skill slots and the notice are refreshed, in
 * that order where it matters; after showing, a task waits for the tab tween and then plays the
 * skill effect and opens whichever screen is due. Choices travel to the other tabs through fields
 * on MainTabManager, which are set before the tab is opened. Most steps drop out quietly when a
 * manager they need is absent.
 */
#include "app/menus/MainMenuController.h"

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/DataStore/MapModeDataManager.h"
#include "app/framework/ForceUpdateCheck.h"
#include "app/framework/FrontUtils.h"
#include "app/framework/GameManager.h"
#include "app/framework/MenuGuide.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuAudio.h"
#include "app/menus/Mystery/MysteryPopups.h"
#include "content/loader/tables/MapModeDriven.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/Scheduler.h"

using namespace Engine;

namespace {

// The map mode profile's CurLevel, counted from 0; without the manager it is 0, as for a new
// player.
int Frontier() {
  return MapModeDataManager::InstanceExists() ? MapModeDataManager::Instance()->DataModel().CurLevel : 0;
}

MainTabManager* Tabs() { return MainTabManager::InstanceExists() ? MainTabManager::Instance() : nullptr; }

}  // namespace

void MainMenuController::OnFirstFrame() { Tweening(); }

void MainMenuController::Tweening() {
  if (Buc) {
    Buc->GetTransform().localScale = Vector3::One() * 0.8f;
    DoScale(Buc->GetTransform(), Vector3::One(), timeScale).SetEase(Tween::Ease::OutBack);
  }
  for (auto [group, offset] : {std::pair{Bot, Vector2{0, -200}}, std::pair{Left, Vector2{-200, 0}}}) {
    if (!group) continue;
    // The current position is taken as the resting place, so this must run while the groups are at
    // rest. A group resting at (0, 90) with the offset (0, -200) starts at (0, -110) and slides
    // back up.
    const Vector2 rest = group->AnchoredPosition();
    group->SetAnchoredPosition(rest + offset);
    DoAnchorPos(*group, rest, TimeMove).SetDelay(0.1f).SetEase(Tween::Ease::OutCubic);
  }
}

void MainMenuController::DoBeforeShowPopup(std::function<void()> Callback) {
  if (GameManager::InstanceExists() && CoreGameDataManager::InstanceExists() && MapModeDataManager::InstanceExists())
    GameManager::Instance()->SetupSkill();
  if (LevelTxt) {
    // The frontier can pass the last level once the campaign is finished; the cap then keeps the
    // count at the total. A frontier of 4 shows as 5.
    const int shown = std::min(Frontier(), MapModeDriven::CampaignLevels - 1) + 1;
    LevelTxt->text = "级别 " + FrontUtils::IntToString(shown) + "/" + std::to_string(MapModeDriven::CampaignLevels);
  }
  // ShowDeck must run before CheckNoti, which searches the slots' HaveArmy and IsUnlock for a free
  // place and would otherwise read the state of the last showing.
  ShowDeck();
  ShowSkill();
  CheckNoti();
  if (MainTabManager* tabs = Tabs()) tabs->MainMenu = this;
  PopupBase::DoBeforeShowPopup(std::move(Callback));
}

void MainMenuController::ShowPopup() {
  PopupBase::ShowPopup();
  AfterOpening();
}

Tasks::Task<> MainMenuController::AfterOpening() {
  // Waits for the tab tween so that effects and popups do not start in the middle of the slide.
  // Without a tab manager the wait ends at once.
  co_await Tasks::WaitUntil(
      [] { return !MainTabManager::InstanceExists() || MainTabManager::Instance()->IsDoneTween; });
  // The menu may have been closed during the wait, and a popup must not open over another screen.
  if (!IsOpen()) co_return;
  FxSelectSkill();
  ShowForcePopup();
}

void MainMenuController::ClosePopup() {
  PopupBase::ClosePopup();
  DeactiveFxSkill();
}

// Finds the first slot whose level the frontier has not reached. With unlock levels 0, 3 and 8 and
// a frontier of 3, slot 1 is already open and the answer is 2. It is -1 when every slot is open.
int MainMenuController::GetNearestUnlockSlot() const {
  if (!GameManager::InstanceExists()) return -1;
  const auto& levels = GameManager::Instance()->CoreGameConfig.LevelUnlockSlot;
  const int frontier = Frontier();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (frontier < levels[i]) return static_cast<int>(i);
  }
  return -1;
}

void MainMenuController::ShowDeck() {
  if (!GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return;
  const GameManager& game = *GameManager::Instance();
  const CoreGameData& profile = CoreGameDataManager::Instance()->DataModel();
  const int frontier = Frontier();
  const int nearest = GetNearestUnlockSlot();
  const auto& levels = game.CoreGameConfig.LevelUnlockSlot;
  const auto& fx = game.CoreGameConfig.StarToShowFx;
  // Stops at the shorter of the two lists, so a deck and a button row of different length do no
  // harm.
  for (std::size_t i = 0; i < TroopButtons.size() && i < profile.Deck.size(); ++i) {
    if (!TroopButtons[i]) continue;
    const int kind = profile.Deck[i];
    // An empty slot, or a kind beyond the saved stats, counts as 0 stars.
    const int star = kind >= 0 && kind < static_cast<int>(profile.TroopStats.size())
                         ? profile.TroopStats[static_cast<std::size_t>(kind)].Star
                         : 0;
    int tier = -1;
    // Walks down from the highest threshold and takes the first one reached, which relies on the
    // list rising. With thresholds 2, 5 and 9, 6 stars give tier 1; 1 star, or an empty slot,
    // leaves -1.
    for (int a = static_cast<int>(fx.size()) - 1; a >= 0 && kind >= 0; --a) {
      if (star >= fx[static_cast<std::size_t>(a)]) {
        tier = a;
        break;
      }
    }
    // A slot with no entry in the unlock list stays locked.
    const bool unlocked = i < levels.size() && frontier >= levels[i];
    TroopModelLook look;
    // An empty slot keeps the default look, as the name table has no row for a negative kind.
    if (kind >= 0) {
      const TroopNameConfig& names = game.TroopNameConfig;
      look = {names.GetModel(kind, star), names.GetPositionMenu(kind, star), names.GetSizeMenu(kind, star),
              names.GetSizeScaleMenu(kind, star)};
    }
    TroopButtons[i]->InitModel(look, kind, star, static_cast<int>(i), unlocked, static_cast<int>(i) == nearest, tier);
  }
}

void MainMenuController::ShowSkill() {
  if (!GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return;
  const auto& selected = CoreGameDataManager::Instance()->DataModel().SelectSkill;
  const auto& catalogue = GameManager::Instance()->SkillConfig.Skills;
  int shown = 0;
  for (std::size_t i = 0; i < IconSkills.size(); ++i) {
    if (!IconSkills[i]) continue;
    int skill = -1;
    std::shared_ptr<Sprite> icon;
    // An index outside the catalogue is treated as an empty slot and is not counted in the text
    // below.
    if (i < selected.size() && selected[i] >= 0 && selected[i] < static_cast<int>(catalogue.size())) {
      skill = selected[i];
      icon = LayoutSprite(catalogue[static_cast<std::size_t>(skill)].Icon);
      ++shown;
    }
    IconSkills[i]->Setup(skill, static_cast<int>(i), icon);
  }
  if (SelectSkillTxt) SelectSkillTxt->text = "选择技能(" + FrontUtils::IntToString(shown) + "/" + "3" + ")";
}

// Picks the one notice to show and prepares the troop tab to open on its subject. A troop that can
// be bought outranks one that can be upgraded, and upgrades are not even looked up when there is
// one to buy.
void MainMenuController::CheckNoti() {
  MainTabManager* tabs = Tabs();
  // Reset first, so that -1 remains when no unlocked slot is free.
  if (tabs) tabs->IndexEmptyConstruct = -1;
  if (Noti) Noti->Object().SetActive(false);
  if (!CoreGameDataManager::InstanceExists()) return;
  const CoreGameDataManager& store = *CoreGameDataManager::Instance();
  const int buy = store.HaveArmyUnlock();
  const int upgrade = buy == -1 ? store.HaveArmyUpgrade() : -1;
  const int chosen = buy != -1 ? buy : upgrade;
  if (chosen != -1 && Noti) {
    Noti->sprite = LayoutSprite(SpritesNoti[buy != -1 ? 0 : 1]);
    Noti->Object().SetActive(true);
  }
  if (!tabs) return;
  if (chosen != -1) tabs->TroopIndexChooses = chosen;
  // Takes the first unlocked slot without a troop. It is always noted as the empty place, but
  // becomes the chosen slot only when there is a troop to buy for it.
  for (TroopModelButton* slot : TroopButtons) {
    if (slot && !slot->HaveArmy && slot->IsUnlock) {
      tabs->IndexEmptyConstruct = slot->IndexConstruct;
      if (buy != -1) tabs->ConstructIndexChooses = slot->IndexConstruct;
      break;
    }
  }
}

void MainMenuController::FxSelectSkill() {
  MainTabManager* tabs = Tabs();
  // DoFxSelectSkill is a one-time request: it is cleared below even when the slot is out of range,
  // so the pop does not repeat at the next opening.
  if (!tabs || !tabs->DoFxSelectSkill) return;
  const int slot = tabs->IndexSlotSkillChooses;
  if (slot >= 0 && slot < static_cast<int>(IconSkills.size()) && IconSkills[static_cast<std::size_t>(slot)])
    IconSkills[static_cast<std::size_t>(slot)]->FxSelected();
  tabs->DoFxSelectSkill = false;
}

void MainMenuController::DeactiveFxSkill() {
  for (IconSkill* icon : IconSkills) {
    if (icon) icon->DeActiveFx();
  }
}

// After the opening, the first that applies: the forced update, the free mystery spin of a
// new day, the screen the last battle recommended.
void MainMenuController::ShowForcePopup() {
  // A menu tutorial leads the way instead.
  if (!GameManager::InstanceExists() || MenuGuide::Running()) return;
  GameManager& game = *GameManager::Instance();
  MainTabManager* tabs = Tabs();
  // Asks for the popup's row beforehand, so that a menu without the mystery popup falls through to
  // the next case instead of using up its turn.
  const auto hasRow = [tabs](PUType type) {
    return tabs && tabs->PopupManager && tabs->PopupManager->puConfigs.GetPUByType(type);
  };
  const int matches =
      CoreGameDataManager::InstanceExists() ? CoreGameDataManager::Instance()->DataModel().MatchNumber : 0;
  // At most one branch runs per opening. If the mystery spin comes first, a pending troop or skill
  // recommendation keeps its flag and gets its turn at a later opening.
  if (MustForceUpdate()) {
    Open(PUType::FORCE_UPDATE);
  } else if (!game.IsOpenMystery && game.NewDay && matches >= MatchNumberToShowMystery && hasRow(PUType::MYSTERY)) {
    OpenMysteryPopupFree();
    // Marks the spin as offered, so returning to the menu does not open it again while the flag
    // stands.
    game.IsOpenMystery = true;
  } else if (game.IsAutoGoToTroop) {
    // Cleared before leaving, or each return to the menu would send the player off again.
    game.IsAutoGoToTroop = false;
    if (tabs) tabs->ShowOffUIShop(0);
  } else if (game.IsAutoGoToSkill) {
    game.IsAutoGoToSkill = false;
    Open(PUType::SHOP);
  }
}

void MainMenuController::OpenMapMode() {
  if (MainTabManager* tabs = Tabs()) tabs->ShowOffUIMapMode();
}

void MainMenuController::OpenTroopShop() {
  if (MainTabManager* tabs = Tabs()) {
    // Opens on the first troop, replacing whatever CheckNoti had preselected.
    tabs->TroopIndexChooses = 0;
    tabs->ShowOffUIShop(0);
  }
}

void MainMenuController::OpenSkill() {
  if (MainTabManager* tabs = Tabs()) {
    // The general skill button starts from the first skill and slot, whereas a tap on a slot
    // passes its own.
    tabs->SkillChooses = 0;
    tabs->IndexSlotSkillChooses = 0;
    tabs->ShowOffUIShop(1);
  }
}

void MainMenuController::OpenShop() { Open(PUType::SHOP); }
void MainMenuController::OpenMysteryPopup() { OpenMystery(false); }
void MainMenuController::OpenMysteryPopupFree() { OpenMystery(true); }

Tasks::Task<> MainMenuController::OpenMystery(bool free) {
  MainTabManager* tabs = Tabs();
  if (!tabs || !tabs->HasRow(PUType::MYSTERY)) co_return;
  // The content can be made only once the popup exists, hence the wait; a null result means there
  // is nothing to fill.
  MysteryPopup* popup = co_await tabs->PopupManager->ShowPopup<MysteryPopup>(PUType::MYSTERY, ParentType::PU);
  if (!popup) co_return;
  if (free)
    popup->CreateContentFree();
  else
    popup->CreateContentAds();
}
void MainMenuController::OpenSettingPopup() { Open(PUType::SETTING); }

void MainMenuController::Open(PUType type) {
  if (MainTabManager* tabs = Tabs()) tabs->OpenByKind(type);
}
