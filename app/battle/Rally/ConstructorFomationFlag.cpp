/*
 * Draws a site's rally flag and lets a finger carry it to a new rally point. A press inside the
 * flag's box on screen starts a hold, drags move the flag over the ground, and the update during a
 * hold swaps the flag for an attack marker when it comes near an enemy. The release settles the
 * point, reports it through OnConstructorFomationSet and restores the flag. The flags share one
 * set of held fingers, so a hold must be ended through EndHold, which frees its finger.
 */
#include "app/battle/Rally/ConstructorFomationFlag.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "app/battle/Camera/IngameCameraManager.h"
#include "app/battle/FrontConstains.h"
#include "app/battle/GameFrontController.h"
#include "app/battle/Input/PointerInputManager.h"
#include "app/battle/Rally/MoveCanvasRange.h"
#include "app/battle/Sites/ClassIcons.h"
#include "app/battle/Sites/ConstructionManager.h"
#include "platform/engine/views/EntityViews.h"
#include "app/battle/Sites/SiteSounds.h"
#include "app/battle/Views/ConstructionViews.h"
#include "app/battle/Views/EntityViewConstructor.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/World.h"
#include "platform/engine/views/SimMath.h"
#include "simulation/rules/common/Battle.h"

using Engine::Vector2;
using Engine::Vector3;

namespace {

// One colour per site, as the flags' pictures are drawn (art/rally/flag-N.png).
const std::array<Engine::Color, 6> kColors = {{{0.2f, 0.45f, 0.95f, 1},
                                               {0.85f, 0.2f, 0.2f, 1},
                                               {0.2f, 0.7f, 0.3f, 1},
                                               {0.95f, 0.7f, 0.15f, 1},
                                               {0.6f, 0.3f, 0.85f, 1},
                                               {0.15f, 0.75f, 0.8f, 1}}};

// The fingers holding a flag: one flag a finger.
std::set<int>& HeldFingers() {
  // Where two flags overlap on screen, the first to handle the press takes the finger and the
  // other then ignores it.
  static std::set<int> held;
  return held;
}

// Height is ignored and no root is taken, so results must be compared with squared ranges.
float SqrGround(Vector3 a, Vector3 b) {
  const float dx = a.x - b.x, dz = a.z - b.z;
  return dx * dx + dz * dz;
}

Engine::GameObject& Child(Engine::GameObject& parent, const char* name) {
  return parent.GetWorld().CreateObject(name, &parent.GetTransform());
}

}  // namespace

// Out-of-range ids take the nearest end of the table: 7 gives the colour at index 5, -1 the one at
// index 0.
const Engine::Color& ConstructorFomationFlag::ColorBG(int index) {
  return kColors[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(kColors.size()) - 1))];
}

// A host that already carries a flag is reused: its parts stay and Init binds them to the new
// construction, which also brings back a retired flag.
ConstructorFomationFlag& ConstructorFomationFlag::Create(Engine::GameObject& host, Sim::EntityHandle construction) {
  if (auto* made = host.GetComponent<ConstructorFomationFlag>()) {
    made->Init(construction);
    return *made;
  }
  auto& flag = host.AddComponent<ConstructorFomationFlag>();
  flag.CacheTransform = &host.GetTransform();

  Engine::GameObject& range = Child(host, "DetectRange");
  flag.DetectFill = &range.AddComponent<Engine::GroundDisc>();
  flag.DetectFill->color = {1, 1, 1, 0.1f};
  flag.DetectRing = &Child(range, "Ring").AddComponent<Engine::GroundRing>();
  flag.DetectRing->color = {1, 1, 1, 0.7f};
  flag.DetectRing->width = 0.18f;
  flag.Detectrange = &range;
  range.SetActive(false);

  Engine::GameObject& contain = Child(host, "Flag");
  flag.flagContain = &contain;
  flag.Disc = &Child(contain, "Disc").AddComponent<Engine::GroundDisc>();
  flag.Disc->radius = 0.75f;
  Engine::GameObject& picture = Child(contain, "Picture");
  flag.flagImg = &picture.AddComponent<Engine::SpriteRenderer>();
  flag.flagImg->size = {FlagWidth, FlagHeight};
  flag.flagImg->pivot = {0.22f, 0};  // the pole stands on the rally point
  // The icon stands where the flag stands, its pivot set so that it lands on the cloth's
  // roundel (an upright picture's offsets, unlike world heights, are not foreshortened).
  Engine::GameObject& icon = Child(picture, "ClanIcon");
  icon.GetTransform().localPosition = {0, 0, -0.05f};  // just before the cloth
  flag.clanIcon = &icon.AddComponent<Engine::SpriteRenderer>();
  flag.clanIcon->size = {IconSize, IconSize};
  // A sprite's centre lies (0.5 - pivot) * size from its origin; solving that for IconAt gives
  // this pivot.
  flag.clanIcon->pivot = {0.5f - IconAt.x / IconSize, 0.5f - IconAt.y / IconSize};

  flag.Attack = &ConstructorFomationFlagAttack::Create(host);
  flag.Init(construction);
  return flag;
}

