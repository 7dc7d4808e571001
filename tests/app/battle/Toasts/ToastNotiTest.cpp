// The skill and order banner, and the gold texts.
#include "NoticesFixture.h"
#include "app/battle/Toasts/FloatingTexts.h"
#include "app/battle/Toasts/ToastNoti.h"
#include "app/battle/Camera/IngameCameraManager.h"
#include "platform/engine/Camera.h"

namespace {

TEST_F(NoticesTest, ASecondBannerRestartsTheFadeAndIsNotCutShort) {
  ToastNoti& noti = *ToastNoti::Instance();
  noti.PushToastSkill("Thunderstorm", "Lightning on an area", nullptr);
  EXPECT_TRUE(noti.Skill->ActiveSelf());
  EXPECT_FALSE(noti.Command->ActiveSelf());
  Frames(40);
  noti.PushToastCommand("进攻", nullptr);
  EXPECT_EQ(noti.CommandTxt->text, "进攻");
  EXPECT_FALSE(noti.Skill->ActiveSelf());
  // The first banner's fade-out would be under way by now.
  Frames(100);
  // By now 140 frames have passed since the first banner but only 100 since the second, so full
  // opacity means the first banner's fade no longer runs.
  EXPECT_EQ(noti.BGToast->alpha, 1);
  Frames(60);
  // At 160 frames after the second banner its own fade is over.
  EXPECT_EQ(noti.BGToast->alpha, 0);
}

TEST_F(NoticesTest, GoldTextsFollowTheirWorldPointAndGoBackToThePool) {
  Engine::GameObject& eye = game->GetWorld().CreateObject("Eye");
  auto& camera = eye.AddComponent<Engine::Camera>();
  eye.GetTransform().SetPosition({0, 30, -30});
  // From 30 up and 30 back, a pitch of 45 degrees looks straight at the origin, where the gold
  // text is placed.
  eye.GetTransform().localRotation = Engine::Quaternion::Euler(45, 0, 0);
  // The battle camera is a static shared by all tests, so it is set here and cleared again at the
  // end, before the world that owns this camera goes.
  IngameCameraManager::CameraIngame = Engine::Ref<Engine::Camera>(&camera);
  FloatingTexts& texts = *FloatingTexts::Instance();
  FloatingTexts::GoldAtWorld({0, 0, 0}, 25);
  FloatingTexts::GoldOnUi({200, 600}, 7);
  ASSERT_EQ(texts.WorldTexts->stack_Spawned.size(), 1u);
  ASSERT_EQ(texts.UiTexts->stack_Spawned.size(), 1u);
  // The HUD's late update drives the pools.
  const auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      texts.DoLateUpdate();
    }
  };
  auto* world = dynamic_cast<TextEffectAddGold*>(texts.WorldTexts->stack_Spawned[0]);
  auto* ui = dynamic_cast<TextEffectAddGold*>(texts.UiTexts->stack_Spawned[0]);
  EXPECT_EQ(world->text->text, "25");
  run(2);
  const auto screenOf = [](TextFlyEffect* t) { return t->GetComponent<Engine::RectTransform>()->ScreenRect(); };
  const Engine::Rect before = screenOf(world), uiBefore = screenOf(ui);
  eye.GetTransform().SetPosition({6, 30, -30});  // the camera pans right: the point moves left on screen
  run(1);
  EXPECT_LT(screenOf(world).x, before.x - 50);
  // The interface text has no world point, so the camera's move must leave its x alone. Only x is
  // compared.
  EXPECT_NEAR(screenOf(ui).x, uiBefore.x, 0.5f);
  // Long enough for both texts to finish and leave the spawned lists.
  run(100);
  EXPECT_TRUE(texts.WorldTexts->stack_Spawned.empty());
  EXPECT_TRUE(texts.UiTexts->stack_Spawned.empty());
  IngameCameraManager::CameraIngame = Engine::Ref<Engine::Camera>();
}

}  // namespace
