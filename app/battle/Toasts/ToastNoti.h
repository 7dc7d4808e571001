#pragma once

#include <memory>
#include <string>

#include "app/framework/Singleton.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/tween/Tween.h"

// The HUD's banner for a cast player skill (its name, what it does, its icon) and for an army
// order (the order's name and icon). A new banner during an old one restarts from the alpha it
// has: the old fade-out never cuts the new banner short.
class ToastNoti : public Singleton<ToastNoti> {
 public:
  Engine::CanvasGroup* BGToast = nullptr;
  Engine::Image* IconImgSkill = nullptr;
  Engine::Image* IconImgCommand = nullptr;
  Engine::GameObject* Skill = nullptr;
  Engine::GameObject* Command = nullptr;
  Engine::Text* TitleTxt = nullptr;
  Engine::Text* ContentTxt = nullptr;
  Engine::Text* CommandTxt = nullptr;
  float TimeFadeIn = 0.2f;
  float TimeFadeOut = 0.4f;
  float Delay = 1.6f;
  Tween::Handle Toast, Toast1;

  void PushToastSkill(const std::string& Title, const std::string& Content, std::shared_ptr<Engine::Sprite> Icon);
  void PushToastCommand(const std::string& Title, std::shared_ptr<Engine::Sprite> Icon);

 private:
  void ShowLayout(bool skill);
  void Animate();
};
