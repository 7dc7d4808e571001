#include "app/battle/BattlePopups.h"

#include "app/battle/Audio/IngameAudioManager.h"
#include "app/battle/GameFrontController.h"
#include "app/battle/Result/ResultPopupOpener.h"
#include "app/battle/Result/ResultPopups.h"
#include "app/battle/Settings/SettingPopup.h"
#include "app/battle/Waves/WaveDisplay.h"
#include "app/framework/DeveloperBattleEnd.h"
#include "app/framework/Popup/PopupIngameManager.h"
#include "app/framework/Popup/PopupRows.h"
#include "app/framework/Popup/PopupSound.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

constexpr int kSortingOrder = 500;  // over the HUD, under the loading screen

// The popups' sounds and the buttons' clicks play through the battle's audio manager while
// the battle scene lives.
class PopupSounds : public Component {
 protected:
  void OnCreate() override {
    owner_ = this;
    SetPopupSoundPlayer([](PopupSound sound) {
      PlayUiSound(sound == PopupSound::OpenPopup ? UIAudioType::OpenPopup : UIAudioType::ClosePopup);
    });
    Selectable::onClickSound = [](Selectable&) { PlayUiSound(UIAudioType::ClickUI); };
  }
  // A scene torn down after the next one stood up leaves the next one's sounds alone.
  void OnDestroy() override {
    if (owner_ != this) return;
    owner_ = nullptr;
    SetPopupSoundPlayer({});
    Selectable::onClickSound = {};
  }

 private:
  static inline PopupSounds* owner_ = nullptr;
};

// Esc in a battle under way, with nothing else to close, opens the settings (and so pauses).
class BackToSettings : public Component {
 public:
  Ref<GameFrontController> controller;

 protected:
  void OnCreate() override {
    // Subscribed before the popup manager, so an open popup is closed by it first.
    subscription_ = Input::OnBack([this] {
      if (!controller.Exists() || controller->GameState != Sim::GameState::PLAY) return false;
      if (!PopupIngameManager::InstanceExists() || !PopupIngameManager::Instance()->Empty()) return false;
      [](PopupIngameManager& manager) -> Tasks::Task<> {
        co_await manager.ShowPopup<SettingPopup>(PUType::SETTING, ParentType::MIDDLE);
      }(*PopupIngameManager::Instance());
      return true;
    });
  }
  void OnDestroy() override { Input::Unsubscribe(subscription_); }

 private:
  InputSubscription subscription_ = 0;
};

// The developer panel ends this battle through the scene controller, as the simulation would.
class DeveloperEnd : public Component {
 public:
  Ref<GameFrontController> controller;

 protected:
  void OnFirstFrame() override {
    owner_ = this;
    DeveloperBattleEnd::End = [self = Ref<DeveloperEnd>(this)](bool won) {
      if (!self.Exists() || !self->controller.Exists() || self->controller->GameState != Sim::GameState::PLAY) return;
      self->controller->OnGameChangeState(Sim::GameState::GAME_OVER,
                                          won ? Sim::GameResuilt::VICTORY : Sim::GameResuilt::DEFEAT);
    };
  }
  void OnDestroy() override {
    if (owner_ != this) return;  // the next battle's is in place already
    owner_ = nullptr;
    DeveloperBattleEnd::End = nullptr;
  }

 private:
  static inline DeveloperEnd* owner_ = nullptr;
};

Pool::ObjectPool& Layer(GameObject& canvas, const char* name) {
  return CreateUi(canvas, name, UiBox::Fill()).AddComponent<Pool::ObjectPool>();
}

}  // namespace

void CreateBattlePopups(World& world, GameFrontController& controller) {
  GameObject& canvas = world.CreateObject("BattlePopups");
  CreateCanvas(canvas, {1280, 720}, 0.5f, kSortingOrder);
  canvas.AddComponent<PopupSounds>();

  canvas.AddComponent<BackToSettings>().controller = &controller;
  canvas.AddComponent<DeveloperEnd>().controller = &controller;
  auto& manager = canvas.AddComponent<PopupIngameManager>();
  // The panel moves under whichever popup is on top when one opens.
  GameObject& black = CreateUi(canvas, "BlackPanel", UiBox::Fill());
  manager.MiddlePool = &Layer(canvas, "Middle");
  manager.PuPool = &Layer(canvas, "PU");
  AddImage(black, nullptr, Color(0.02f, 0.03f, 0.07f, 0.72f));
  manager.BlackPanel = &black.AddComponent<CanvasGroup>();
  manager.BlackPanel->alpha = 0;
  manager.BlackPanel->blocksRaycasts = false;

  std::vector<PUConfig>& table = manager.puConfigs.configs;
  table = PopupRowsOf(PopupScene::Battle);
  for (const PUConfig& row : ResultPopupRows()) table.push_back(row);
  for (const PUConfig& row : SettingPopupRows()) table.push_back(row);
  for (const PUConfig& row : WavePopupRows()) table.push_back(row);

  canvas.AddComponent<ResultPopupOpener>().Watch(controller);
}

void RegisterBattlePopups() {
  RegisterResultPopups();
  RegisterSettingPopup();
}

void PlayUiSound(UIAudioType type) {
  if (IngameAudioManager::InstanceExists()) IngameAudioManager::Instance()->PlaySoundUIByType(type);
}
