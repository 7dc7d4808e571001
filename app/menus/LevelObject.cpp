/*
 * Keeps one map node's state and pictures in step, and links the nodes through Observer signals.
 * GetInfo resets a node, after which IsUnlock opens it and SetChoosing marks it. The chosen node
 * alone listens for the highlight signal, so choosing another node clears the old one without
 * either knowing the other.
 */
#include "app/menus/LevelObject.h"

#include "app/framework/GameManager.h"
#include "app/framework/Observer.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"

const char* MapModeName(::MapMode mode) {
  switch (mode) {
    case ::MapMode::Conquer:
      return "Conquer";
    case ::MapMode::Defense:
      return "Defense";
    default:
      return "BattleGround";
  }
}

void LevelObject::GetInfo(::MapMode mode, int level, int stamina, int boss, float valuePos) {
  // Cleared before Init, which prints the number only for an unlocked node.
  isChoose = false;
  isUnlock = false;
  NameMode = mode;
  Level = level;
  Stamina = stamina;
  ValuePos = valuePos;
  Indexboss = boss;
  if (Lock) Lock->SetActive(true);
  if (BGLevel) BGLevel->sprite = LayoutSprite(LockSprite);
  if (HighLight) HighLight->SetActive(false);
  if (Flag) Flag->SetActive(false);
  // -1 stands for a level without a boss.
  if (Boss) Boss->SetActive(Indexboss != -1);
  ShowLine(false);
  Init();
}

void LevelObject::Init() {
  if (NameModeTxt) NameModeTxt->text = MapModeName(NameMode);
  // Levels are stored from 0, so level 4 reads "5".
  if (LevelTxt) LevelTxt->text = isUnlock ? std::to_string(Level + 1) : "";
}

void LevelObject::IsUnlock() {
  isUnlock = true;
  Init();
  if (Lock) Lock->SetActive(false);
  // A chosen node keeps its chosen picture.
  if (BGLevel && !isChoose) BGLevel->sprite = LayoutSprite(NormalSprite);
}

void LevelObject::ShowLine(bool walked) {
  if (!Line) return;
  Line->sprite = LayoutSprite(walked ? LineDone : LineAhead);
}

void LevelObject::Choose() {
  // Read before the signals: the highlight signal makes the chosen node run RemoveChoose, which
  // clears isChoose even when that node is this one. Without the copy a second tap would choose
  // again instead of starting the level.
  const bool was = isChoose;
  // Raised for locked nodes too. An open node's first tap raises it again from SetChoosing, so
  // listeners must bear two calls.
  Observer::CallSignals(EventID::CHOOSELEVEl, this);
  if (!isUnlock) return;
  Observer::CallSignalsWithoutParam(EventID::_0_HighLightLevelObject);
  if (GameManager::InstanceExists()) GameManager::Instance()->CurLevel = Level;
  if (was) {
    Observer::CallSignalsWithoutParam(EventID::_0_PLAY_GAME);
  } else {
    SetChoosing();
  }
}

void LevelObject::SetChoosing() {
  isChoose = true;
  // Drops the previous node's registration before adding this one. The old node must have been
  // sent the signal by then, as Choose does, or it stays highlighted.
  Observer::RemoveSignalsWithoutParam(EventID::_0_HighLightLevelObject);
  Engine::Ref<LevelObject> self(this);
  Observer::RegisterSignalsWithoutParam(EventID::_0_HighLightLevelObject, [self] {
    if (self.Exists()) self->RemoveChoose();
  });
  if (BGLevel) BGLevel->sprite = LayoutSprite(ChooseSprite);
  if (HighLight) HighLight->SetActive(true);
  if (Flag) Flag->SetActive(true);
  if (Boss) Boss->SetActive(false);
  // Comes after isChoose is set, so that unlocking does not put the open picture over the chosen
  // one.
  IsUnlock();
  if (GameManager::InstanceExists()) GameManager::Instance()->MapMode = NameMode;
  Observer::CallSignals(EventID::CHOOSELEVEl, this);
}

void LevelObject::RemoveChoose() {
  if (BGLevel) BGLevel->sprite = LayoutSprite(isUnlock ? NormalSprite : LockSprite);
  if (HighLight) HighLight->SetActive(false);
  if (Flag) Flag->SetActive(false);
  isChoose = false;
  // Brings back the boss mark that SetChoosing hid under the flag.
  if (Boss) Boss->SetActive(Indexboss != -1);
}
