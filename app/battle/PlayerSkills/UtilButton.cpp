/*
 * Runs one skill button from release to the end of its cool-down. Init copies the skill's data, a
 * release calls UsingSkill, and a cast that was sent starts a fill tween whose end calls
 * EndCoolDown. WasUsed is the lock between them: the cast sets it and the end of the cool-down
 * clears it while charges remain, so a button without charges stays locked.
 */
#include "app/battle/PlayerSkills/UtilButton.h"

#include <cmath>

#include "app/battle/BattleContent.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "platform/sim/Frame.h"
#include "app/battle/PlayerSkills/UltiGUIController.h"
#include "app/battle/Control/InterfaceSound.h"
#include "app/battle/Toasts/ToastNoti.h"
#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tweens.h"
#include "platform/engine/views/SimMath.h"
#include "simulation/combat/skills/SkillDataConfig.h"

namespace {

const char* CastSound(UltiName name) {
  switch (name) {
    case UltiName::THUNDER_STORM:
      return "audio/battle/thunder.wav";
    case UltiName::EARTH_QUAKE:
      return "audio/battle/earthquake.wav";
    case UltiName::HELL_FRAME:
      return "audio/battle/hellfire.wav";
    default:
      return "audio/battle/buff-chime.wav";
  }
}

}  // namespace

int CoolDownShown(float seconds) { return static_cast<int>(std::nearbyint(seconds)); }

void UtilButton::OnFirstFrame() {
  if (myButton) myButton->onPressRelease.push_back([this] { OnButtonRelease(); });
}

void UtilButton::Init(UltiGUIController& controller, const SkillContain& skill, int indexSkill) {
  if (Icon) Icon->sprite = LayoutSprite(skill.Icon);
  NameSkill = skill.Name;
  Content = skill.DescriptionInGame;
  Skill.Id = BattleContent::Get().Content.IdOf(skill.Skill);
  // indexSkill is used unchecked here, so the caller must have tested it against UltiStat, as
  // UltiGUIController does before it builds the button.
  Amount = CoreGameDataManager::InstanceExists()
               ? CoreGameDataManager::Instance()->DataModel().UltiStat[static_cast<std::size_t>(indexSkill)].Amount
               : 0;
  index = indexSkill;
  Range = Engine::ToFloat(skill.RangeDetect);
  IndexUIFxSkill = skill.IndexUIFxSkill;
  Controller = &controller;
  castSound_ = CastSound(skill.NameSkill);
  if (txtAmount) txtAmount->text = std::to_string(Amount);
}

void UtilButton::OnButtonRelease() {
  if (!WasUsed) UsingSkill();
}

// Sending the command comes first and can fail; everything after it assumes the cast went out, so
// the toast, the glow and the cool-down are left alone on a false result.
bool UtilButton::UsingSkill() {
  // The charge goes only with a cast that left: a command dropped (no battle running) spends nothing.
  if (!MyPlayerControl::InstanceExists() || !MyPlayerControl::Instance()->OnUtilCommand(Skill, FirePos)) return false;
  const Sim::Frame* frame = MyPlayerControl::CurrentFrame();
  if (ToastNoti::InstanceExists())
    ToastNoti::Instance()->PushToastSkill(NameSkill, Content, Icon ? Icon->sprite : nullptr);
  const auto fx = static_cast<std::size_t>(IndexUIFxSkill);
  if (Controller && IndexUIFxSkill >= 0 && fx < Controller->FxSkill.size()) Controller->FxSkill[fx]->SetActive(true);
  ++TimeUse;
  --Amount;
  if (txtAmount) txtAmount->text = std::to_string(std::max(Amount, 0));
  // The profile's count goes down along with the button's own copy, so the two stay in step.
  if (CoreGameDataManager::InstanceExists()) CoreGameDataManager::Instance()->ChangeAmountSkill(index, -1);
  InterfaceSound::Play(castSound_);
  const auto* skill = frame ? frame->FindAsset<Sim::SkillDataConfig>(Skill.Id) : nullptr;
  // Without a current frame or a matching asset the cool-down is zero seconds long.
  TimeCoolDown = skill ? Engine::ToFloat(skill->ActivationTime) : 0;
  WasUsed = true;
  curValue = CoolDownShown(TimeCoolDown);
  if (txtCoolDown) {
    txtCoolDown->text = std::to_string(curValue);
    txtCoolDown->Object().SetActive(true);
  }
  if (imgActive) imgActive->Object().SetActive(true);
  // With no fill image there is no tween to wait for, so the cool-down ends at once.
  if (!FillCoolDown) {
    EndCoolDown();
    return true;
  }
  FillCoolDown->Object().SetActive(true);
  FillCoolDown->fillAmount = 1;
  // The tween's callbacks can run after the button is destroyed, so they check this reference
  // first.
  Engine::Ref<UtilButton> self(this);
  Engine::DoFill(*FillCoolDown, 0, TimeCoolDown)
      .SetEase(Tween::Ease::Linear)
      .OnUpdate([self] {
        if (!self.Exists()) return;
        // The seconds are counted apart from the fill, and the text is rewritten when the rounded
        // number changes, not on each frame.
        self->TimeCoolDown -= Engine::Time::DeltaTime();
        const int shown = CoolDownShown(std::max(self->TimeCoolDown, 0.f));
        if (shown == self->curValue) return;
        self->curValue = shown;
        if (self->txtCoolDown) self->txtCoolDown->text = std::to_string(shown);
      })
      .OnComplete([self] {
        if (self.Exists()) self->EndCoolDown();
      });
  return true;
}

void UtilButton::EndCoolDown() {
  const auto fx = static_cast<std::size_t>(IndexUIFxSkill);
  if (Controller && IndexUIFxSkill >= 0 && fx < Controller->FxSkill.size()) Controller->FxSkill[fx]->SetActive(false);
  if (txtCoolDown) txtCoolDown->Object().SetActive(false);
  if (FillCoolDown) FillCoolDown->Object().SetActive(false);
  if (Amount <= 0) {
    // Spent for this battle: grey, and it stays used.
    if (Icon) Icon->grey = true;
    if (FillCoolDown) FillCoolDown->fillAmount = 1;
    if (myButton) myButton->interactable = false;
    return;
  }
  if (imgActive) imgActive->Object().SetActive(false);
  WasUsed = false;
}
