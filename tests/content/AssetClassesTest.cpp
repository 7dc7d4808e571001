// The class table names every skill class the simulation implements, so content can use each.
#include <gtest/gtest.h>

#include "content/loader/AssetClasses.h"
#include "simulation/combat/skills/AreaSkillConfigs.h"
#include "simulation/combat/skills/SkillDataConfig.h"

namespace Content {
namespace {

template <class C>
void ExpectListed(const char* name) {
  const auto it = AssetClasses().find(name);
  ASSERT_NE(it, AssetClasses().end()) << name;
  EXPECT_NE(dynamic_cast<C*>(it->second.Create().get()), nullptr) << name;
}

TEST(AssetClasses, EverySkillWithABodyIsListed) {
  ExpectListed<Sim::SimpleMeleeSkill>("SimpleMeleeSkill");
  ExpectListed<Sim::SimpleDamageOverlapActiveSkill>("SimpleDamageOverlapActiveSkill");
  ExpectListed<Sim::DamageUpdateOverLapSkill>("DamageUpdateOverLapSkill");
#define SIM_EXPECT_LISTED_(Class) ExpectListed<Sim::Class>(#Class);
  SIM_AREA_SKILL_CLASSES(SIM_EXPECT_LISTED_)
#undef SIM_EXPECT_LISTED_
}

}  // namespace
}  // namespace Content
