/*
 * Builds the widget trees of the victory, tutorial victory, defeat and recommendation popups and
 * registers each under its address. A builder attaches the popup component to the root, lets
 * shared helpers make the common parts, and stores pointers to those the popup classes later move,
 * fill or hide. Button handlers capture the popup by reference, so the buttons must not outlive
 * it; here they sit under the popup's own root.
 */
#include "app/battle/Result/DefeatPopup.h"
#include "app/battle/Result/RecommendPopup.h"
#include "app/battle/Result/ResultPopups.h"
#include "app/battle/Result/VictoryPopup.h"
#include "app/battle/Result/VictoryPopupTutorial.h"
#include "app/framework/Popup/PopupLayout.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Tweens.h"
#include "platform/tween/Tween.h"

using namespace Engine;
using namespace PopupLayout;

namespace {

constexpr float kRewardsY = -10;  // the centre line of the rewards band

// The band behind the rewards: two stripes from the centre outwards, sized when the popup opens.
void Stripes(GameObject& root, RectTransform*& contain, std::vector<RectTransform*>& stripes) {
  // LayoutStripes reads this box's width, so the 760 here settles the stripes' final length; their
  // own 400 is replaced then.
  contain =
      CreateUi(root, "Contain", UiBox::At({0.5f, 0.5f}, {760, 190}, {0, kRewardsY})).GetComponent<RectTransform>();
  for (const float turn : {0.f, 180.f}) {
    GameObject& stripe = CreateUi(root, turn == 0 ? "StripeRight" : "StripeLeft",
                                  {{0.5f, 0.5f}, {0.5f, 0.5f}, {400, 190}, {0, kRewardsY}, {0.01f, 0.5f}});
    AddImage(stripe, LayoutSprite("art/ui/result-stripe.png"));  // a little past the centre: no seam
    auto* rect = stripe.GetComponent<RectTransform>();
    // Both stripes turn about a pivot at 1 percent of their width, so 180 degrees sends the same
    // picture to the left. At 430 wide each reaches about 4 units over the centre.
    rect->SetRotation(turn);
    stripes.push_back(rect);
  }
}

// The title on its banner, with stars over a victory; it punches in once the popup is up.
GameObject& Title(GameObject& root, const char* banner, const std::string& text, bool stars) {
  GameObject& title = CreateUi(root, "Title", UiBox::At({0.5f, 0.5f}, {620, 150}, {0, 200}));
  AddImage(CreateUi(title, "Banner", UiBox::Fill()), LayoutSprite(banner));
  Label(title, "Text", text, UiBox::At({0.5f, 0.5f}, {460, 90}, {0, 6}), 62, Color::White(), true)
      .SetOutline(Color(0.06f, 0.08f, 0.2f), 4)
      .SetShadow(Color(0, 0, 0, 0.5f), {0, -4});
  if (stars) {
    const float sides[] = {78, 104, 78};
    for (int i = 0; i < 3; ++i) {
      // The middle star is larger and higher: the offsets come out as x -104, 0, 104 and y 14, 34,
      // 14 from the title's top edge.
      GameObject& star =
          CreateUi(title, "Star", UiBox::At({0.5f, 1}, {sides[i], sides[i]}, {(i - 1) * 104.f, i == 1 ? 34.f : 14.f}));
      AddImage(star, LayoutSprite("art/icons/star.png")).preserveAspect = true;
    }
  }
  return title;
}

// The badge that shows over the rewards once they are doubled.
GameObject& DoubledBadge(GameObject& root) {
  GameObject& badge = CreateUi(root, "Doubled", UiBox::At({0.5f, 0.5f}, {150, 72}, {300, kRewardsY + 40}));
  AddImage(badge, LayoutSprite("art/ui/button-green.png")).type = Image::Type::Sliced;
  Label(badge, "Text", "x2!", UiBox::Fill(), 40, Color::White(), true).SetOutline(Color(0.05f, 0.3f, 0.05f), 3);
  badge.GetComponent<RectTransform>()->SetRotation(-12);
  // Hidden until ShowDoubled switches on everything in Fx, where the callers put it.
  badge.SetActive(false);
  return badge;
}

// A button drawn as text alone ("No, thanks").
Button& TextButton(GameObject& parent, const std::string& label, const UiBox& box, std::function<void()> onClick) {
  GameObject& object = CreateUi(parent, "NoThanks", box);
  Text& text = AddText(object, label, 28, Color(0.85f, 0.86f, 0.9f));
  // There is no image behind the label, so the text itself has to catch the press.
  text.raycastTarget = true;
  text.SetOutline(Color(0.05f, 0.05f, 0.08f), 2);
  auto& button = object.AddComponent<Button>();
  button.targetGraphic = &text;
  button.onClick.push_back(std::move(onClick));
  return button;
}

// The buttons' container: faded out at opening, faded in after the forced ad.
GameObject& Buttons(GameObject& root, ResultPopup& popup) {
  GameObject& buttons = CreateUi(root, "Buttons", UiBox::Fill());
  popup.BtnContain = &buttons.AddComponent<CanvasGroup>();
  // Two groups in the same place, meant to show one at a time: UIADs before the doubling, UIHome
  // after it. ShowDoubled swaps them, and the canvas group above fades both together.
  popup.UIADs = &CreateUi(buttons, "UIADs", UiBox::Fill());
  popup.UIHome = &CreateUi(buttons, "UIHome", UiBox::Fill());
  TextButton(*popup.UIADs, "No, thanks", UiBox::At({0.5f, 0.5f}, {260, 54}, {0, -275}), [&popup] { popup.Home(); });
  return buttons;
}

void Rays(GameObject& root) {
  GameObject& rays = CreateUi(root, "Rays", UiBox::At({0.5f, 0.5f}, {760, 760}, {0, 190}));
  // Decoration only; the big square must not take presses meant for what it overlaps.
  AddImage(rays, LayoutSprite("art/ui/popup-rays.png")).raycastTarget = false;
  auto* rect = rays.GetComponent<RectTransform>();
  // One turn takes 40 seconds and ends at -360, the same look as 0, so linear easing and looping
  // show no seam. The lambdas hold a raw pointer, hence the link to the object's life.
  Tween::To([rect] { return rect->Rotation(); }, [rect](float r) { rect->SetRotation(r); }, -360, 40)
      .SetEase(Tween::Ease::Linear)
      .SetLoops(-1)
      .SetUnscaled()
      .SetLink(rays.LifeToken());
}

void BuildVictory(GameObject& root) {
  auto& popup = Root<VictoryPopup>(root);
  popup.isBackClose = false;  // the battle is over: only the buttons lead on
  Rays(root);
  Stripes(root, popup.Contain, popup.Bg);
  popup.anim = &Title(root, "art/ui/banner-victory.png", "VICTORY", true);
  popup.LevelTxt = &Label(root, "Level", "", UiBox::At({0.5f, 0.5f}, {600, 44}, {0, 100}), 30, kInk, true);
  Label(root, "Rewards", "REWARDS", UiBox::At({0.5f, 0.5f}, {400, 36}, {0, kRewardsY + 62}), 26, kGoldInk, true);
  // Two rows on the same line for two cases: coins alone in Curreny_1, coins with gems in
  // Curreny_2. Both are left switched on here; the builder does not choose between them.
  popup.Curreny_1 = &CreateUi(root, "Curreny_1", UiBox::At({0.5f, 0.5f}, {360, 84}, {0, kRewardsY - 18}));
  // The row sizes its coin from its box: it needs the box's size, which filling the parent has not.
  popup.CoinTxt = &Amount(*popup.Curreny_1, "Coins", "art/ui/icon_coin.png", UiBox::At({0.5f, 0.5f}, {360, 84}), 58);
  popup.Curreny_2 = &CreateUi(root, "Curreny_2", UiBox::At({0.5f, 0.5f}, {720, 84}, {0, kRewardsY - 18}));
  // The halves are 340 wide and centred at -170 and 170, so they meet in the middle and fill 680
  // of the row's 720.
  popup.Coin_2Currency_Txt =
      &Amount(*popup.Curreny_2, "Coins", "art/ui/icon_coin.png", UiBox::At({0.5f, 0.5f}, {340, 84}, {-170, 0}), 58);
  popup.GemTxt =
      &Amount(*popup.Curreny_2, "Gems", "art/ui/icon_gem.png", UiBox::At({0.5f, 0.5f}, {340, 84}, {170, 0}), 58);
  popup.Fx.push_back(&DoubledBadge(root));
  Buttons(root, popup);
  popup.WatchAdsBtn = &AddButton(
      *popup.UIADs, "WatchAds", "x2 Reward", "art/ui/button-green.png", UiBox::At({0.5f, 0.5f}, {340, 96}, {0, -190}),
      [&popup] { popup.AskDoubling(); }, "art/icons/video.png");
  // Same box as the watch button, whose place it takes when UIHome replaces UIADs.
  AddButton(
      *popup.UIHome, "Home", "Continue", "art/ui/button-gold.png", UiBox::At({0.5f, 0.5f}, {340, 96}, {0, -190}),
      [&popup] { popup.Home(); }, "art/icons/home.png");
  popup.UIHome->SetActive(false);
}

void BuildVictoryTutorial(GameObject& root) {
  auto& popup = Root<VictoryPopupTutorial>(root);
  popup.isBackClose = false;
  Rays(root);
  Stripes(root, popup.Contain, popup.Bg);
  popup.anim = &Title(root, "art/ui/banner-victory.png", "VICTORY", true);
  popup.anim->SetActive(false);
  Label(root, "Level", "Your first battle is won!", UiBox::At({0.5f, 0.5f}, {600, 44}, {0, 100}), 30, kInk, true);
  Label(root, "Rewards", "REWARDS", UiBox::At({0.5f, 0.5f}, {400, 36}, {0, kRewardsY + 62}), 26, kGoldInk, true);
  popup.CoinTxt =
      &Amount(root, "Coins", "art/ui/icon_coin.png", UiBox::At({0.5f, 0.5f}, {360, 84}, {0, kRewardsY - 18}), 58);
  // One button and no ad or home group: nothing here offers a doubling, so nothing has to be
  // swapped.
  GameObject& buttons = CreateUi(root, "Buttons", UiBox::Fill());
  popup.BtnContain = &buttons.AddComponent<CanvasGroup>();
  AddButton(
      buttons, "Home", "Continue", "art/ui/button-gold.png", UiBox::At({0.5f, 0.5f}, {340, 96}, {0, -190}),
      [&popup] { popup.Home(); }, "art/icons/home.png");
}

void BuildDefeat(GameObject& root) {
  auto& popup = Root<DefeatPopup>(root);
  popup.isBackClose = false;
  Stripes(root, popup.Contain, popup.Bg);
  popup.anim = &Title(root, "art/ui/banner-defeat.png", "DEFEAT", false);
  popup.LevelTxt = &Label(root, "Level", "", UiBox::At({0.5f, 0.5f}, {600, 44}, {0, 100}), 30, kInk, true);
  Label(root, "Rewards", "CONSOLATION", UiBox::At({0.5f, 0.5f}, {400, 36}, {0, kRewardsY + 62}), 26, kGoldInk, true);
  popup.CoinTxt =
      &Amount(root, "Coins", "art/ui/icon_coin.png", UiBox::At({0.5f, 0.5f}, {360, 84}, {0, kRewardsY - 18}), 58);
  popup.Fx.push_back(&DoubledBadge(root));
  GameObject& buttons = Buttons(root, popup);
  popup.WatchAdsBtn = &AddButton(
      *popup.UIADs, "WatchAds", "x2 Reward", "art/ui/button-green.png",
      UiBox::At({0.5f, 0.5f}, {320, 96}, {-180, -190}), [&popup] { popup.AskDoubling(); }, "art/icons/video.png");
  // Takes the watch button's place on the left, so Retry on the right need not move.
  AddButton(
      *popup.UIHome, "Home", "Home", "art/ui/button-gold.png", UiBox::At({0.5f, 0.5f}, {320, 96}, {-180, -190}),
      [&popup] { popup.Home(); }, "art/icons/home.png");
  // Child of the buttons' container rather than of UIADs or UIHome, so it stays through the
  // doubling; the pointer lets ShowPopup grey it when the stamina falls short.
  popup.BtnPlayAgain = &AddButton(
      buttons, "PlayAgain", "Retry", "art/ui/button-blue.png", UiBox::At({0.5f, 0.5f}, {320, 96}, {180, -190}),
      [&popup] { popup.NextLevel(); }, "art/icons/retry.png");
}

// One way to get stronger: its picture, what it gives and the button that leads there.
void Way(GameObject& panel, float x, const char* picture, const std::string& text, const std::string& label,
         const char* look, std::function<void()> onClick) {
  // Cards 300 wide at -170 and 170 leave a gap of 40 between them and end at 320, inside the
  // panel's half width of 390. The label names the card object as well as its button.
  GameObject& card = CreateUi(panel, label, UiBox::At({0.5f, 0.5f}, {300, 250}, {x, -40}));
  AddImage(card, LayoutSprite("art/ui/frame-card.png")).type = Image::Type::Sliced;
  AddImage(CreateUi(card, "Picture", UiBox::At({0.5f, 1}, {112, 112}, {0, -70})), LayoutSprite(picture))
      .preserveAspect = true;
  Label(card, "Text", text, UiBox::At({0.5f, 0.5f}, {270, 40}, {0, -20}), 24, kInk);
  AddButton(card, "Go", label, look, UiBox::At({0.5f, 0}, {220, 76}, {0, 46}), std::move(onClick));
}

void BuildRecommend(GameObject& root) {
  // Unlike the other builders, this one leaves isBackClose at its default; closing here leads back
  // to the defeat, not out of the battle.
  auto& popup = Root<RecommendPopup>(root);
  GameObject& panel = Panel(root, "Get Stronger", {780, 430});
  Label(panel, "Hint", "Stronger troops and more skills win where you fell.",
        UiBox::At({0.5f, 0.5f}, {680, 40}, {0, 125}), 26, kInk);
  Way(panel, -170, "art/icons/troops/sword.png", "Upgrade your troops", "Troops", "art/ui/button-blue.png",
      [&popup] { popup.CloseToGoToTroop(); });
  Way(panel, 170, "art/skills/hell-flame.png", "Get skill packs", "Skills", "art/ui/button-green.png",
      [&popup] { popup.CloseToGoToSkill(); });
  AddClose(panel, [&popup] { popup.CloseToShowDefeat(); });
}

}  // namespace

// The addresses must be the ones ResultPopupRows names, or a row would point to an address without
// a template.
void RegisterResultPopups() {
  Assets::RegisterTemplate(kVictoryPopupAddress, BuildVictory);
  Assets::RegisterTemplate(kDefeatPopupAddress, BuildDefeat);
  Assets::RegisterTemplate(kRecommendPopupAddress, BuildRecommend);
  Assets::RegisterTemplate(kVictoryTutorialPopupAddress, BuildVictoryTutorial);
}

// Three rows for four templates: the tutorial's address is registered above but has no row of its
// own here.
std::vector<PUConfig> ResultPopupRows() {
  return {{PUType::VICTORY, kVictoryPopupAddress, 5},
          {PUType::DEFEAT, kDefeatPopupAddress, 6},
          {PUType::RECOMMEND, kRecommendPopupAddress, 19}};
}
