/*
 * Follows the skill's ring of recorded positions with its own index, spawning one strike and one
 * sound per frame until it meets the recorded index.
 */
#include "app/battle/SkillViews/EntityViewSkillThunder.h"

#include "app/battle/Audio/IngameAudioManager.h"
#include "platform/engine/World.h"
#include "platform/engine/views/SimMath.h"
#include "simulation/schema/CombatComponents.h"

namespace {

constexpr int kPreload = 2;

}  // namespace

void EntityViewSkillThunder::OnInstantiated(Sim::Frame&) {
  if (!strikes_.IsMade()) strikes_.Make(Object().GetWorld(), Thunder, kPreload);
  // Starting over at 0 lets a reused view follow a new skill from its first position.
  curHit = 0;
  curPos = 0;
}

void EntityViewSkillThunder::OnUpdateFromFrame(Sim::Frame& frame) {
  strikes_.Tick();
  const auto* record = frame.Get<Sim::SkillTrackingHitComp>(Entity());
  if (!record || !frame.Has<Sim::SkillFieldsInfoComp>(Entity()) || curPos == record->CurIndexPos) return;
  // Wraps after the last slot: with curPos 10 and a recorded index of 3, it shows slots 0, 1 and
  // 2, then stops at 3.
  if (curPos >= kRing) curPos = 0;
  strikes_.Spawn(Engine::ToVector3(record->PosHit[static_cast<std::size_t>(curPos)]));
  if (IngameAudioManager::InstanceExists())
    IngameAudioManager::Instance()->PlaySoundUIByType(UIAudioType::PLAYER_SKILL_THUNDER);
  ++curPos;
}

void EntityViewSkillThunder::OnDespawn() { strikes_.DespawnAll(); }