// The reference is stored and the flag shown before the component is looked up, so without a frame
// or component the flag keeps its previous place, colours and range.
void ConstructorFomationFlag::Init(Sim::EntityHandle construction) {
  constructorRef = construction;
  flagContain->SetActive(true);
  Sim::Frame* frame = Engine::EntityViews::Cur_F;
  const auto* comp = frame ? frame->Get<Sim::ConstructorComp>(construction) : nullptr;
  if (!comp) return;
  id = comp->ConstructorID;
  CacheTransform->SetPosition(Engine::ToVector3(comp->FlagStartPos));
  Engine::Color disc = ColorBG(id);
  disc.a = 0.75f;
  Disc->color = disc;
  flagImg->sprite = LayoutSprite("art/rally/flag-" + std::to_string(std::min(id, 5)) + ".png");
  if (const auto* troop = frame->FindAsset<Sim::TroopStatsDataConfig>(comp->TroopConfigData.Id)) {
    clanIcon->sprite = LayoutSprite(ClassIcons::Of(troop->clan));
    DetecRange = Engine::ToFloat(troop->DetectedRange);
  }
  DetectRing->radius = DetectFill->radius = DetecRange;
}

// Ends a running hold first, so the finger and the camera gestures are released. ChangeToNomad
// shows the flag again, so hiding it must come afterwards.
void ConstructorFomationFlag::Retire() {
  OnButtonReleaseTutorial();
  ChangeToNomad();
  flagContain->SetActive(false);
  constructorRef = {};
}

void ConstructorFomationFlag::OnFirstFrame() {
  PointerInputManager* pointer = PointerInputManager::Instance();
  if (!PointerInputManager::InstanceExists()) return;
  press_ = pointer->PressedTouch.Subscribe([this](const Engine::Touch& t) { OnPressDown(t); });
  drag_ = pointer->DraggedTouch.Subscribe([this](const Engine::Touch& t) { OnDrag(t); });
  release_ = pointer->ReleasedTouch.Subscribe([this](const Engine::Touch& t) { OnButtonRelease(t); });
}

void ConstructorFomationFlag::OnDestroy() {
  // Destroyed in mid-hold, the flag would otherwise leave its finger in the shared set and the
  // camera gestures off.
  if (isActive) EndHold();
  if (!PointerInputManager::InstanceExists()) return;
  PointerInputManager* pointer = PointerInputManager::Instance();
  pointer->PressedTouch.Unsubscribe(press_);
  pointer->DraggedTouch.Unsubscribe(drag_);
  pointer->ReleasedTouch.Unsubscribe(release_);
}

void ConstructorFomationFlag::OnUpdate() {
  if (isActive) DoUpdate();
}

bool ConstructorFomationFlag::Covers(Vector2 screen) const {
  const Engine::Camera* camera = IngameCameraManager::CameraIngame.Get();
  if (!camera || !flagContain->ActiveSelf()) return false;
  const Vector3 foot = CacheTransform->Position();
  const Vector3 base = camera->WorldToScreenPoint(foot);
  const Vector3 top = camera->WorldToScreenPoint(foot + Vector3{0, FlagHeight, 0});
  if (base.z <= 0) return false;
  // The picture's box (the pole near its left), with a finger's slack round it.
  const float height = top.y - base.y, width = height * FlagWidth / FlagHeight, slack = height * 0.2f;
  // The shares 0.22 and 0.78 match the sprite's pivot; a flag 100 pixels high gets a slack of 20
  // on each side.
  const float left = base.x - width * 0.22f - slack, right = base.x + width * 0.78f + slack;
  return screen.x >= left && screen.x <= right && screen.y >= base.y - slack && screen.y <= top.y + slack;
}

