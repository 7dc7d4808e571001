/*
 * Builds the loading screen in code and registers the builder as a template. Build puts the
 * canvas, fade group and LoadingObject on the root, then creates the widgets and stores pointers
 * to them in the view, which later changes their text, fill and visibility. Background, logo,
 * title, progress and tip hang below bgObj and vanish when it is deactivated; the busy icon hangs
 * on the root, so it can be switched separately.
 */
#include "app/framework/LoadingView.h"

#include <cmath>

#include "app/framework/LoadingObject.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/framework/ScreenAdaptation/SetScreenUI.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

// Pulses the busy indicator (on real time: loading may pause the game).
class Pulse : public Component {
 protected:
  void OnUpdate() override {
    if (auto* image = GetComponent<Image>()) {
      // The sine moves alpha between 0.1 and 1.0, with one pulse in about 1.05 seconds.
      image->color.a = 0.55f + 0.45f * static_cast<float>(std::sin(Time::UnscaledElapsed() * 6));
    }
  }
};

void Build(GameObject& root) {
  CreateCanvas(root, {1920, 1080}, 0, 1000);
  auto& adapt = root.AddComponent<SetScreenLoading>();
  adapt.canvasUi = root.GetComponent<CanvasScaler>();
  auto& group = root.AddComponent<CanvasGroup>();
  // Starts transparent, because LoadingObject begins in its fade-in state and raises alpha from 0.
  group.alpha = 0;
  auto& view = root.AddComponent<LoadingObject>();
  view.canvasGroup = &group;
  view.BGs = {"art/loading/bg0.png", "art/loading/bg1.png", "art/loading/bg2.png"};
  view.tips = {"提示：升级金矿，金币来得更快。 Tip: upgrade the gold mine to earn gold faster.",
               "提示：插下集结旗，部队会在那里列阵。 Tip: drop a rally flag and your troops form up there.",
               "提示：技能要在关键时刻使用。 Tip: save your skills for the moment that counts.",
               "提示：每座建筑只训练一种部队。 Tip: each construction trains one kind of troop."};

  GameObject& bgObj = CreateUi(root, "BG", UiBox::Fill());
  view.BGObj = &bgObj;
  // No sprite yet: OnShowLoading loads one, and OnCompleteHide takes it away again.
  view.BG = &AddImage(bgObj, nullptr, Color(0.12f, 0.16f, 0.28f));

  // A faint logo lies under a second one in the same box; at progress 40 the upper one covers 40
  // percent of the width.
  GameObject& logoBack = CreateUi(bgObj, "LogoBack", UiBox::At({0.5f, 0.6f}, {512, 320}));
  AddImage(logoBack, LayoutSprite("art/ui/logo.png"), Color(1, 1, 1, 0.25f));
  GameObject& logo = CreateUi(bgObj, "LogoFill", UiBox::At({0.5f, 0.6f}, {512, 320}));
  auto& fill = AddImage(logo, LayoutSprite("art/ui/logo.png"));
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Horizontal;
  fill.fillAmount = 0;
  view.LogoFill = &fill;

  GameObject& title = CreateUi(bgObj, "Title", UiBox::At({0.5f, 0.6f}, {800, 120}, {0, -230}));
  AddText(title, "FORTLINE", 96, Color(1.0f, 0.88f, 0.55f)).bold = true;

  GameObject& progress = CreateUi(bgObj, "Progress", UiBox::At({0.5f, 0.25f}, {300, 80}));
  view.txtProgress = &AddText(progress, "0", 56);

  // The anchors stretch the tip from 10 to 90 percent of the width, 1536 units on a 1920 wide
  // canvas.
  GameObject& tip = CreateUi(bgObj, "Tip", UiBox{{0.1f, 0.05f}, {0.9f, 0.05f}, {0, 100}, {0, 30}, {0.5f, 0}});
  auto& tipText = AddText(tip, "", 34, Color(0.9f, 0.92f, 1.0f));
  tipText.wrap = true;
  view.TipTxt = &tipText;

  GameObject& busy = CreateUi(root, "Busy", UiBox::At({1, 0}, {72, 72}, {-70, 70}));
  // Not a raycast target, so the icon does not catch input meant for what lies beneath it.
  AddImage(busy, LayoutSprite("art/ui/spinner.png"), Color(1, 1, 1, 0.9f)).raycastTarget = false;
  busy.AddComponent<Pulse>();
  view.LoadingBg = &busy;
}

}  // namespace

void RegisterLoadingView() { Assets::RegisterTemplate(kLoadingViewAddress, Build); }
