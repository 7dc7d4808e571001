/*
 * Builds the battle HUD's object tree in code and wires its widgets together. CreateBattleHud
 * makes the canvas and its Main group, then calls one helper per screen area; each creates its
 * objects, adds the component that runs them and stores pointers to the parts in that component's
 * or GamePlayGui's fields. The counters and the feedback line come first because the troop row and
 * the gold-mine button keep pointers to them. Many parts start hidden, either inactive, scaled to
 * zero or with zero alpha, and wait for their components to show them.
 */
#include "app/battle/Hud/BattleHudLayout.h"

#include <string>

#include "app/battle/Camera/CameraController.h"
#include "app/battle/Control/MyPlayerControl.h"
#include "app/battle/Hud/CommandButton.h"
#include "app/battle/Hud/FeedbackTexts.h"
#include "app/battle/Hud/GamePlayGui.h"
#include "app/battle/Hud/GlobalInfoGUI.h"
#include "app/battle/Hud/GoldMine.h"
#include "app/battle/Hud/HudArt.h"
#include "app/battle/Hud/JoyGoldUpGradeGUI.h"
#include "app/battle/Hud/JoyTroopButtonManager.h"
#include "app/battle/Hud/TroopButtonRow.h"
#include "app/framework/GuideMarks.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "platform/engine/World.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UiBuilder.h"

using namespace Engine;

