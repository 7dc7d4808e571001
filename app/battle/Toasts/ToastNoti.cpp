/*
 * Two entry points share one banner: each switches the layout, fills its own texts and icon, and
 * leaves the rest to Animate, which fades the canvas group in, holds it and fades it out. With the
 * default times a banner lasts 0.2 + 1.6 + 0.4 = 2.2 seconds.
 */
#include "app/battle/Toasts/ToastNoti.h"

#include "platform/engine/Tweens.h"

void ToastNoti::ShowLayout(bool skill) {
  if (Skill) Skill->SetActive(skill);
  if (IconImgSkill) IconImgSkill->Object().SetActive(skill);
  if (Command) Command->SetActive(!skill);
  if (IconImgCommand) IconImgCommand->Object().SetActive(!skill);
}

void ToastNoti::PushToastSkill(const std::string& Title, const std::string& Content,
                               std::shared_ptr<Engine::Sprite> Icon) {
  ShowLayout(true);
  if (IconImgSkill) IconImgSkill->sprite = std::move(Icon);
  if (TitleTxt) TitleTxt->text = Title;
  if (ContentTxt) ContentTxt->text = Content;
  Animate();
}

void ToastNoti::PushToastCommand(const std::string& Title, std::shared_ptr<Engine::Sprite> Icon) {
  ShowLayout(false);
  if (IconImgCommand) IconImgCommand->sprite = std::move(Icon);
  if (CommandTxt) CommandTxt->text = Title;
  Animate();
}

void ToastNoti::Animate() {
  if (!BGToast) return;
  // The old banner may be in either half, fading in or waiting in Toast1 to fade out, so both
  // handles are killed.
  Toast.Kill();
  Toast1.Kill();
  Engine::Ref<ToastNoti> self(this);
  Toast = Engine::DoFade(*BGToast, 1, TimeFadeIn).OnComplete([self] {
    if (!self.Exists()) return;
    self->Toast1 = Engine::DoFade(*self->BGToast, 0, self->TimeFadeOut).SetDelay(self->Delay);
  });
}
