/*
 * Builds the tutorial's interface under one canvas and returns the controller that drives it. The
 * visible parts are created first, because the scene object list and the controller at the end
 * only store pointers to them. Both of those sit on an object of their own beside the canvas, so
 * hiding parts of the canvas leaves them alone. The anchors and the spotlights' callbacks keep the
 * battle by pointer or reference, so it must outlive the overlay.
 */
#include "app/tutorial/TutorialOverlay.h"

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/tutorial/GuideArt.h"
#include "app/tutorial/GuideCanvas.h"
#include "app/tutorial/HighLightArena.h"
#include "app/tutorial/TutorialControllerInGame.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

// A null address gives an image without a sprite, which is how the mist becomes a plain sheet of
// colour.
Image& Picture(GameObject& parent, const char* name, const UiBox& box, const char* address,
               Color colour = Color::White()) {
  GameObject& o = CreateUi(parent, name, box);
  Image& image = AddImage(o, address ? LayoutSprite(address) : nullptr, colour);
  // Pictures take no pointer hits, so clicks on the mist, rings and hands reach whatever lies
  // beneath.
  image.raycastTarget = false;
  return image;
}

// The tapping hand's finger tip sits near the picture's top left; it lifts down and right.
constexpr Vector2 kHandSize{92, 110}, kHandTip{0.2f, 0.9f}, kHandBob{8.4f, -14};

// A dark screen with a soft round hole over a HUD button, a gold ring and a tapping hand in it.
GameObject& Spotlight(GameObject& parent, TutorialBattle& battle, std::function<bool(Vector2&)> source) {
  constexpr float kHole = 300;
  HighLightArena& spot = HighLightArena::Create(parent, true);
  spot.FadeIn = false;
  spot.SetSize({kHole, kHole});
  GameObject& root = spot.Object();
  // The anchor asks the callback for the button's centre, so the spotlight takes its place from
  // the live HUD and not from a fixed position.
  auto& anchor = root.AddComponent<ScreenAnchor>();
  anchor.Battle = &battle;
  anchor.Source = std::move(source);
  Picture(root, "Ring", UiBox::At({0.5f, 0.5f}, {190, 190}), GuideArt::TargetRing.c_str());
  ScreenAnchor& hand = ScreenAnchor::Create(root, "Hand", GuideArt::TapHand, kHandSize, kHandTip, kHandBob);
  // 150 is half of kHole, the middle of the root's square; the offset brings the hand to 190, 120.
  // This hand gets no battle or source of its own: it is a child of the root and is carried along
  // with it.
  hand.Object().GetComponent<RectTransform>()->SetAnchoredPosition(Vector2{150, 150} + Vector2{40, -30});
  hand.Object().SetActive(true);
  return root;
}

}  // namespace

