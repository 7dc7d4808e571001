/*
 * Checks which units get a health bar, how full it is and when it goes. Each test builds a Battle,
 * which holds a world, a simulation frame and the two components under test, then adds units
 * through the frame's components. Show steps the clock and syncs the views before the bars,
 * because the bars read both the frame and the views. The tests then look at the HealthBar
 * components found under the bars' transform.
 */
#include "app/battle/HurtHealthBars.h"

#include <gtest/gtest.h>

#include "platform/engine/Assets.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/GameSchema.h"
#include "simulation/schema/UnitComponents.h"

using namespace Engine;

namespace {

constexpr Sim::AssetId kOurs{1}, kEnemy{2};

// A battle frame with views for its entities and the bars over them.
struct Battle {
  World world;
  EntityViews& views = world.CreateObject("views").AddComponent<EntityViews>();
  HurtHealthBars& bars = world.CreateObject("bars").AddComponent<HurtHealthBars>();
  // The lambda runs at once, so the schema is registered before the frame is built from its
  // context. Capacity 16 is ample for the one or two units a test adds.
  Sim::Frame frame{[] {
    Sim::RegisterGameSchema();
    auto context = std::make_shared<Sim::FrameContext>();
    context->Assets = std::make_shared<Sim::AssetDatabase>();
    context->EntityCapacity = 16;
    return context;
  }()};
  Battle() {
    for (const char* address : {"views/troops/test", "views/enemies/test"})
      Assets::RegisterTemplate(address, [](GameObject& root) { root.AddComponent<BoundView>(); });
    // Any id but kEnemy resolves to the troop address; both results match a template registered
    // above, so a view can be built for either side.
    views.addressOf = [](Sim::AssetId id) {
      return std::string(id == kEnemy ? "views/enemies/" : "views/troops/") + "test";
    };
  }
  Sim::EntityHandle Unit(Sim::AssetId view, int health, int max, bool dead = false) {
    Sim::EntityHandle e = frame.Create();
    frame.Add(e, Sim::View{view});
    frame.Add(e, Sim::Transform3D::At(Sim::FixedVector3::FromInt(3, 0, 5)));
    Sim::HealthComp h{};
    h.HealthValue = Sim::Fixed::FromInt(health);
    h.MaxHealth = Sim::Fixed::FromInt(max);
    h.IsDead = dead;
    frame.Add(e, h);
    return e;
  }
  void Show() {
    Time::BeginFrame(1.0f / 60);
    ++frame.Number;
    views.Sync(frame);
    bars.Sync(frame, views);
  }
  std::vector<HealthBar*> Bars() {
    std::vector<HealthBar*> found;
    // A bar destroyed during a sync counts as gone here, even if it is still listed among the
    // children.
    for (Transform* child : bars.GetTransform().Children())
      if (auto* bar = child->Object().GetComponent<HealthBar>(); bar && !child->Object().IsDestroyed())
        found.push_back(bar);
    return found;
  }
};

TEST(HurtHealthBars, OnlyHurtLivingUnitsShowABarFilledToTheirShare) {
  struct Case {
    const char* what;
    int health, max;
    bool dead;
    bool shown;
  };
  // The hurt unit gives 10 / 40 = 0.25, the fill expected below. The last case has a maximum of 0,
  // where a share cannot be computed, and must show no bar.
  for (const Case& c : {Case{"unhurt", 40, 40, false, false}, Case{"hurt", 10, 40, false, true},
                        Case{"dead", 0, 40, true, false}, Case{"no health at all", 0, 0, false, false}}) {
    Time::Reset();
    Battle b;
    b.Unit(kOurs, c.health, c.max, c.dead);
    b.Show();
    const auto bars = b.Bars();
    ASSERT_EQ(bars.size(), c.shown ? 1u : 0u) << c.what;
    if (!c.shown) continue;
    EXPECT_FLOAT_EQ(bars[0]->fill, 0.25f) << c.what;
    EXPECT_EQ(bars[0]->GetTransform().Position(), Vector3(3, 0, 5)) << "the bar stands on its unit";
  }
}

TEST(HurtHealthBars, ABarGoesWhenItsUnitHealsOrDiesAndEnemiesShowRed) {
  Time::Reset();
  Battle b;
  Sim::EntityHandle ours = b.Unit(kOurs, 20, 40);
  Sim::EntityHandle enemy = b.Unit(kEnemy, 30, 40);
  b.Show();
  ASSERT_EQ(b.Bars().size(), 2u);
  EXPECT_NE(b.Bars()[0]->fillColor, b.Bars()[1]->fillColor) << "the enemy's bar is not our colour";

  // Ours reaches its full 40 of 40. The enemy keeps 30 of 40 health, so the dead flag alone has to
  // remove its bar.
  b.frame.Get<Sim::HealthComp>(ours)->HealthValue = Sim::Fixed::FromInt(40);
  b.frame.Get<Sim::HealthComp>(enemy)->IsDead = true;
  b.Show();
  EXPECT_TRUE(b.Bars().empty());
}

}  // namespace
