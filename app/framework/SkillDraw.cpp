/*
 * Draws a skill from the catalogue by the profile's two counters and, as a separate step, moves
 * those counters on. The drawing and counting rules sit in the progression code, which is handed
 * the catalogue, the counters and a random source; this layer fetches them from the live managers
 * and writes results back through the store. Drawing changes no counter, so a caller follows each
 * granted skill with one SetupRateSkill.
 */
#include "app/framework/SkillDraw.h"

#include "app/framework/DataStore/CoreGameDataManager.h"
#include "app/framework/GameManager.h"
#include "app/progression/SkillDraw.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

const SkillContain* DrawSkillByRate() {
  if (!GameManager::InstanceExists() || !CoreGameDataManager::InstanceExists()) return nullptr;
  const CoreGameData& profile = CoreGameDataManager::Instance()->DataModel();
  const Progression::SkillDrawResult drawn = Progression::GetSkillByRate(
      GameManager::Instance()->SkillConfig, profile.TimeGetSkillType, profile.TimeGetSkillRarity,
      [](int min, int max) { return Engine::Random::Range(min, max); });
  if (!drawn.Skill) Engine::Log::Error("No skill drawn: " + drawn.Error);
  return drawn.Skill;
}

void SetupRateSkill(const SkillContain& skill) {
  if (!CoreGameDataManager::InstanceExists()) return;
  CoreGameDataManager& store = *CoreGameDataManager::Instance();
  const CoreGameData& profile = store.DataModel();
  // Both counters are worked out together before either is written, so the second choice below
  // does not see the first one's change.
  const Progression::DrawCounters after =
      Progression::CountersAfterDraw(skill, {profile.TimeGetSkillType, profile.TimeGetSkillRarity});
  // The store's own steps, so each change saves as the profile's other counters do.
  if (after.TimeGetSkillType == 0)
    store.ResetTimeGetSkillType();
  else
    store.SetTimeGetSkillType();
  // Only zero or not zero counts here: the computed number itself is not passed to the store.
  if (after.TimeGetSkillRarity == 0)
    store.ResetTimeGetSkillRarity();
  else
    store.SetTimeGetSkillRarity();
}
