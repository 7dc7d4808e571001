#pragma once

#include "platform/engine/anim/ClipAnimator.h"
#include "platform/engine/anim/Facing.h"
#include "platform/engine/views/BoundView.h"
#include "platform/engine/world/GroundShapes.h"

namespace Engine {

// The default view of a troop or an enemy: its clip sheet over a contact shadow and a team
// ring. It idles, walks while its entity moves (facing the way it goes) and, once removed,
// plays its death for the despawn delay.
// A unit's figure under a view's root: its clip sheet over a contact shadow and a team ring.
struct UnitBody {
  ClipAnimator* animator = nullptr;
  Facing* facing = nullptr;
  GroundRing* ring = nullptr;
  float deathSeconds = 0;  // the die clip's length

  // `sheetAddress` names its sprite (with a "sheet" entry); a stand-in figure takes its place
  // when the sheet is missing or broken.
  static UnitBody Build(GameObject& root, const std::string& sheetAddress, Color team);
};

class UnitView : public BoundView {
 public:
  static constexpr int kIdle = 0, kWalk = 1, kAttack = 2, kDie = 3, kVictory = 4, kSkill = 5;
  static constexpr float kFade = 0.05f;

  // Builds the unit under `root` (see UnitBody).
  static void Build(GameObject& root, const std::string& sheetAddress, Color team);

  ClipAnimator& Animator() const { return *animator_; }
  Facing& Facer() const { return *facing_; }

  void OnInstantiated(Sim::Frame& frame) override;
  void OnUpdateFromFrame(Sim::Frame& frame) override;
  void OnDespawn() override;

 private:
  ClipAnimator* animator_ = nullptr;
  Facing* facing_ = nullptr;
};

}  // namespace Engine