TutorialControllerInGame& CreateTutorialOverlay(World& world, TutorialBattle& battle) {
  GameObject& canvas = CreateGuideCanvas(world, "TutorialOverlay");
  GameObject& controllerObject = world.CreateObject("TutorialControllerInGame");

  Image& mist = Picture(canvas, "BlackMist", UiBox::Fill(), nullptr, Color(0, 0, 0, 0.92f));
  mist.Object().SetActive(false);

  ScreenAnchor& ring =
      ScreenAnchor::Create(canvas, "TargetHighLight", GuideArt::TargetRing, {170, 170}, {0.5f, 0.5f}, {});
  ring.Battle = &battle;
  GameObject& ringObject = ring.Object();

  GameObject& flagSpots = CreateUi(canvas, "Spotlights", UiBox::Fill());
  // These callbacks run long after this function has returned; they may capture the battle by
  // reference only because it is the caller's object and not a local.
  GameObject& troopSpot = Spotlight(flagSpots, battle, [&battle](Vector2& at) { return battle.TroopButtonCentre(at); });
  GameObject& attackSpot = Spotlight(flagSpots, battle, [&battle](Vector2& at) {
    return battle.OrderButtonCentre(Sim::SuperCommandType::Attack, at);
  });
  GameObject& backSpot = Spotlight(flagSpots, battle, [&battle](Vector2& at) {
    return battle.OrderButtonCentre(Sim::SuperCommandType::BackToConstruct, at);
  });

  // Anchored and pivoted at the canvas's top left corner: the plate starts 16 in from the left and
  // 226 down, 400 wide and 50 high.
  GameObject& missionRoot = CreateUi(canvas, "Mission", {{0, 1}, {0, 1}, {400, 50}, {16, -226}, {0, 1}});
  Image& missionPlate = Picture(missionRoot, "Plate", UiBox::Fill(), GuideArt::Mission.c_str());
  // Sliced drawing keeps the sprite's borders at their own size while the middle stretches to the
  // plate.
  missionPlate.type = Image::Type::Sliced;
  auto& missions = missionRoot.AddComponent<TutorialMissionContain>();
  // The label stretches with the plate and is 36 narrower, so 18 stay free on each side and 364 of
  // the 400 are left for text.
  GameObject& missionLabel = CreateUi(missionRoot, "Text", {{0, 0}, {1, 1}, {-36, 0}, {0, 0}, {0.5f, 0.5f}});
  missions.Label = &AddText(missionLabel, "", 21, Color(1, 0.92f, 0.7f), TextAnchor::MiddleLeft);
  missions.Label->SetOutline(Color(0.1f, 0.07f, 0.04f), 2);
  missionRoot.SetActive(false);

  // Tap anywhere to go on; it sits over the battle while a text waits.
  GameObject& tapLayer = CreateUi(canvas, "TapToContinue", UiBox::Fill());
  // Invisible, yet it has to catch the taps. It is made with AddImage because Picture turns
  // raycastTarget off, and the button would then have nothing to be hit on.
  Image& catcher = AddImage(tapLayer, nullptr, Color(0, 0, 0, 0));
  auto& button = tapLayer.AddComponent<Button>();
  button.targetGraphic = &catcher;
  GameObject& hint = CreateUi(tapLayer, "Hint", UiBox::At({0.5f, 0}, {600, 40}, {0, 205}));
  AddText(hint, "点击继续  Tap to continue", 22, Color(1, 0.95f, 0.8f)).SetOutline(Color(0.1f, 0.07f, 0.04f), 2);
  // Hidden until a WAIT_FOR_TEXT_DONE step switches it on; left active, it would take the taps
  // meant for the battle.
  tapLayer.SetActive(false);

  // The order counts: WAIT_FOR_TEXT_DONE walks this list and puts the tapping hand on the first
  // active bubble.
  std::vector<TutorialTextHelpContain*> bubbles = {
      // The story, clear of the quest panel at the top left and of the order buttons.
      &TutorialTextHelpContain::Create(canvas, "Bubble0", UiBox::At({0.5f, 1}, {720, 120}, {120, -140})),
      // The player's orders: above the troop buttons, clear of the sites they point at.
      &TutorialTextHelpContain::Create(canvas, "Bubble1", UiBox::At({0.5f, 0}, {720, 120}, {40, 260})),
      &TutorialTextHelpContain::Create(canvas, "Bubble2", UiBox::At({0.5f, 0.5f}, {720, 130}, {0, 120}))};

  ScreenAnchor* tapAnchor = &ScreenAnchor::Create(canvas, "HandTap", GuideArt::TapHand, kHandSize, kHandTip, kHandBob);
  tapAnchor->Battle = &battle;
  GameObject& tapHand = tapAnchor->Object();

  GameObject& dragRoot = CreateUi(canvas, "HandDrag", UiBox::Fill());
  auto& drag = dragRoot.AddComponent<TutorialHandDragByTranform>();
  drag.Battle = &battle;
  // Both anchors are at the parent's lower left corner and the pivot is the finger tip, so the
  // position given to this rectangle is where the finger points, not where the picture's middle
  // lies.
  Image& dragHand = Picture(dragRoot, "Hand", {{0, 0}, {0, 0}, kHandSize, {}, kHandTip}, GuideArt::TapHand.c_str());
  drag.rectTran = dragHand.Object().GetComponent<RectTransform>();
  dragRoot.SetActive(false);

  // Only the types paired here have an object of their own; the hand and the target ring are
  // separate fields because their steps also need to place them.
  auto& list = controllerObject.AddComponent<TutorialListSceneObject>();
  list.ArrTutorialObject = {{TutorialObjectType::BG_BLACK_MIST, &mist.Object()},
                            {TutorialObjectType::TROOP_ITEM_1, &troopSpot},
                            {TutorialObjectType::GO_ATTACK, &attackSpot},
                            {TutorialObjectType::BACK_DEF_BUTTON, &backSpot}};
  list.HandTap = &tapHand;
  list.TargetHighLight = &ringObject;

  auto& controller = controllerObject.AddComponent<TutorialControllerInGame>();
  controller.Battle = &battle;
  controller.MyButton = &button;
  controller.arrTextTutorial = std::move(bubbles);
  controller.ListSceneObjectTutorial = &list;
  controller.HandDragByTransform = &drag;
  controller.Missions = &missions;
  // The two anchors belong to the same objects as the list's HandTap and TargetHighLight: the step
  // handlers move them through the anchor and show or hide them through the object.
  controller.HandTapAnchor = tapAnchor;
  controller.TargetAnchor = &ring;
  return controller;
}
