// A guide's click listener leaves its button with the guide: a later click reaches only the
// button's own listeners, never a guide that has gone.
#include "app/tutorial/ClickListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/engine/World.h"

namespace {

TEST(ClickListener, GoesWithItsOwnerAndLeavesTheOthers) {
  Engine::World world;
  auto& button = world.CreateObject("Button").AddComponent<Engine::Button>();
  int own = 0, guide = 0;
  button.onClick.push_back([&own] { ++own; });
  {
    ClickListener listener(button, [&guide] { ++guide; });
    button.Click();
    EXPECT_EQ(guide, 1);
  }
  button.Click();
  EXPECT_EQ(guide, 1);
  EXPECT_EQ(own, 2);
  EXPECT_EQ(button.onClick.size(), 1u);
}

TEST(ClickListener, AButtonGoneBeforeItsGuideIsNoFault) {
  Engine::World world;
  auto& object = world.CreateObject("Button");
  auto& button = object.AddComponent<Engine::Button>();
  int guide = 0;
  std::optional<ClickListener> held;
  held.emplace(ClickListener(button, [&guide] { ++guide; }));
  EXPECT_EQ(button.onClick.size(), 1u);
  world.Destroy(object);
  world.FinishFrame();
  held.reset();  // the button went before the guide
  EXPECT_EQ(guide, 0);
}

}  // namespace
