/*
 * Reacts to a first sighting in one of two ways. An early one opens the popup, whose closing calls
 * Tweening with the portrait's screen position; a later one calls Tweening directly. Either way
 * the portrait ends at the button's resting place with its notice badge on, and Troop remembers
 * the kind for a later tap.
 */
#include "app/battle/Waves/NewEnemyGui.h"

#include "app/battle/Bridge/EventHandle.h"
#include "app/battle/Control/InterfaceSound.h"
#include "app/battle/Waves/EnemyIcon.h"
#include "app/battle/Waves/NewEnemyPopup.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "platform/engine/Tweens.h"
#include "simulation/schema/config/TroopStatsDataConfig.h"

void NewEnemyGui::OnFirstFrame() {
  if (!EventHandle::InstanceExists()) return;
  // The handler may run after this button is gone, so it holds a checked Ref instead of this.
  Engine::Ref<NewEnemyGui> self(this);
  EventHandle::Instance()->OnNewEnemy.Add([self](const NewEnemySighting& sighting) {
    if (self.Exists() && sighting.Troop) self->OnNewEnemy(*sighting.Troop, sighting.Early);
  });
}

void NewEnemyGui::Tweening(Engine::Vector3 position, std::shared_ptr<Engine::Sprite> sprite) {
  auto* rect = GetComponent<Engine::RectTransform>();
  if (!rect) return;
  // Recorded only once: a later call may interrupt a flight, and the position then would not be
  // the resting place.
  if (!placed_) StartPos = rect->AnchoredPosition();
  placed_ = true;
  // Stops the fade and flight of an earlier sighting, which would otherwise keep moving the
  // button.
  Tween::KillTarget(this);
  // Where the screen point lies from the button's resting place.
  rect->SetAnchoredPosition(StartPos);
  rect->SetAnchoredPosition(StartPos + rect->ScreenToLocal({position.x, position.y}));
  if (IconNewEnemy) {
    IconNewEnemy->blocksRaycasts = true;  // a tap on it opens the popup again from now on
    Engine::DoFade(*IconNewEnemy, 1, timeFade).SetTarget(this);
  }
  if (Icon && sprite) Icon->sprite = std::move(sprite);
  Engine::Ref<NewEnemyGui> self(this);
  Engine::DoAnchorPos(*rect, StartPos, timeMove).SetEase(Tween::Ease::OutCubic).SetTarget(this).OnComplete([self] {
    if (self.Exists() && self->NotiIcon) self->NotiIcon->SetActive(true);
  });
}

Tasks::Task<NewEnemyPopup*> NewEnemyGui::Open() {
  if (!Troop || !PopupIngameManager::InstanceExists()) co_return nullptr;
  // Copied before the wait, since another sighting may change Troop while the popup is being
  // shown.
  const Sim::TroopStatsDataConfig* troop = Troop;
  NewEnemyPopup* popup =
      co_await PopupIngameManager::Instance()->ShowPopup<NewEnemyPopup>(PUType::NEW_ENEMY, ParentType::MIDDLE);
  if (popup) {
    // Set on each opening, so closing the popup flies the portrait back.
    popup->FirstTime = true;
    popup->Init(*troop);
  }
  co_return popup;
}

Tasks::Task<> NewEnemyGui::ShowPopup() {
  if (NotiIcon) NotiIcon->SetActive(false);
  co_await Open();
}

Tasks::Task<> NewEnemyGui::OnNewEnemy(const Sim::TroopStatsDataConfig& troop, bool early) {
  Troop = &troop;
  InterfaceSound::Play("audio/announce/new-enemy.wav");
  if (early) {
    co_await Open();
    co_return;
  }
  Tweening({0, 0, 0}, EnemyIcon(troop.Id));
}
