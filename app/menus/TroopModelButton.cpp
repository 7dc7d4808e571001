/*
 * Puts a deck slot into one of three states, holding a troop, open and empty, or locked, and opens
 * the shop's tab 0 for it on a tap. InitModel first clears what an earlier call showed, so the
 * same slot can be filled again and again. The tap hands its choice over through two fields of the
 * tab manager.
 */
#include "app/menus/TroopModelButton.h"

#include "app/framework/GameManager.h"
#include "app/menus/MainTabManager.h"

namespace {

// Star effect tiers: blue, violet, gold.
const Engine::Color kStarGlow[] = {{0.45f, 0.75f, 1, 0.8f}, {0.8f, 0.5f, 1, 0.85f}, {1, 0.85f, 0.35f, 0.95f}};

}  // namespace

void TroopModelButton::InitModel(const TroopModelLook& look, int indexTroop, int star, int indexConstruct,
                                 bool isUnlock, bool isNotiUnlock, int starFx) {
  HaveArmy = false;
  IsUnlock = false;
  IndexConstruct = indexConstruct;
  for (Engine::GameObject* o : {UnlockAtlevel, Unlock, Lock}) {
    if (o) o->SetActive(false);
  }
  if (Model) Model->Object().SetActive(false);
  if (StarFx) StarFx->Object().SetActive(false);
  if (NameTxt) NameTxt->text.clear();
  if (indexTroop < 0) {
    // An empty slot stores its own number, and a tap passes that on as the troop kind: empty slot
    // 2 opens the shop with kind 2 chosen.
    Index = indexConstruct;
    if (isUnlock) {
      if (Unlock) Unlock->SetActive(true);
      IsUnlock = true;
    } else {
      if (isNotiUnlock) SetupUnlockAt();
      if (Lock) Lock->SetActive(true);
    }
    return;
  }
  HaveArmy = true;
  Index = indexTroop;
  const GameManager* game = GameManager::InstanceExists() ? GameManager::Instance() : nullptr;
  if (Model) Model->Stand(look.model, look.position, look.size, look.scale, Flip < 0);
  if (NameTxt && game) {
    const auto& infos = game->TroopNameConfig.TroopInfos;
    // A kind or star beyond the table leaves the name empty, as it was cleared above.
    if (indexTroop < static_cast<int>(infos.size()) && star < static_cast<int>(infos[indexTroop].TroopPassives.size()))
      NameTxt->text = infos[indexTroop].TroopPassives[star].NameTroop;
  }
  if (StarFx && starFx >= 0) {
    // Tiers past the last colour reuse it: tier 4 is drawn like tier 2.
    StarFx->color = kStarGlow[std::min(starFx, 2)];
    StarFx->Object().SetActive(true);
  }
}

void TroopModelButton::SetupUnlockAt() {
  if (UnlockAtlevel) UnlockAtlevel->SetActive(true);
  if (!LevelUnlockTxt || !GameManager::InstanceExists()) return;
  const auto& levels = GameManager::Instance()->CoreGameConfig.LevelUnlockSlot;
  // Levels count from 0 in the table and from 1 on screen, so a stored 4 reads 5. A slot beyond
  // the table keeps its previous text.
  if (IndexConstruct < static_cast<int>(levels.size()))
    LevelUnlockTxt->text = "级别 " + std::to_string(levels[static_cast<std::size_t>(IndexConstruct)] + 1);
}

void TroopModelButton::OpenEquipTroop() {
  if (!MainTabManager::InstanceExists()) return;
  MainTabManager& tabs = *MainTabManager::Instance();
  // Both choices are stored before the shop opens, because the cards and the purchase buttons read
  // them while they are being filled.
  tabs.TroopIndexChooses = Index;
  tabs.ConstructIndexChooses = IndexConstruct;
  tabs.ShowOffUIShop(0);
}
