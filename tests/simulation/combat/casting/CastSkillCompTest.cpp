// The cast countdown: a cast whose time reaches exactly 0 still waits one more tick.
#include <gtest/gtest.h>

#include "platform/sim/Frame.h"
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/GameSchema.h"

namespace Sim {
namespace {

TEST(CastSkillComp, ACastReachingExactlyZeroEndsOneTickLater) {
  RegisterGameSchema();
  auto context = std::make_shared<FrameContext>();
  context->Assets = std::make_shared<AssetDatabase>();
  Frame f(context);
  const EntityHandle caster = f.Create();
  CastSkillComp cast;
  cast.IsCasting = true;
  cast.CastingSkill = f.Create();
  cast.CastSkillTime = f.DeltaTime() * Fixed::FromInt(2);
  f.Add(caster, cast);
  const bool castingAfter[] = {true, true, true, false};  // 2 ticks to 0, one at 0, then done
  for (bool casting : castingAfter) {
    CastSkillComp::DoUpdate(f, caster);
    EXPECT_EQ(static_cast<bool>(f.Get<CastSkillComp>(caster)->IsCasting), casting)
        << "time left " << f.Get<CastSkillComp>(caster)->CastSkillTime.Raw;
  }
}

}  // namespace
}  // namespace Sim