// The tests come before the first change, so a rejected press has no effect. FindAlly has to
// succeed because the construction's position is read for startPos.
void ConstructorFomationFlag::OnPressDown(const Engine::Touch& touch) {
  // The mouse's pan buttons pan; only a finger or the left button picks a flag.
  if (isActive || touch.fingerId == PointerInputManager::kPanButtonFinger || HeldFingers().contains(touch.fingerId) ||
      !ConstructionManager::FindAlly(constructorRef) || !Covers(touch.position))
    return;
  heldFinger = touch.fingerId;
  HeldFingers().insert(heldFinger);
  Detectrange->SetActive(true);
  isActive = true;
  flagImg->GetTransform().localScale = Vector3::One() * HeldScale;  // lifted in the hand
  const ConstructionEntry* construction = ConstructionManager::FindAlly(constructorRef);
  startPos = construction->Position();
  ConstructionManager* registry = ConstructionManager::Instance();
  if (ConstructionManager::InstanceExists() && registry->MoveCanvas) {
    registry->MoveCanvas->Init(startPos, CacheTransform->Position());
    registry->MoveCanvas->OnShowShape();
  }
  // Gestures stay off for the length of the hold; EndHold turns them on again.
  if (InputGestureManage) InputGestureManage->DoDeActive();
}

void ConstructorFomationFlag::OnDrag(const Engine::Touch& touch) {
  if (!isActive || touch.fingerId != heldFinger) return;
  const Engine::Camera* camera = IngameCameraManager::CameraIngame.Get();
  if (!camera) return;
  const auto ground = FrontConstains::GetWorldPosFromScreenPos({touch.position.x, touch.position.y, 0}, *camera);
  // Where the finger points at no ground, the flag stays at its last point.
  if (!ground) return;
  curPos = *ground;
  CacheTransform->SetPosition(curPos);
  ConstructionManager* registry = ConstructionManager::Instance();
  if (ConstructionManager::InstanceExists() && registry->MoveCanvas) registry->MoveCanvas->DoUpdateEndPos(curPos);
  DetectRing->radius = DetecRange;
}

// Looks for something to attack near the held flag. Units are tested before camps and the first
// one in range wins, not the nearest; once found, the target is kept until TryToBeNormad lets it
// go.
void ConstructorFomationFlag::DoUpdate() {
  if (AttackState) {
    TryToBeNormad();
    // Tested again because TryToBeNormad may have just cleared the target, which the next line
    // dereferences.
    if (AttackState) {
      const Vector3 at = transformAttackTarget->GetTransform().Position();
      Attack->GetTransform().SetPosition({at.x, 0.2f, at.z});
    }
    return;
  }
  const Vector3 flag = CacheTransform->Position();
  Sim::Frame* frame = Engine::EntityViews::Cur_F;
  Engine::EntityViews* views =
      GameFrontController::InstanceExists() ? GameFrontController::Instance()->Views.Get() : nullptr;
  if (frame && views)
    for (auto [e, health] : frame->Filter<Sim::HealthComp>()) {
      if (health->TeamID == Sim::TeamID::ALLY || health->clan == Sim::Clan::BUILDING || health->IsDead) continue;
      Engine::BoundView* view = views->ViewOf(e);
      // SQRTRange is compared with a squared distance, so it must hold the square of the range.
      if (view && SqrGround(view->GetTransform().Position(), flag) <= SQRTRange) {
        ChangeToAttackFlag(view->GetTransform(), true, 2);
        return;
      }
    }
  for (const auto& [e, camp] : ConstructionViews::DicEnemyConstructor) {
    const float r = camp->ColliderRadius;
    if (camp->Object().ActiveInHierarchy() && SqrGround(camp->GetTransform().Position(), flag) < r * r) {
      ChangeToAttackFlag(camp->GetTransform(), false, r);
      return;
    }
  }
}

