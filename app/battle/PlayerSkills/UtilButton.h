#pragma once

#include <string>

#include "app/framework/Singleton.h"
#include "content/loader/tables/SkillConfig.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Graphic.h"
#include "simulation/schema/AssetRefs.h"

class UltiGUIController;

// Seconds as a cool-down shows them: the nearest whole number, halves to the even one.
int CoolDownShown(float seconds);

// A player-skill button: released, it casts its skill, spends one of the profile's charges,
// shows the skill's banner and cools down, its seconds counting on it. A cast the player
// control could not send changes nothing. With the last charge spent it greys for the battle.
class UtilButton : public Engine::Component {
 public:
  Engine::Button* myButton = nullptr;
  Engine::Image* Icon = nullptr;
  Engine::Image* imgActive = nullptr;
  Engine::Image* FillCoolDown = nullptr;
  Engine::Text* txtCoolDown = nullptr;
  Engine::Text* txtAmount = nullptr;  // the charges left, on the button's badge
  std::string NameSkill, Content;
  bool WasUsed = false;
  Sim::AssetRefSkillDataConfig Skill;
  Engine::Vector3 FirePos;
  int TimeUse = 0;
  int Amount = 0;
  float TimeCoolDown = 0;
  float Range = 0;
  int curValue = 0;
  UltiGUIController* Controller = nullptr;
  int index = -1;
  int IndexUIFxSkill = -1;

  virtual void Init(UltiGUIController& controller, const SkillContain& skill, int indexSkill);
  virtual void OnButtonRelease();
  // Casts at FirePos; answers whether the cast was sent.
  bool UsingSkill();

 protected:
  void OnFirstFrame() override;

 private:
  void EndCoolDown();
  std::string castSound_;
};