// The HUD at 1280x720 (canvas units are pixels there), and the places it leaves to the other
// battle widgets:
//   top left      army and gold counters, the upkeep banner under them
//   top centre    the wave display (y 0 to -130), the order and skill toasts under it; the
//                 building-attacked warning lower still
//   top right     the pause button and the mode timer beside it, the off-screen enemy arrow
//                 under them
//   left          the quest panel and its button, well under the upkeep banner (from y -372), clear
//                 of the build sites round the base in the opening view
//   right edge    the three order buttons, stacked above the bottom-right corner
//   bottom right  the player-skill buttons (x -14 to -326, y 14 to 114), right of a full troop row
//   bottom centre the troop buttons, the purchase refusals above them
//   bottom left   the gold-mine button, the way back to the base beside it
namespace {

constexpr int kSortingOrder = 10;  // over the world, under every popup
// Five cards of 112 take 560 of the row's 660 units, leaving 100 for gaps; a change here needs the
// row's width checked too.
constexpr int kTroopButtons = 5;
const Color kCream(1.0f, 0.95f, 0.82f);
const Color kGoldText(1.0f, 0.84f, 0.35f);
const Color kDim(0.78f, 0.8f, 0.86f);
const Color kInk(0.08f, 0.06f, 0.05f);

// The returned text belongs to the new child object, so callers may keep its address only as long
// as that object lives.
Text& Label(GameObject& parent, const std::string& name, const UiBox& box, const std::string& text, float size,
            Color colour, TextAnchor alignment = TextAnchor::MiddleCenter) {
  GameObject& o = CreateUi(parent, name, box);
  Text& t = AddText(o, text, size, colour, alignment);
  t.bold = true;
  t.SetOutline(kInk, 2.5f);
  return t;
}

// Touch is switched off so that decoration never swallows a press meant for a button beneath it;
// MakeButton turns it back on for the pictures that are buttons.
Image& Picture(GameObject& parent, const std::string& name, const UiBox& box, const std::string& address,
               Color colour = Color::White()) {
  GameObject& o = CreateUi(parent, name, box);
  Image& image = AddImage(o, LayoutSprite(address), colour);
  image.raycastTarget = false;
  return image;
}

// The look must already exist, since it becomes both the touch surface and the graphic the button
// acts on. It may sit on the button's own object, as it does for each caller here.
Button& MakeButton(GameObject& object, Image& look) {
  look.raycastTarget = true;
  auto& button = object.AddComponent<Button>();
  button.targetGraphic = &look;
  button.clickSound = false;  // each HUD button plays its own sound
  return button;
}

// A plate with an icon and a count over it: the army and the gold counters.
struct Counter {
  // The current number; cap is the limit shown after it. Both point at texts owned by the plate's
  // children.
  Text* value;
  Text* cap;
};
// Boxes list the two anchors, size, position and pivot. The value starts at x 50, just past the
// icon's right edge at 48, and its width scales with the plate: at width 240 it is 108 wide and
// ends at 158, and the cap begins at 162.
Counter MakeCounter(GameObject& parent, const std::string& name, Vector2 position, float width, const std::string& icon,
                    Color valueColour) {
  GameObject& plate = CreateUi(parent, name, {{0, 1}, {0, 1}, {width, 58}, position, {0, 1}});
  AddImage(plate, LayoutSprite(HudArt::Bar)).raycastTarget = false;
  Picture(plate, "Icon", {{0, 0.5f}, {0, 0.5f}, {52, 52}, {-4, 0}, {0, 0.5f}}, icon);
  // Pinned at its right edge, where its digits end: the punch of a new count grows away from the cap.
  Text& value = Label(plate, "Value", {{0, 0.5f}, {0, 0.5f}, {width * 0.45f, 44}, {50 + width * 0.45f, 2}, {1, 0.5f}},
                      "--", 32, valueColour, TextAnchor::MiddleRight);
  Text& cap = Label(plate, "Cap", {{0, 0.5f}, {0, 0.5f}, {width * 0.4f, 40}, {54 + width * 0.45f, -1}, {0, 0.5f}}, "--",
                    22, kDim, TextAnchor::MiddleLeft);
  return {&value, &cap};
}

// The army plate spans x 16 to 192 and the gold plate starts at 204, so widening the first means
// moving the second.
GlobalInfoGUI& MakeCounters(GameObject& main) {
  GameObject& bar = CreateUi(main, "GlobalInfo", UiBox::Fill());
  auto& info = bar.AddComponent<GlobalInfoGUI>();
  const Counter army = MakeCounter(bar, "Army", {16, -12}, 176, HudArt::ArmyIcon, kCream);
  // The army's cap carries its own slash from the start, unlike the gold's plain placeholder.
  army.cap->text = "/--";
  info.currentTroops = army.value;
  info.totalTroops = army.cap;
  const Counter gold = MakeCounter(bar, "Gold", {204, -12}, 240, HudArt::GoldIcon, kGoldText);
  info.currentGold = gold.value;
  info.maxGoldTxt = gold.cap;
  // MakeCounter returns only the texts, so the plate is reached as the value's parent. Putting
  // another object between the two would move the guide's mark onto that one.
  GuideMarks::Place(gold.value->Object().GetTransform().Parent()->Object(), HighLightMarkType::UP_KEEP_INFO, {300, 110},
                    {250, 72});
  // Low enough that a gain's whole rise stays under the gold counter.
  info.rectSpawnGoldText =
      CreateUi(bar, "GainsFrom", UiBox::At({0, 1}, {120, 40}, {412, -148})).GetComponent<RectTransform>();

  // The counters end at y -70 (12 down plus 58 high), so this banner at -78 leaves 8 units under
  // them.
  GameObject& banner = CreateUi(bar, "Upkeep", {{0, 1}, {0, 1}, {344, 42}, {16, -78}, {0, 1}});
  AddImage(banner, LayoutSprite(HudArt::Bar), Color(1, 1, 1, 0.92f)).raycastTarget = false;
  info.UpKeepImage = &Picture(banner, "Icon", {{0, 0.5f}, {0, 0.5f}, {36, 36}, {6, 0}, {0, 0.5f}}, HudArt::Upkeep(0));
  info.UpKeepTxt = &Label(banner, "Text", {{0, 0.5f}, {0, 0.5f}, {292, 36}, {46, 0}, {0, 0.5f}}, "", 20, kCream,
                          TextAnchor::MiddleLeft);
  info.UpKeepBanner = &banner.GetTransform();
  GuideMarks::Place(banner, HighLightMarkType::UP_KEEP, {380, 120}, {330, 64});
  // Hidden by scale, not by deactivation: the object stays active and appears once its scale is
  // restored.
  banner.GetTransform().localScale = {0, 0, 1};
  // One row per upkeep colour, with the banner's text and the colour to write it in.
  info.UpKeeps = {
      {Sim::ColorGoldTrigger::GREEN, "No upkeep: full gold", Color(0.6f, 1, 0.5f)},
      {Sim::ColorGoldTrigger::YELLOW, "Upkeep: less gold", Color(1, 0.88f, 0.35f)},
      {Sim::ColorGoldTrigger::RED, "Heavy upkeep: little gold", Color(1, 0.45f, 0.38f)},
  };
  return info;
}

// The index counts from 0 and picks the card's band art, while the object's name counts from 1.
// The card keeps pointers to the counters and the feedback line, so both must outlive it.
JoyTroopButtonManager& MakeTroopButton(GameObject& row, int index, GlobalInfoGUI& info, FeedbackTexts& feedback) {
  GameObject& card = CreateUi(row, "Troop" + std::to_string(index + 1),
                              UiBox::At({0.5f, 0.5f}, {112, 158}));  // the card art's own size
  auto& button = card.AddComponent<JoyTroopButtonManager>();
  // The band sits on the card object itself and is the touch surface; the frame over it is a plain
  // picture and lets presses through. It has to be set before MakeButton dereferences it.
  button.clanBG = &AddImage(card, LayoutSprite(HudArt::CardBand(index)));
  Image& frame = Picture(card, "Frame", UiBox::Fill(), HudArt::Card);
  button.myButton = &MakeButton(card, *button.clanBG);
  (void)frame;
  button.clanIcon = &Picture(card, "Icon", UiBox::At({0.5f, 0.5f}, {84, 84}, {0, 14}), HudArt::TroopIcon(0, 1));
  // Count and cap mirror each other about the slash: the count ends at x -6, the cap starts at 6,
  // and the slash fills the 12 units between, so digits grow outwards.
  button.curTroop = &Label(card, "Count", {{0.5f, 1}, {0.5f, 1}, {52, 28}, {-6, -4}, {1, 1}}, "--", 20, kCream,
                           TextAnchor::MiddleRight);
  Label(card, "Slash", {{0.5f, 1}, {0.5f, 1}, {12, 28}, {0, -4}, {0.5f, 1}}, "/", 20, kDim);
  button.totalTroop =
      &Label(card, "Cap", {{0.5f, 1}, {0.5f, 1}, {52, 28}, {6, -4}, {0, 1}}, "--", 20, kDim, TextAnchor::MiddleLeft);
  Picture(card, "FillFrame", UiBox::At({0.5f, 0}, {100, 14}, {0, 44}), HudArt::FillFrame);
  button.Fill = &Picture(card, "Fill", UiBox::At({0.5f, 0}, {94, 9}, {0, 44}), HudArt::FillGreen);
  // The Filled type makes fillAmount trim the bar, which starts empty. At 94 by 9 it lies inside
  // the 100 by 14 frame with 3 units free at either end.
  button.Fill->type = Image::Type::Filled;
  button.Fill->fillAmount = 0;
  Picture(card, "Coin", UiBox::At({0.5f, 0}, {28, 28}, {-26, 20}), HudArt::GoldIcon);
  // Pinned at its left edge, x -10, so a longer price grows away from the coin, whose right edge
  // is at -12.
  button.priceText = &Label(card, "Price", {{0.5f, 0}, {0.5f, 0}, {70, 30}, {-10, 20}, {0, 0.5f}}, "------", 24,
                            Color::White(), TextAnchor::MiddleLeft);
  GameObject& stack = CreateUi(card, "Stack", UiBox::At({1, 1}, {44, 44}, {-10, -48}));
  AddImage(stack, LayoutSprite(HudArt::StackBadge)).raycastTarget = false;
  button.StackTxt = &Label(stack, "Text", UiBox::Fill(), "x0", 18, Color::White());
  // Holds the whole badge and not just its text, so art and number are switched together.
  button.StackContain = &stack;
  stack.SetActive(false);
  // Created last so that it covers the rest of the card. As a picture it takes no touches, so a
  // held card's button still receives the press.
  button.Lock = &Picture(card, "Held", UiBox::Fill(), HudArt::CardLocked, Color(1, 1, 1, 0.9f));
  button.Lock->Object().SetActive(false);
  button.globalInfo = &info;
  button.feedback = &feedback;
  // Cards start inactive and all at the row's centre; nothing in this layout shows or spaces them.
  card.SetActive(false);
  return button;
}

TroopButtonRow& MakeTroopRow(GameObject& main, GlobalInfoGUI& info, FeedbackTexts& feedback) {
  GameObject& row = CreateUi(main, "TroopButtons", {{0.5f, 0}, {0.5f, 0}, {660, 170}, {0, 10}, {0.5f, 0}});
  auto& buttons = row.AddComponent<TroopButtonRow>();
  // Made before the cards so that it lies behind them.
  GameObject& backing = CreateUi(row, "Population", UiBox::At({0.5f, 0.5f}, {660, 170}));
  AddImage(backing, LayoutSprite(HudArt::Bar), Color(1, 1, 1, 0.75f)).raycastTarget = false;
  backing.SetActive(false);
  buttons.Population = &backing;
  // Order matters: BattleGuide::TroopButtons reports the cards in the order they are pushed here.
  for (int i = 0; i < kTroopButtons; ++i) buttons.Buttons.push_back(&MakeTroopButton(row, i, info, feedback));
  return buttons;
}

JoyGoldUpGradeGUI& MakeGoldMineButton(GameObject& main, GlobalInfoGUI& info, FeedbackTexts& feedback) {
  GameObject& root = CreateUi(main, "GoldMine", {{0, 0}, {0, 0}, {140, 160}, {16, 12}, {0, 0}});
  auto& mine = root.AddComponent<JoyGoldUpGradeGUI>();
  // Made before the face so that it shines from behind; at 170 against 124 it reaches 23 units
  // past either side. Unlike the burst and the boost badge below, it is left active here.
  GameObject& glow = CreateUi(root, "CanUpgrade", UiBox::At({0.5f, 0.5f}, {170, 170}, {0, 14}));
  AddImage(glow, LayoutSprite("art/fx/glow.png"), Color(1, 0.8f, 0.3f, 0.8f)).raycastTarget = false;
  mine.FxCanUpgrade = &glow;
  Image& face = Picture(root, "Button", UiBox::At({0.5f, 1}, {124, 124}, {0, -62}), HudArt::GoldMine);
  // The button goes on the picture, not on the root, so the level and price below and above it are
  // not part of the button.
  mine.myButton = &MakeButton(face.Object(), face);
  mine.levelText = &Label(root, "Level", UiBox::At({0.5f, 1}, {80, 26}, {0, -8}), "Lv 1", 20, kCream);
  GameObject& price = CreateUi(root, "Price", {{0.5f, 0}, {0.5f, 0}, {132, 38}, {0, 2}, {0.5f, 0}});
  AddImage(price, LayoutSprite(HudArt::Bar)).raycastTarget = false;
  mine.IconMoney = &Picture(price, "Coin", UiBox::At({0, 0.5f}, {30, 30}, {22, 0}), HudArt::GoldIcon).Object();
  mine.priceText = &Label(price, "Text", UiBox::At({0.5f, 0.5f}, {80, 32}, {12, 0}), "--", 24, Color::White());
  GameObject& burst = CreateUi(root, "Upgraded", UiBox::At({0.5f, 0.5f}, {150, 150}, {0, 18}));
  AddImage(burst, LayoutSprite("art/fx/ring.png"), Color(1, 0.9f, 0.45f)).raycastTarget = false;
  burst.SetActive(false);
  mine.animEffectUpgrade = &burst;
  // Its text is fixed, so only the badge's visibility carries information.
  GameObject& boost = CreateUi(root, "Boost", UiBox::At({1, 1}, {54, 30}, {-10, -28}));
  AddImage(boost, LayoutSprite(HudArt::StackBadge)).raycastTarget = false;
  Label(boost, "Text", UiBox::Fill(), "x2", 18, Color::White());
  boost.SetActive(false);
  mine.skillUpGradeEffect = &boost;
  mine.globalInfo = &info;
  mine.feedback = &feedback;
  return mine;
}

// Builds the three buttons from one table, so a new order needs a row here and a fresh look at the
// vertical space.
void MakeOrderButtons(GameObject& main, GamePlayGui& hud) {
  struct Order {
    Sim::SuperCommandType type;
    const HudArt::OrderLook* look;
    const char* label;
    HighLightMarkType mark;
  };
  const Order orders[] = {
      {Sim::SuperCommandType::Attack, &HudArt::Attack, "Attack", HighLightMarkType::ORDER_ATTACK},
      {Sim::SuperCommandType::BackToConstruct, &HudArt::BackToConstruct, "Retreat", HighLightMarkType::ORDER_BACK},
      {Sim::SuperCommandType::Defend, &HudArt::Defend, "Hold", HighLightMarkType::ORDER_DEFEND}};
  // This is the bottom edge of the topmost button. Stepping down by 120 gives 366, 246 and 126; at
  // 124 high, neighbours overlap by 4 units, and the lowest stays 12 above the skill buttons,
  // which end at 114.
  float y = 366;
  for (const Order& order : orders) {
    GameObject& root =
        CreateUi(main, std::string("Order") + order.label, {{1, 0}, {1, 0}, {104, 124}, {-18, y}, {1, 0}});
    auto& command = root.AddComponent<CommandButton>();
    command.CommandType = order.type;
    command.Look = *order.look;
    Image& icon = Picture(root, "Icon", UiBox::At({0.5f, 1}, {96, 96}, {0, -48}), order.look->normal);
    command.ImageIcon = &icon;
    command.myButton = &MakeButton(icon.Object(), icon);
    GuideMarks::Button(root, order.mark, *command.myButton);
    GuideMarks::Place(root, order.mark, {210, 230}, {136, 150});
    Label(root, "Label", UiBox::At({0.5f, 0}, {110, 28}, {0, 12}), order.label, 20, kCream);
    // Shares the address of the vector itself, not of its elements, so the first button also sees
    // those pushed later and growth does no harm. The vector must stay where it is in the HUD
    // component.
    command.Commands = &hud.Commands;
    hud.Commands.push_back(&command);
    y -= 120;
  }
}

void MakeTopRight(GameObject& main, GamePlayGui& hud) {
  Image& pause = Picture(main, "Pause", {{1, 1}, {1, 1}, {72, 72}, {-16, -12}, {1, 1}}, HudArt::Pause);
  hud.PauseBtn = &MakeButton(pause.Object(), pause);
  hud.PauseBtn->interactable = false;  // until the intro has flown
}

void MakeTimerAndAlerts(GameObject& main, GamePlayGui& hud) {
  // Ends at x -100, 12 units left of the pause button, which spans -88 to -16. It stays inactive
  // until a mode needs it.
  GameObject& timer = CreateUi(main, "Timer", {{1, 1}, {1, 1}, {156, 56}, {-100, -20}, {1, 1}});
  AddImage(timer, LayoutSprite(HudArt::Bar)).raycastTarget = false;
  Picture(timer, "Clock", UiBox::At({0, 0.5f}, {40, 40}, {26, 0}), HudArt::Clock);
  hud.TimerTxt = &Label(timer, "Text", UiBox::At({0.5f, 0.5f}, {100, 44}, {16, 0}), "00:00", 30, kCream);
  timer.SetActive(false);
  hud.TimerContain = &timer;
  GuideMarks::Place(timer, HighLightMarkType::COUNTER, {260, 140}, {190, 84});

  GameObject& enemy = CreateUi(main, "EnemyNoti", {{1, 1}, {1, 1}, {84, 110}, {-18, -112}, {1, 1}});
  hud.EnemyNoti = &enemy.AddComponent<CanvasGroup>();
  hud.EnemyNoti->alpha = 0;
  // Zero alpha only makes the group invisible; this keeps its button from catching touches while
  // unseen. Whatever fades it in must set both.
  hud.EnemyNoti->blocksRaycasts = false;
  GameObject& disc = CreateUi(enemy, "Button", UiBox::At({0.5f, 1}, {76, 76}, {0, -38}));
  Image& back = AddImage(disc, LayoutSprite("art/ui/circle.png"), Color(0.55f, 0.1f, 0.08f, 0.9f));
  hud.NotiButton = &MakeButton(disc, back);
  GuideMarks::Button(enemy, HighLightMarkType::ICON_NOTI_INGAME, *hud.NotiButton);
  // Only the arrow's transform is kept, so it can turn while the disc and the label stay upright.
  hud.RotateNoti =
      Picture(disc, "Arrow", UiBox::At({0.5f, 0.5f}, {62, 62}), HudArt::EnemyArrow).GetComponent<RectTransform>();
  Label(enemy, "Label", UiBox::At({0.5f, 0}, {100, 26}, {0, 10}), "Enemy", 18, Color(1, 0.7f, 0.6f));

  // Centred at y -316 and 52 high, it covers -290 to -342, well below the wave display's end at
  // -130.
  GameObject& warning = CreateUi(main, "WarningConstruct", UiBox::At({0.5f, 1}, {460, 52}, {0, -316}));
  AddImage(warning, LayoutSprite(HudArt::Warning)).raycastTarget = false;
  Label(warning, "Text", UiBox::Fill(), "A building is under attack!", 24, Color::White());
  warning.SetActive(false);
  hud.WarningConstruct = &warning;
}

// Starts at x 166, 10 units right of the gold-mine block (16 to 156), and ends at 256, short of
// the troop row's left edge at 310 on a 1280-wide canvas. Like the enemy alert, it starts unseen
// and untouchable.
void MakeHomeButton(GameObject& main, GamePlayGui& hud) {
  GameObject& home = CreateUi(main, "HomeNoti", {{0, 0}, {0, 0}, {90, 110}, {166, 40}, {0, 0}});
  hud.HomeNoti = &home.AddComponent<CanvasGroup>();
  hud.HomeNoti->alpha = 0;
  hud.HomeNoti->blocksRaycasts = false;
  Image& icon = Picture(home, "Button", UiBox::At({0.5f, 1}, {76, 76}, {0, -38}), HudArt::Home);
  hud.HomeButton = &MakeButton(icon.Object(), icon);
  Label(home, "Label", UiBox::At({0.5f, 0}, {100, 26}, {0, 10}), "Base", 18, kCream);
}

}  // namespace