void ConstructorFomationFlag::TryToBeNormad() {
  Engine::GameObject* target = transformAttackTarget.Get();
  if (!target || !target->ActiveInHierarchy()) {
    ChangeToNomad();
    return;
  }
  const float d = SqrGround(target->GetTransform().Position(), CacheTransform->Position());
  // The limit mirrors the one that caught the target: SQRTRange for a unit, the collider radius
  // for a camp. With a radius of 3, a flag 3.5 away gives 12.25 > 9 and lets go.
  if (defaultRange ? d > SQRTRange : d > TargetRange * TargetRange) ChangeToNomad();
}

// Swaps the flag's picture for the attack marker on the target. CacheTransform still follows the
// finger through OnDrag, so the distance to the target can be measured further on.
void ConstructorFomationFlag::ChangeToAttackFlag(Engine::Transform& target, bool isDefault, float radius) {
  transformAttackTarget = &target.Object();
  defaultRange = isDefault;
  AttackState = true;
  TargetRange = radius;
  flagContain->SetActive(false);
  const Vector3 at = target.Position();
  Attack->GetTransform().SetPosition({at.x, 0.2f, at.z});
  Attack->Init(radius);
}

void ConstructorFomationFlag::ChangeToNomad() {
  transformAttackTarget = {};
  AttackState = false;
  flagContain->SetActive(true);
  Attack->Object().SetActive(false);
}

// Shared by release, retirement and destruction. The finger is erased before heldFinger is reset,
// since the set is keyed by it.
void ConstructorFomationFlag::EndHold() {
  flagImg->GetTransform().localScale = Vector3::One();
  HeldFingers().erase(heldFinger);
  heldFinger = -1;
  Detectrange->SetActive(false);
  isActive = false;
  if (InputGestureManage) InputGestureManage->DoActive();
}

void ConstructorFomationFlag::OnButtonRelease(const Engine::Touch& touch) {
  // Only the finger that picked the flag lets it go; a release of any other does nothing.
  if (!isActive || touch.fingerId != heldFinger) return;
  Vector3 at = CacheTransform->Position();
  // Set on an enemy construction, the squad stands off its walls, back towards home.
  if (AttackState && !defaultRange) {
    // The step back runs along the line from home to the flag: dropped 10 from home on a camp of
    // radius 3, the flag moves back 4 and stands 6 from home.
    const Vector3 back = at - startPos;
    // A flag dropped on home itself has no direction to step along, so it stays.
    if (back.SqrLength() > 1e-6f) at = at - back.Normalized() * (1 + TargetRange);
  }
  defaultRange = true;
  // Clamping follows the step back, so the final point lies within the edges in either case.
  at.x = std::clamp(at.x, -Edge.x, Edge.x);
  at.z = std::clamp(at.z, -Edge.z, Edge.z);
  CacheTransform->SetPosition(at);
  EndHold();
  // The order carries the same clamped x and z that the flag shows, laid on height 0.
  if (OnConstructorFomationSet) OnConstructorFomationSet(constructorRef, {at.x, 0, at.z});
  ConstructionManager* registry = ConstructionManager::Instance();
  if (ConstructionManager::InstanceExists() && registry->MoveCanvas) registry->MoveCanvas->DoUpdateEndPos(at);
  Sim::Frame* frame = Engine::EntityViews::Cur_F;
  const auto* comp = frame ? frame->Get<Sim::ConstructorComp>(constructorRef) : nullptr;
  SiteSounds::Play(UIAudioType::TAP_MOVE);
  EntityViewConstructor* view = ConstructionViews::Ally(constructorRef);
  if (comp && comp->CurTroop > 0 && view) view->OnConstructorSetFormation();
  flagContain->SetActive(true);
  Attack->Object().SetActive(false);
}

// Drops the flag without giving an order: it stays where it was dragged, and
// OnConstructorFomationSet is not called.
void ConstructorFomationFlag::OnButtonReleaseTutorial() {
  if (isActive) EndHold();
}

void ConstructorFomationFlag::MoveTo(Vector3 position) { CacheTransform->SetPosition({position.x, 0, position.z}); }
