/*
 * Checks how several popups share one paused clock. The time scale stays 0 while a living holder
 * remains, and the release that drops the last hold applies the scale passed to it.
 */
#include "FrameworkFixture.h"
#include "app/framework/Popup/PausingPopups.h"

namespace {

class Holder : public Engine::Component {};

class PausingPopupsTest : public FrameworkTest {
 protected:
  Holder& Make(const char* name) { return game->GetWorld().CreateObject(name).AddComponent<Holder>(); }
};

TEST_F(PausingPopupsTest, TimeRunsAgainOnlyWhenTheLastHoldGoes) {
  Holder& settings = Make("Settings");
  Holder& newEnemy = Make("NewEnemy");
  PausingPopups::Hold(settings);
  PausingPopups::Hold(newEnemy);
  PausingPopups::Hold(newEnemy);  // a second showing of the same popup is the same hold
  // The 0.5 has no effect yet, because newEnemy still holds the pause.
  PausingPopups::Release(settings, 0.5f);
  EXPECT_TRUE(PausingPopups::Paused());
  EXPECT_EQ(Engine::Time::TimeScale(), 0);
  PausingPopups::Release(newEnemy, 0.5f);
  EXPECT_FALSE(PausingPopups::Paused());
  EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
}

TEST_F(PausingPopupsTest, ALetGoWithoutAHoldChangesNothing) {
  Holder& open = Make("Open");
  Holder& never = Make("Never");
  PausingPopups::Hold(open);
  PausingPopups::Release(never, 1);
  EXPECT_EQ(Engine::Time::TimeScale(), 0);
  PausingPopups::Release(open, 1);
  // A scale of 2 differs from the 1 passed below, so a release that wrongly took effect would
  // show.
  Engine::Time::SetTimeScale(2);
  PausingPopups::Release(open, 1);  // closed twice: the second close resumes nothing
  EXPECT_EQ(Engine::Time::TimeScale(), 2);
}

TEST_F(PausingPopupsTest, AHolderThatIsGoneHoldsNothing) {
  Holder& gone = Make("Gone");
  Holder& open = Make("Open");
  PausingPopups::Hold(gone);
  PausingPopups::Hold(open);
  // No Release follows for this holder. Once the frame has passed its hold no longer counts, which
  // makes the release of open the last one.
  game->GetWorld().Destroy(gone.Object());
  Frames(1);
  PausingPopups::Release(open, 1);
  EXPECT_FALSE(PausingPopups::Paused());
  EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

}  // namespace
