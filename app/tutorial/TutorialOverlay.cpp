#include "app/tutorial/TutorialOverlay.h"

#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/tutorial/TutorialControllerInGame.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

namespace {

constexpr int kSortingOrder = 40;                // over the HUD and the sites, under the popups
const Color kShade(0.02f, 0.03f, 0.06f, 0.62f);  // as the spotlight picture's rim
const Color kInk(0.24f, 0.15f, 0.07f);

Image& Picture(GameObject& parent, const char* name, const UiBox& box, const char* address,
               Color colour = Color::White()) {
  GameObject& o = CreateUi(parent, name, box);
  Image& image = AddImage(o, address ? LayoutSprite(address) : nullptr, colour);
  image.raycastTarget = false;
  return image;
}

// A box anchored at the canvas's lower left, its pivot at `pivot` (placed by a ScreenAnchor).
UiBox Placed(Vector2 size, Vector2 pivot = {0.5f, 0.5f}) { return {{0, 0}, {0, 0}, size, {0, 0}, pivot}; }

GameObject& TapHand(GameObject& parent, const char* name, TutorialBattle& battle, ScreenAnchor*& anchor) {
  // The finger tip sits near the picture's top left.
  Image& hand = Picture(parent, name, Placed({92, 110}, {0.2f, 0.9f}), "art/ui/tutorial-hand.png");
  anchor = &hand.Object().AddComponent<ScreenAnchor>();
  anchor->Battle = &battle;
  anchor->Bob = 14;
  hand.Object().SetActive(false);
  return hand.Object();
}

// A dark screen with a soft round hole over a HUD button, a gold ring and a tapping hand in it.
GameObject& Spotlight(GameObject& canvas, const char* name, TutorialBattle& battle,
                      std::function<bool(Vector2&)> source) {
  constexpr float kHole = 300, kFar = 4000;
  GameObject& root = CreateUi(canvas, name, Placed({kHole, kHole}));
  auto& anchor = root.AddComponent<ScreenAnchor>();
  anchor.Battle = &battle;
  anchor.Source = std::move(source);
  Picture(root, "Hole", UiBox::Fill(), "art/ui/tutorial-spotlight.png");  // its rim is the shade
  const UiBox sides[] = {{{0, 1}, {1, 1}, {2 * kFar, kFar}, {0, 0}, {0.5f, 0}},
                         {{0, 0}, {1, 0}, {2 * kFar, kFar}, {0, 0}, {0.5f, 1}},
                         {{0, 0}, {0, 1}, {kFar, 0}, {0, 0}, {1, 0.5f}},
                         {{1, 0}, {1, 1}, {kFar, 0}, {0, 0}, {0, 0.5f}}};
  for (const UiBox& side : sides) AddImage(CreateUi(root, "Shade", side), nullptr, kShade).raycastTarget = false;
  Picture(root, "Ring", UiBox::At({0.5f, 0.5f}, {190, 190}), "art/ui/tutorial-ring.png");
  Image& hand = Picture(root, "Hand", {{0.5f, 0.5f}, {0.5f, 0.5f}, {92, 110}, {40, -30}, {0.2f, 0.9f}},
                        "art/ui/tutorial-hand.png");
  hand.Object().AddComponent<ScreenAnchor>().Bob = 14;
  root.SetActive(false);
  return root;
}

TutorialTextHelpContain& Bubble(GameObject& canvas, int index, const UiBox& box) {
  GameObject& root = CreateUi(canvas, "Bubble" + std::to_string(index), box);
  auto& bubble = root.AddComponent<TutorialTextHelpContain>();
  bubble.CanvasGroup = &root.AddComponent<CanvasGroup>();
  bubble.rect = root.GetComponent<RectTransform>();
  Image& plate = Picture(root, "Plate", UiBox::Fill(), "art/ui/tutorial-bubble.png");
  plate.type = Image::Type::Sliced;
  Picture(root, "Guide", {{0, 0.5f}, {0, 0.5f}, {118, 118}, {-22, 8}, {0, 0.5f}}, "art/ui/tutorial-guide.png");
  GameObject& label = CreateUi(root, "Text", {{0, 0}, {1, 1}, {-150, -36}, {52, 0}, {0.5f, 0.5f}});
  Text& text = AddText(label, "", 23, kInk, TextAnchor::MiddleLeft);
  text.wrap = true;
  text.bold = true;
  bubble.Text = &text;
  root.SetActive(false);
  return bubble;
}

}  // namespace

