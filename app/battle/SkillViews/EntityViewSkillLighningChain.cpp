#include "app/battle/SkillViews/EntityViewSkillLighningChain.h"

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/engine/views/SimMath.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/CombatComponents.h"

namespace {

constexpr int kPreload = 2;
constexpr float kChest = 0.8f;  // a bolt strikes a unit about its chest, not its feet
// Frame times summed to the interval fall short of it by rounding; that close counts as run out.
constexpr float kRunOut = 1e-4f;

}  // namespace

void EntityViewSkillLighningChain::OnInstantiated(Sim::Frame& frame) {
  EntityViewSkillBulletBase::OnInstantiated(frame);
  if (!hits_.IsMade()) hits_.Make(Object().GetWorld(), ObjHit, kPreload);
  curHit = 0;
}

void EntityViewSkillLighningChain::OnUpdateFromFrame(Sim::Frame& frame) {
  EntityViewSkillBulletBase::OnUpdateFromFrame(frame);
  hits_.Tick();
  const auto* record = frame.Get<Sim::SkillTrackingHitComp>(Entity());
  if (!record || curHit >= record->CurIndex || curHit >= static_cast<int>(record->EntityHit.size())) return;
  tempTime -= Engine::Time::DeltaTime();
  if (tempTime > kRunOut) return;
  tempTime = hitIntervalHit;
  // A target without a place in this frame is tried again after the interval; the chain waits on it.
  const auto* target = frame.Get<Sim::Transform3D>(record->EntityHit[static_cast<std::size_t>(curHit)]);
  if (!target) return;
  const Engine::Vector3 at = Engine::ToVector3(target->Position);
  hits_.Spawn(at);
  if (curHit > 0) PlayImpactSound(at);  // each jump crackles where it lands; the bolt sounds its own end
  if (curHit > 0 && curHit - 1 < static_cast<int>(arcs.size()))
    arcs[static_cast<std::size_t>(curHit - 1)]->Strike(lastHit_ + Engine::Vector3(0, kChest, 0),
                                                       at + Engine::Vector3(0, kChest, 0));
  lastHit_ = at;
  ++curHit;
}

void EntityViewSkillLighningChain::OnDespawn() {
  EntityViewSkillBulletBase::OnDespawn();
  hits_.DespawnAll();
}