// The world owns the created objects and the result is a reference into them. The HUD keeps a
// plain pointer to the camera controller, which must outlive its use here.
GamePlayGui& CreateBattleHud(World& world, CameraController& camera) {
  world.CreateObject("MyPlayerControl").AddComponent<MyPlayerControl>();
  GameObject& root = world.CreateObject("BattleHud");
  CreateCanvas(root, {1280, 720}, 0.5f, kSortingOrder);
  auto& hud = root.AddComponent<GamePlayGui>();
  hud.camera = &camera;
  // Under everything else: while shown, it takes the touches the camera would have been dragged by.
  GameObject& blocker = CreateUi(root, "BlockMoveCamera", UiBox::Fill());
  // No sprite and a clear colour make it invisible, but its raycastTarget isn't turned off as on
  // the plates, so it still catches touches.
  AddImage(blocker, nullptr, Color::Clear());
  hud.BlockMoveCamera = &blocker;
  // The hook captures the HUD by reference, so the camera must not call it after the HUD is gone.
  camera.HideBlockMoveCamera = [&hud] { hud.SetCameraBlocked(false); };

  GameObject& main = CreateUi(root, "Main", UiBox::Fill());
  // Fades everything under Main as one, starting from invisible. The blocker sits outside it and
  // so is unaffected by this alpha.
  hud.CanvasGroupMainContain = &main.AddComponent<CanvasGroup>();
  hud.CanvasGroupMainContain->alpha = 0;
  GlobalInfoGUI& info = MakeCounters(main);
  hud.GlobalUI = &info;
  // Its base at y 196 is 16 units above the troop row, which covers 10 to 180.
  GameObject& feedback = CreateUi(main, "Feedback", {{0.5f, 0}, {0.5f, 0}, {600, 60}, {0, 196}, {0.5f, 0}});
  hud.Feedback = &feedback.AddComponent<FeedbackTexts>();
  hud.TroopButtons = &MakeTroopRow(main, info, *hud.Feedback);
  hud.JoyGold = &MakeGoldMineButton(main, info, *hud.Feedback);
  MakeOrderButtons(main, hud);
  MakeTopRight(main, hud);
  MakeTimerAndAlerts(main, hud);
  MakeHomeButton(main, hud);
  // Sits on the root beside GamePlayGui, not under Main, and shares the counters with the upgrade
  // button.
  hud.Mine = &root.AddComponent<GoldMine>();
  hud.Mine->globalInfo = &info;
  return hud;
}