TutorialControllerInGame& CreateTutorialOverlay(World& world, TutorialBattle& battle) {
  GameObject& canvas = world.CreateObject("TutorialOverlay");
  CreateCanvas(canvas, {1280, 720}, 0.5f, kSortingOrder);
  GameObject& controllerObject = world.CreateObject("TutorialControllerInGame");

  Image& mist = Picture(canvas, "BlackMist", UiBox::Fill(), nullptr, Color(0, 0, 0, 0.92f));
  mist.Object().SetActive(false);

  GameObject& ringObject = Picture(canvas, "TargetHighLight", Placed({170, 170}), "art/ui/tutorial-ring.png").Object();
  auto& ring = ringObject.AddComponent<ScreenAnchor>();
  ring.Battle = &battle;
  ringObject.SetActive(false);

  GameObject& flagSpots = CreateUi(canvas, "Spotlights", UiBox::Fill());
  GameObject& troopSpot =
      Spotlight(flagSpots, "TroopItemSpot", battle, [&battle](Vector2& at) { return battle.TroopButtonCentre(at); });
  GameObject& attackSpot = Spotlight(flagSpots, "GoAttackSpot", battle, [&battle](Vector2& at) {
    return battle.OrderButtonCentre(Sim::SuperCommandType::Attack, at);
  });
  GameObject& backSpot = Spotlight(flagSpots, "BackSpot", battle, [&battle](Vector2& at) {
    return battle.OrderButtonCentre(Sim::SuperCommandType::BackToConstruct, at);
  });

  GameObject& missionRoot = CreateUi(canvas, "Mission", {{0, 1}, {0, 1}, {400, 50}, {16, -226}, {0, 1}});
  Image& missionPlate = Picture(missionRoot, "Plate", UiBox::Fill(), "art/ui/tutorial-mission.png");
  missionPlate.type = Image::Type::Sliced;
  auto& missions = missionRoot.AddComponent<TutorialMissionContain>();
  GameObject& missionLabel = CreateUi(missionRoot, "Text", {{0, 0}, {1, 1}, {-36, 0}, {0, 0}, {0.5f, 0.5f}});
  missions.Label = &AddText(missionLabel, "", 21, Color(1, 0.92f, 0.7f), TextAnchor::MiddleLeft);
  missions.Label->SetOutline(Color(0.1f, 0.07f, 0.04f), 2);
  missionRoot.SetActive(false);

  // Tap anywhere to go on; it sits over the battle while a text waits.
  GameObject& tapLayer = CreateUi(canvas, "TapToContinue", UiBox::Fill());
  Image& catcher = AddImage(tapLayer, nullptr, Color(0, 0, 0, 0));
  auto& button = tapLayer.AddComponent<Button>();
  button.targetGraphic = &catcher;
  GameObject& hint = CreateUi(tapLayer, "Hint", UiBox::At({0.5f, 0}, {600, 40}, {0, 205}));
  AddText(hint, "点击继续  Tap to continue", 22, Color(1, 0.95f, 0.8f)).SetOutline(Color(0.1f, 0.07f, 0.04f), 2);
  tapLayer.SetActive(false);

  std::vector<TutorialTextHelpContain*> bubbles = {
      // The story, clear of the quest panel at the top left and of the order buttons.
      &Bubble(canvas, 0, UiBox::At({0.5f, 1}, {720, 120}, {120, -140})),
      // The player's orders: above the troop buttons, clear of the sites they point at.
      &Bubble(canvas, 1, UiBox::At({0.5f, 0}, {720, 120}, {40, 260})),
      &Bubble(canvas, 2, UiBox::At({0.5f, 0.5f}, {720, 130}, {0, 120}))};

  ScreenAnchor* tapAnchor = nullptr;
  GameObject& tapHand = TapHand(canvas, "HandTap", battle, tapAnchor);

  GameObject& dragRoot = CreateUi(canvas, "HandDrag", UiBox::Fill());
  auto& drag = dragRoot.AddComponent<TutorialHandDragByTranform>();
  drag.Battle = &battle;
  Image& dragHand = Picture(dragRoot, "Hand", Placed({92, 110}, {0.2f, 0.9f}), "art/ui/tutorial-hand.png");
  drag.rectTran = dragHand.Object().GetComponent<RectTransform>();
  dragRoot.SetActive(false);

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
  controller.HandTapAnchor = tapAnchor;
  controller.TargetAnchor = &ring;
  return controller;
}
