/*
 * Checks the static event tables of Observer and the one-instance rule of Singleton. An event id
 * belongs to its first registration until that is removed, cleared or, if empty, dropped by a
 * call. The Singleton case runs in a World of its own and collects engine warnings through a log
 * listener, so it can compare the exact text. The handlers and the listener capture locals by
 * reference, so each must be gone before those locals are.
 */
#include <gtest/gtest.h>

#include "app/framework/Observer.h"
#include "app/framework/Singleton.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace {

class ObserverTest : public ::testing::Test {
 protected:
  // The tables are static and outlive a test, so a handler left in them would be called later with
  // dangling references.
  void TearDown() override { Observer::ClearObserverMenu(); }
};

TEST_F(ObserverTest, FirstRegistrationWinsUntilRemovedOrCleared) {
  int first = 0, second = 0;
  Observer::RegisterSignalsWithoutParam(EventID::BACKHOME, [&] { ++first; });
  Observer::RegisterSignalsWithoutParam(EventID::BACKHOME, [&] { ++second; });
  Observer::CallSignalsWithoutParam(EventID::BACKHOME);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  Observer::RemoveSignalsWithoutParam(EventID::BACKHOME);
  // The removal freed the id, so this registration takes hold, while the same one above was
  // ignored.
  Observer::RegisterSignalsWithoutParam(EventID::BACKHOME, [&] { ++second; });
  Observer::CallSignalsWithoutParam(EventID::BACKHOME);
  EXPECT_EQ(second, 1);
  Observer::ClearObserverMenu();
  Observer::CallSignalsWithoutParam(EventID::BACKHOME);
  EXPECT_EQ(second, 1) << "after a clear every call is a no-op";
}

TEST_F(ObserverTest, EmptyHandlerIsDroppedAtItsFirstCallThenTheIdIsFree) {
  Observer::RegisterSignalsObject(EventID::INFO_TROOP, nullptr);
  int star = -1;
  Observer::RegisterSignalsObject(EventID::INFO_TROOP, [&](const std::any& a) { star = std::any_cast<int>(a); });
  // This call meets the empty entry, drops it and runs nothing, so star keeps its -1.
  Observer::CallSignals(EventID::INFO_TROOP, 3);
  EXPECT_EQ(star, -1) << "the empty entry still held the id";
  Observer::RegisterSignalsObject(EventID::INFO_TROOP, [&](const std::any& a) { star = std::any_cast<int>(a); });
  Observer::CallSignals(EventID::INFO_TROOP, 3);
  EXPECT_EQ(star, 3);
}

TEST_F(ObserverTest, TablesOfDifferentArgumentCountsAreIndependent) {
  int zero = 0, three = 0;
  Observer::RegisterSignalsWithoutParam(EventID::NEXT_LEVEL, [&] { ++zero; });
  Observer::RegisterSignals3Object(
      EventID::NEXT_LEVEL, [&](const std::any&, const std::any&, const std::any& c) { three = std::any_cast<int>(c); });
  // Arguments travel as std::any, and std::any_cast<int> throws unless the stored type is exactly
  // int.
  Observer::CallSignals3Object(EventID::NEXT_LEVEL, 1, 2, 7);
  EXPECT_EQ(zero, 0);
  EXPECT_EQ(three, 7);
  Observer::CallSignals2Object(EventID::NEXT_LEVEL, 1, 2);  // no entry: nothing
  EXPECT_EQ(static_cast<int>(EventID::_INGAME_START_GAME), 20);
}

class Manager : public Singleton<Manager> {};

TEST(SingletonTest, SecondInstanceWarnsAndRemovesItselfStaleInstanceAnswersFalse) {
  Engine::World world;
  std::vector<std::string> warnings;
  Engine::Log::SetEcho(false);
  Engine::Log::SetListener([&](Engine::LogLevel l, const std::string& s) {
    if (l == Engine::LogLevel::Warning) warnings.push_back(s);
  });
  Engine::GameObject& a = world.CreateObject("a");
  auto& first = a.AddComponent<Manager>();
  Engine::GameObject& b = world.CreateObject("b");
  b.AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &first);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Trying to create a second instance of Manager");
  EXPECT_TRUE(b.IsDestroyed());
  // Destroy alone keeps the component's memory until FinishFrame. In between, TryGetInstance still
  // hands out the old pointer but answers false, and only afterwards does Instance give null.
  world.Destroy(a);
  Manager* stale = nullptr;
  EXPECT_FALSE(Manager::InstanceExists());
  EXPECT_FALSE(Manager::TryGetInstance(stale));
  EXPECT_EQ(stale, &first) << "the stale reference is handed out, the test says it is gone";
  world.FinishFrame();
  EXPECT_EQ(Manager::Instance(), nullptr);
  Engine::Log::SetListener(nullptr);
  Engine::Log::SetEcho(true);
}

}  // namespace
