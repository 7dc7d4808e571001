/*
 * Drives one large banner with two faces: PushMessage shows either the warning text or the level
 * and goal labels, chosen by Active, and plays the way in and out. MessageMapMode fills the labels
 * before it pushes, while DoUpdate watches the game state until IsFirstSet latches. The boss
 * warning doesn't go through PushMessage but animates an object of its own.
 */
#include "app/battle/Toasts/ToastWarning.h"

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/battle/Control/InterfaceSound.h"
#include "app/framework/GameManager.h"
#include "app/framework/FrontUtils.h"
#include "platform/engine/Tweens.h"

// The tween library has no quartic eases; the cubic ones come closest.

void ToastWarning::MessageMapMode() {
  if (!GameManager::InstanceExists()) return;
  const GameManager& game = *GameManager::Instance();
  if (game.CurLevel <= 0) return;  // the first level starts without a banner
  // CurLevel counts from zero, so index 4 is shown as level 5.
  if (LevelTxt) LevelTxt->text = "级别 " + std::to_string(game.CurLevel + 1);
  const auto mode = static_cast<std::size_t>(game.MapMode);
  if (GoalTxt && mode < TitleMap.size()) GoalTxt->text = TitleMap[mode];
  PushMessage("", TOASTWARNING::NONE, nullptr, false);
}

void ToastWarning::PushMessage(const std::string& content, TOASTWARNING type, std::function<void()> callback,
                               bool Active) {
  BG_WarningObject* shown = nullptr;
  for (BG_WarningObject& row : BGObject) {
    if (!row.GO) continue;
    if (row.Type != type)
      row.GO->SetActive(false);
    else
      shown = &row;
  }
  if (shown) shown->GO->SetActive(true);
  if (ToastTxt) {
    ToastTxt->Object().SetActive(Active);
    ToastTxt->text = content;
  }
  if (LevelTxt) LevelTxt->Object().SetActive(!Active);
  if (GoalTxt) GoalTxt->Object().SetActive(!Active);
  if (!Toast) return;
  // Each tween of this banner has the component as its target, so one kill stops an earlier banner
  // at any stage, its delayed way out included.
  Tween::KillTarget(this);
  Toast->alpha = 0;
  Engine::DoFade(*Toast, 1, TimeFade).SetTarget(this);
  Engine::Transform& t = Toast->GetTransform();
  t.localScale = Engine::Vector3::One() * StartSizeScale;
  Engine::Ref<ToastWarning> self(this);
  Engine::DoScale(t, Engine::Vector3::One() * EndSizeScale, TimeScale)
      .SetEase(Tween::Ease::OutCubic)
      .SetTarget(this)
      .OnComplete([self, callback = std::move(callback)] {
        // The way out starts from the end of the scale-in. With the default times the callback
        // runs after 0.35 + 1.6 + 0.3 = 2.25 seconds, when the fade-out ends.
        if (!self.Exists()) return;
        Engine::DoFade(*self->Toast, 0, self->TimeFade)
            .SetDelay(self->TimeDelay)
            .SetTarget(self.Get())
            .OnComplete([callback] {
              if (callback) callback();
            });
        Engine::DoScale(self->Toast->GetTransform(), Engine::Vector3::One() * self->StartSizeScale, self->TimeScale)
            .SetDelay(self->TimeDelay)
            .SetEase(Tween::Ease::InCubic)
            .SetTarget(self.Get());
      });
}

void ToastWarning::DoUpdate(const Sim::GameController& g) {
  if (IsFirstSet) return;
  if (g.MapMode == Sim::MapMode::Conquer || g.MapMode == Sim::MapMode::Defense) {
    if (g.CurPhase < kLatePhase) return;
    IsFirstSet = true;
    if (!BossWarning) return;
    BossWarning->SetActive(true);
    BossWarning->GetTransform().localScale = Engine::Vector3::One() * StartSizeScale;
    Engine::Ref<Engine::GameObject> boss(BossWarning);
    Engine::DoScale(BossWarning->GetTransform(), Engine::Vector3::One(), 1.5f).OnComplete([boss] {
      if (boss.Exists()) boss->SetActive(false);
    });
    InterfaceSound::Play("audio/battle/boss-roar.wav");
    return;
  }
  // The wall flags are tested before the phase, so they choose PASSIVE even in phase 7 or later;
  // ACTIVE is left for battles where the wall test fails.
  if (Sim::HasFlag(g.ModeState, Sim::ModeState::ENEMYWALLDENY) &&
      !Sim::HasFlag(g.ModeState, Sim::ModeState::WITHOUTWALL))
    IndexToast = TOASTWARNING::PASSIVE;
  else if (g.CurPhase >= kLatePhase)
    IndexToast = TOASTWARNING::ACTIVE;
  if (IndexToast == TOASTWARNING::NONE) return;
  IsFirstSet = true;
  // The enum value doubles as the index into ToastString; NONE has already returned, so it is 1 or
  // 2 here.
  PushMessage(ToastString[static_cast<std::size_t>(IndexToast)], IndexToast, nullptr, true);
  if (IngameAudioManager::InstanceExists())
    IngameAudioManager::Instance()->PlayWorldAnnouSoundByType(WorldAnnouceAudioType::EnemyReinforcement);
}
