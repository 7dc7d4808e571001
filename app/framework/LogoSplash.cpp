/*
 * Builds a black backdrop with a centred logo, keeps the logo sized to the screen, and runs the
 * timed hand-over to the loading object. OnCreate must come first, since it sets the logo_ that
 * OnLateUpdate uses unchecked. The version check runs before the wait, so a changed version
 * empties the cache before the loading object is switched on.
 */
#include "app/framework/LogoSplash.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/UiBuilder.h"
#include "platform/tasks/Scheduler.h"

// A 1080 by 1920 screen at scale 0.8 has e = 1080 and gives 864 by 1200.
Engine::Vector2 LogoSplash::LogoBox(int width, int height, float scale) {
  const float e = static_cast<float>(std::min(width, height));
  return {(static_cast<float>(width) + e) / 2 * scale, (static_cast<float>(height) + e) / 2 * scale};
}

void LogoSplash::CheckAppVersion(const std::string& key) {
  const std::string running = Engine::Application::Version();
  if (Engine::Preferences::HasKey(key)) {
    if (Engine::Preferences::GetString(key) == running) return;
    Engine::Preferences::SetString(key, running);
    Engine::Application::ClearAssetCache();
    return;
  }
  Engine::Application::ClearAssetCache();
  Engine::Preferences::SetString(key, running);
}

void LogoSplash::OnCreate() {
  Engine::AddImage(Engine::CreateUi(Object(), "Black", Engine::UiBox::Fill()), nullptr, Engine::Color::Black());
  Engine::GameObject& logo = Engine::CreateUi(Object(), "Logo", Engine::UiBox::At({0.5f, 0.5f}, {1, 1}));
  Engine::AddImage(logo, texture).preserveAspect = true;
  logo_ = logo.GetComponent<Engine::RectTransform>();
}

void LogoSplash::OnLateUpdate() {
  const Engine::Canvas* canvas = logo_->RootCanvas();
  const float units = canvas ? canvas->ScaleFactor() : 1;
  // LogoBox works in screen pixels while sizeDelta is in canvas units, hence the division. Doing
  // it each frame lets the logo follow a resized window.
  logo_->sizeDelta = LogoBox(Engine::Screen::Width(), Engine::Screen::Height(), logoFullScreenScale) / units;
}

Tasks::Task<> LogoSplash::Run() {
  CheckAppVersion(VesionKey);
  co_await Tasks::Delay(LogoTime);
  if (LoadingSceneGo) LoadingSceneGo->SetActive(true);
  // The splash stays active until this frame ends, so the loading object is already on when the
  // black backdrop goes.
  co_await Tasks::EndOfFrame();
  Object().SetActive(false);
}
