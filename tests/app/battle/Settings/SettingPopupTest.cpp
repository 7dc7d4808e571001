// The settings popup: the pause it holds with the other pausing popups, its volumes, and its
// layout in the menu.
#include "app/battle/Settings/SettingPopup.h"

#include <gtest/gtest.h>

#include "app/framework/GameSpeed.h"
#include "app/framework/Popup/PausingPopups.h"
#include "app/framework/Popup/PopupManager.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Time.h"
#include "tests/app/framework/PopupLayers.h"
#include "tests/app/framework/StoresOnScreen.h"

namespace {

// The menu's manager: no battle scene controller, so the battle's buttons are hidden.
class SettingPopupTest : public StoresOnScreen {
 protected:
  void SetUp() override {
    StoresOnScreen::SetUp();
    RegisterSettingPopup();
    // The manager needs its layers and the popup's config row before Open can show anything, so
    // both are set here.
    manager = &game->GetWorld().CreateObject("Popups").AddComponent<PopupManager>();
    Attach(*manager, BuildLayers(game->GetWorld()));
    manager->puConfigs.configs = SettingPopupRows();
    // A scale other than the usual 1 lets the pause test tell a return to the configured speed
    // from a plain reset to 1.
    GameSpeed::TimeScale = 1.5f;
    Engine::Time::SetTimeScale(1.5f);
  }
  void TearDown() override {
    // The configured scale and the bus volumes are static and outlive this test's game, so they go
    // back to 1 here or the next test would start with them changed.
    GameSpeed::TimeScale = 1;
    for (auto bus : {Engine::AudioBus::Music, Engine::AudioBus::Sound}) Engine::Audio::SetVolume(bus, 1);
    StoresOnScreen::TearDown();
  }
  SettingPopup& Open() {
    auto shown = manager->ShowPopup<SettingPopup>(PUType::SETTING, ParentType::PU);
    // ShowPopup hands back a pending operation; frames run until it is done, because Result is
    // dereferenced right after.
    FramesUntil([&] { return shown.IsDone(); });
    return *shown.Result();
  }
  PopupManager* manager = nullptr;
};

// Another popup that pauses the game, as the new-enemy popup does.
class OtherPause : public Engine::Component {};

TEST_F(SettingPopupTest, PausesUntilTheLastPausingPopupCloses) {
  SettingPopup& settings = Open();
  EXPECT_EQ(Engine::Time::TimeScale(), 0);
  auto& other = game->GetWorld().CreateObject("Other").AddComponent<OtherPause>();
  PausingPopups::Hold(other);
  settings.ClosePopup();
  EXPECT_EQ(Engine::Time::TimeScale(), 0) << "the other popup still holds the pause";
  // Release is told which scale to restore. The popup's own close left time at 0 because this
  // second holder remained, and with the last holder gone the 1.5 comes back.
  PausingPopups::Release(other, GameSpeed::TimeScale);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.5f) << "time runs again at the configured scale";
}

TEST_F(SettingPopupTest, ASliderReachesItsVolumeAtTheNextUpdate) {
  SettingPopup& settings = Open();
  settings.MusicFill->SetValue(0.25f);
  // The slider alone must not touch the bus; this check also proves that the 0.25 seen below comes
  // from DoUpdate and was not there before.
  EXPECT_NE(Engine::Audio::Volume(Engine::AudioBus::Music), 0.25f);
  settings.DoUpdate();
  EXPECT_FLOAT_EQ(Engine::Audio::Volume(Engine::AudioBus::Music), 0.25f);
  EXPECT_EQ(settings.MusicValueTxt->text, "25%");
  EXPECT_FLOAT_EQ(Engine::Audio::Volume(Engine::AudioBus::Sound), settings.SoundFill->Value());
}

TEST_F(SettingPopupTest, InTheMenuTheBattlesButtonsHideAndComeBackAfterClosing) {
  SettingPopup& settings = Open();
  // Read while the popup is open, when the menu layout has already moved the block. Closing has to
  // undo that move, which puts y 100 above this value.
  const Engine::Vector2 shifted = settings.TopContain->AnchoredPosition();
  EXPECT_FALSE(settings.InGame->ActiveSelf());
  settings.ClosePopup();
  EXPECT_TRUE(settings.InGame->ActiveSelf());
  EXPECT_FLOAT_EQ(settings.TopContain->AnchoredPosition().y, shifted.y + 100);
}

}  // namespace
