#pragma once

#include <functional>

#include "app/battle/Input/InputGestureManager.h"
#include "app/battle/Rally/ConstructorFomationFlagAttack.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/world/GroundShapes.h"
#include "platform/engine/world/SpriteRenderer.h"
#include "platform/sim/EntityHandle.h"

class MoveCanvasRange;

// An own construction's rally flag. A finger (or the mouse's left button) pressed on it holds
// it; while held only that finger drags it over the field, a ground line runs from the
// construction to it, a ring shows the troops' detection range, and it turns into an attack
// marker over an enemy unit or construction; the release sets the squad's rally point.
class ConstructorFomationFlag : public Engine::Component {
 public:
  // Flag colours by the site the construction stands on.
  static const Engine::Color& ColorBG(int id);
  static constexpr float SQRTRange = 2;
  static constexpr Engine::Vector3 Edge{15, 0, 70};
  static constexpr float FlagHeight = 2.6f, FlagWidth = 1.7f;  // world units of the picture
  static constexpr float HeldScale = 1.18f;                    // the picture while held
  // The class icon's size and its centre from the pole's foot (the roundel on the cloth).
  static constexpr float IconSize = 0.8f;
  static constexpr Engine::Vector2 IconAt{0.55f, 1.62f};

  // What the flag asks of the battle (unset ones are skipped): the player control's
  // formation command, and the touch input whose camera dragging it holds off.
  static inline std::function<void(Sim::EntityHandle, Engine::Vector3)> OnConstructorFomationSet;
  static inline Engine::Ref<InputGestureManager> InputGestureManage;

  Sim::EntityHandle constructorRef;
  Engine::Transform* CacheTransform = nullptr;
  Engine::Ref<Engine::SpriteRenderer> flagImg, clanIcon;
  Engine::Ref<Engine::GroundDisc> Disc;
  Engine::Ref<Engine::GameObject> flagContain;
  Engine::Ref<Engine::GameObject> Detectrange;
  Engine::Ref<Engine::GroundRing> DetectRing;
  Engine::Ref<Engine::GroundDisc> DetectFill;
  Engine::Ref<ConstructorFomationFlagAttack> Attack;
  bool isActive = false;
  bool AttackState = false;
  bool defaultRange = true;  // the target is a unit (false: an enemy construction)
  float DetecRange = 6;
  Engine::Ref<Engine::GameObject> transformAttackTarget;  // the target's object
  Engine::Vector3 curPos, startPos;
  float TargetRange = 2;
  int id = 0;
  int heldFinger = -1;  // the finger that picked the flag

  // The flag on `host` (its point: a construction view's flag point, or an object of its own),
  // made there once and given to `construction`.
  static ConstructorFomationFlag& Create(Engine::GameObject& host, Sim::EntityHandle construction);

  void Init(Sim::EntityHandle construction);
  // Every frame while held: aims at an enemy under the flag or lets go of one gone or left.
  void DoUpdate();
  void OnPressDown(const Engine::Touch& touch);
  void OnDrag(const Engine::Touch& touch);
  void OnButtonRelease(const Engine::Touch& touch);
  // Ends a hold without setting the rally point (the battle's end, the tutorial).
  void OnButtonReleaseTutorial();
  // Its construction is gone: the flag hides and no press picks it until Init gives it another.
  void Retire();
  void ChangeToAttackFlag(Engine::Transform& target, bool isDefault, float radius);
  void ChangeToNomad();
  void TryToBeNormad();
  // Places the flag without a hold (army orders).
  void MoveTo(Engine::Vector3 position);
  // Whether a screen point (pixels, y up) is on the flag's picture or its disc.
  bool Covers(Engine::Vector2 screen) const;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void EndHold();
  std::vector<Engine::InputSubscription> touches_;
  int press_ = 0, drag_ = 0, release_ = 0;
};
