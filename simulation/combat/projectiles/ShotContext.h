#pragma once
// What a projectile's hit is credited to: its skill entity, the shooter and the skill config.
#include <optional>

#include "platform/sim/EntityHandle.h"

namespace Sim {

class Frame;
class SkillDataConfig;

struct ShotContext {
  EntityHandle SkillEntity;
  EntityHandle Owner;
  const SkillDataConfig* Skill;

  // None when the projectile, its skill entity or the skill config is gone.
  static std::optional<ShotContext> Of(Frame& f, EntityHandle projectile);
};

}  // namespace Sim
