#include "app/battle/Hud/FeedbackTexts.h"
#include "app/battle/Hud/JoyTroopButtonManager.h"
#include "app/battle/Hud/TroopButtonRow.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Graphic.h"
#include "simulation/schema/ConstructionComponents.h"
#include "tests/app/battle/Hud/BattleHudFixture.h"

namespace {

class TroopButtonsTest : public BattleHudTest {
 protected:
  JoyTroopButtonManager& Button(int i) { return *Hud().TroopButtons->Buttons.at(static_cast<std::size_t>(i)); }
  int TroopsOf(const JoyTroopButtonManager& button) {
    const auto* c = MyPlayerControl::CurrentFrame()->Get<Sim::ConstructorComp>(button.ConstructorEntity);
    return c ? c->CurTroop : -1;
  }
  // The refusal line showing over the buttons; empty when none shows.
  std::string Refusal() {
    for (Engine::Transform* child : Hud().Feedback->GetTransform().Children())
      if (!child->Object().IsDestroyed())
        if (auto* text = child->Object().GetComponent<Engine::Text>()) return text->text;
    return "";
  }
};

// The level's swordsmen come three to a batch, 90 gold each, into a barracks of 9: three
// purchases fill it counting the queue, a fourth is refused; the queue is paid and delivered one
// batch a fill apart.
TEST_F(TroopButtonsTest, CapsStackAndDelivery) {
  Build(1);
  JoyTroopButtonManager& button = Button(0);
  ASSERT_TRUE(button.IsUnlocked);
  EXPECT_EQ(button.curTroop->text, "--");
  EXPECT_EQ(button.totalTroop->text, "9");
  EXPECT_EQ(button.priceText->text, "90");
  for (int f = 0; f < 1200 && Control().GoldLeft() < 270; ++f) Frames(1);
  const int before = Control().GoldLeft();
  for (int i = 0; i < 3; ++i) Tap(button.Object());
  EXPECT_EQ(button.Stack(), 9);
  EXPECT_EQ(button.StackTxt->text, "x9");
  EXPECT_TRUE(button.StackContain->ActiveSelf());
  EXPECT_LE(Control().GoldLeft(), before - 270 + 24) << "the gold shown drops at each purchase";
  Tap(button.Object());
  EXPECT_EQ(button.Stack(), 9) << "full counting the queue";
  EXPECT_EQ(Refusal(), FeedbackTexts::LimitReachedText);

  // One batch per fill of the swordsman's 3 seconds.
  const float fill = button.Duration;
  Frames(static_cast<int>(fill * 60) + 10);
  EXPECT_EQ(button.Stack(), 6);
  EXPECT_EQ(TroopsOf(button), 3);
  Frames(static_cast<int>(fill * 60 * 2) + 10);
  EXPECT_EQ(button.Stack(), 0);
  EXPECT_EQ(TroopsOf(button), 9);
  EXPECT_FALSE(button.StackContain->ActiveSelf());
  EXPECT_EQ(button.curTroop->text, "9");
  EXPECT_EQ(Control().GoldLeft(), Game().CurrentGold) << "every batch paid, nothing held back";
}

// Troops bought for a construction that is lost are never paid: their gold comes back, and the
// button the next construction takes starts with an empty queue.
TEST_F(TroopButtonsTest, BatchesOfALostConstructionAreNeverPaidNorPassedOn) {
  Build(1);
  JoyTroopButtonManager& button = Button(0);
  for (int f = 0; f < 1200 && Control().GoldLeft() < 270; ++f) Frames(1);
  const int simGold = Game().CurrentGold;
  for (int i = 0; i < 3; ++i) Tap(button.Object());
  ASSERT_EQ(button.Stack(), 9);
  const Sim::EntityHandle barracks = button.ConstructorEntity;
  ASSERT_TRUE(Control().OnDestroyConstructCommand(barracks));
  Frames(5);
  EXPECT_FALSE(button.IsUnlocked);
  EXPECT_EQ(Control().GoldLeft(), Game().CurrentGold) << "no gold held for the lost batches";
  EXPECT_GE(Game().CurrentGold, simGold) << "no batch was paid";
  Build(1);
  EXPECT_TRUE(button.IsUnlocked);
  EXPECT_NE(button.ConstructorEntity, barracks);
  EXPECT_EQ(button.Stack(), 0);
  Frames(400);
  EXPECT_EQ(TroopsOf(button), 0) << "no troops went to the new barracks";
}

}  // namespace
