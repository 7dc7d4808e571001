/*
 * Builds the main menu's widget tree under a given root and wires it to MainMenuController.
 * BuildMainMenuPopup puts the controller on the root, then creates the centre deck, the side
 * columns and the bottom row, storing in the controller's fields the widgets it works with later.
 * Each deck and skill slot carries its own component with pointers to its parts. The level, skill
 * count and troop name texts start empty, because nothing here reads game data. Click handlers
 * hold a Ref and check it before calling, so a click after the target is gone does nothing.
 */
#include "app/menus/MainMenuController.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuLayouts.h"
#include "app/menus/MenuLook.h"

using namespace Engine;
using namespace MenuLook;

namespace {

// Slots sit 196 apart, so a width of 176 leaves a gap of 20 between cards. The height also sets
// the height of the deck row.
constexpr float kSlotWidth = 176, kSlotHeight = 236;

TroopModelButton& DeckSlot(GameObject& deck, int index) {
  // Index 2 lands in the middle: indices 0 to 4 give x = -392, -196, 0, 196 and 392. With half a
  // card added, the row reaches 480 each way, inside the deck's half width of 500.
  const float x = (static_cast<float>(index) - 2) * 196;
  // Created without a click handler, because the handler needs the TroopModelButton that is added
  // to this same object below. It is attached at the end of the function.
  EffectClickButton& button =
      MenuLook::Button(deck, "Slot" + std::to_string(index), UiBox::At({0.5f, 0.5f}, {kSlotWidth, kSlotHeight}, {x, 0}),
                       "art/ui/frame-card.png", "", nullptr);
  GameObject& slot = button.Object();
  auto& troop = slot.AddComponent<TroopModelButton>();
  troop.Button = &button;
  // The middle slot, index 2, counts with the right side and also gets -1.
  troop.Flip = index < 2 ? 1.f : -1.f;  // the outer troops face the middle
  // A pool of light, and the star glow behind the troop.
  Image& ground = Picture(slot, "Ground", UiBox::At({0.5f, 0}, {140, 40}, {0, 52}), "art/ui/circle.png");
  ground.color = Color(0.05f, 0.08f, 0.15f, 0.55f);
  troop.StarFx = &Picture(slot, "StarFx", UiBox::At({0.5f, 0.5f}, {200, 220}, {0, 10}), "art/menu/star-aura.png");
  // The troop stands from the middle of its pool of light, where its table places it.
  GameObject& stand = CreateUi(slot, "Stand", UiBox::At({0.5f, 0}, {0, 0}, {0, 52}));
  GameObject& model = CreateUi(stand, "Model", UiBox::At({0.5f, 0.5f}, {0, 0}));
  // The image starts with no sprite and is handed to the UnitPortrait. It takes no pointer hits,
  // so it does not come between the pointer and the slot's button.
  Image& modelImage = AddImage(model, nullptr);
  modelImage.raycastTarget = false;
  troop.Model = &model.AddComponent<UnitPortrait>();
  troop.Model->image = &modelImage;
  troop.NameTxt = &Label(slot, "Name", UiBox::At({0.5f, 0}, {kSlotWidth - 16, 30}, {0, 26}), "", 20, kGold);

  // The empty state, the lock and the unlock notice are all built up front and handed to the
  // component as separate objects to switch. The name, the "Empty" text and the notice share the
  // same strip 26 above the bottom edge, so showing two of them together would overlap their text.
  GameObject& open = CreateUi(slot, "Unlock", UiBox::Fill());
  Label(open, "Plus", UiBox::At({0.5f, 0.5f}, {100, 100}, {0, 14}), "+", 84, kGold);
  Label(open, "Text", UiBox::At({0.5f, 0}, {kSlotWidth - 16, 30}, {0, 26}), "Empty 空位", 20, kInk);
  troop.Unlock = &open;

  GameObject& locked = CreateUi(slot, "Lock", UiBox::Fill());
  // 20 smaller than the card both ways, so a rim of 10 stays unshaded on each side.
  Image& shade =
      Picture(locked, "Shade", UiBox::At({0.5f, 0.5f}, {kSlotWidth - 20, kSlotHeight - 20}), "art/ui/white.png");
  shade.color = Color(0.02f, 0.03f, 0.06f, 0.55f);
  Picture(locked, "Icon", UiBox::At({0.5f, 0.5f}, {72, 72}, {0, 14}), "art/icons/lock.png");
  troop.Lock = &locked;
  GameObject& notice = CreateUi(slot, "UnlockAt", UiBox::At({0.5f, 0}, {kSlotWidth - 16, 30}, {0, 26}));
  troop.LevelUnlockTxt = &Label(notice, "Text", UiBox::Fill(), "", 22, kGold);
  troop.UnlockAtlevel = &notice;
  // The slots the menu tutorials fill: the second, third and fourth.
  constexpr HighLightMarkType kSlotMarks[] = {HighLightMarkType::NONE, HighLightMarkType::ADD_TROOP_MAIN_MENU,
                                              HighLightMarkType::ADD_TROOP_2_MAIN_MENU,
                                              HighLightMarkType::ADD_TROOP_3_MAIN_MENU, HighLightMarkType::NONE};
  // Indexed by slot, so the array needs one entry per deck slot. The first and last slots hold
  // NONE and get no mark.
  if (kSlotMarks[index] != HighLightMarkType::NONE) MarkForTutorial(button, kSlotMarks[index]);
  Ref<TroopModelButton> self(&troop);
  button.onClick.push_back([self] {
    if (self.Exists()) self->OpenEquipTroop();
  });
  return troop;
}

IconSkill& SkillSlot(GameObject& group, int index) {
  // Measured from the group's left edge: x is 64, 160 and 256 for the three slots. At 84 wide they
  // stand 12 apart, and the drop of 14 leaves room for the count label above.
  EffectClickButton& button = MenuLook::Button(
      group, "Skill" + std::to_string(index),
      UiBox::At({0, 0.5f}, {84, 84}, {64 + static_cast<float>(index) * 96, -14}), "art/ui/frame-slot.png", "", nullptr);
  auto& skill = button.Object().AddComponent<IconSkill>();
  skill.Button = &button;
  skill.IconSlot = "art/skills/type-support.png";
  // Created before the icon so that it draws behind it. At 130 against the icon's 72, the glow
  // shows all round. It stays off until something activates it.
  GameObject& fx =
      Picture(button.Object(), "Fx", UiBox::At({0.5f, 0.5f}, {130, 130}), "art/menu/node-glow.png").Object();
  fx.SetActive(false);
  skill.Fx = &fx;
  skill.Icon = &Picture(button.Object(), "Icon", UiBox::At({0.5f, 0.5f}, {72, 72}), "art/ui/frame-slot.png");
  Ref<IconSkill> self(&skill);
  button.onClick.push_back([self] {
    if (self.Exists()) self->SelectSkill();
  });
  return skill;
}

// A round side button with its label under it.
void SideButton(GameObject& group, const char* name, float y, const AssetAddress& icon, const char* label,
                std::function<void()> onClick) {
  // y is measured from the middle of the group. The left column uses steps of 140, which leaves 48
  // between two buttons of 92 for the label hanging below the upper one.
  EffectClickButton& button = MenuLook::Button(group, name, UiBox::At({0.5f, 0.5f}, {92, 92}, {0, y}),
                                               "art/ui/frame-slot.png", "", std::move(onClick));
  Picture(button.Object(), "Icon", UiBox::At({0.5f, 0.5f}, {64, 64}), icon);
  Label(button.Object(), "Label", UiBox::At({0.5f, 0}, {160, 28}, {0, -12}), label, 19, kInk);
}

}  // namespace

void BuildMainMenuPopup(GameObject& root) {
  auto& menu = FullScreenRoot<MainMenuController>(root);
  Ref<MainMenuController> self(&menu);
  // Turns a controller method into a click handler. The method pointer and the Ref are captured by
  // value, so the handler outlives this function and checks the controller at the moment of the
  // click.
  auto call = [self](void (MainMenuController::*action)()) {
    return [self, action] {
      if (self.Exists()) (self.Get()->*action)();
    };
  };

  // The centre: the level reached on a ribbon over the deck.
  GameObject& centre = CreateUi(root, "Centre", UiBox::At({0.5f, 0.5f}, {1000, 400}, {0, 36}));
  // The whole group is kept as one rect, as are the left column and the bottom row, so each can be
  // moved without touching its children. The right column is not handed to the controller.
  menu.Buc = centre.GetComponent<RectTransform>();
  Picture(centre, "Ribbon", UiBox::At({0.5f, 1}, {420, 84}, {0, -22}), "art/ui/ribbon.png");
  menu.LevelTxt = &Label(centre, "Level", UiBox::At({0.5f, 1}, {320, 52}, {0, -16}), "", 34, kInk);
  GameObject& deck = CreateUi(centre, "Deck", UiBox::At({0.5f, 0.5f}, {1000, kSlotHeight}, {0, -40}));
  for (int i = 0; i < 5; ++i) menu.TroopButtons[static_cast<std::size_t>(i)] = &DeckSlot(deck, i);

  // The left column: the shop, the mystery spin, the settings.
  GameObject& left = CreateUi(root, "Left", UiBox::At({0, 0.5f}, {150, 420}, {88, 10}));
  menu.Left = left.GetComponent<RectTransform>();
  SideButton(left, "Shop", 140, "art/ui/icon_gem.png", "Shop 商店", call(&MainMenuController::OpenShop));
  SideButton(left, "Mystery", 0, "art/icons/star.png", "Mystery 神秘", call(&MainMenuController::OpenMysteryPopup));
  SideButton(left, "Settings", -140, "art/icons/settings.png", "Settings 设置",
             call(&MainMenuController::OpenSettingPopup));
  // The right column: the base and its upgrade.
  GameObject& right = CreateUi(root, "Right", UiBox::At({1, 0.5f}, {150, 140}, {-88, 10}));
  // Goes straight to the tab manager rather than through the controller. The instance is looked up
  // on each click, not when the menu is built.
  SideButton(right, "Base", 0, "art/buildings/keep-1.png", "Base 基地",
             [] { MainTabManager::Instance()->OpenByKind(PUType::UPGRADE_BASE); });

  // The bottom row: the skills, the troop and skill screens, and the play button.
  GameObject& bottom = CreateUi(root, "Bottom", {{0, 0}, {1, 0}, {0, 150}, {0, 80}, {0.5f, 0.5f}});
  menu.Bot = bottom.GetComponent<RectTransform>();
  GameObject& skills = CreateUi(bottom, "Skills", UiBox::At({0, 0.5f}, {320, 140}, {196, 6}));
  Picture(skills, "Back", UiBox::Fill(), "art/ui/panel.png");
  menu.SelectSkillTxt = &Label(skills, "Count", UiBox::At({0.5f, 1}, {300, 30}, {0, -22}), "", 22, kGold);
  for (int i = 0; i < 3; ++i) menu.IconSkills[static_cast<std::size_t>(i)] = &SkillSlot(skills, i);

  EffectClickButton& troops =
      MenuLook::Button(bottom, "Troops", UiBox::At({0.5f, 0.5f}, {210, 84}, {-40, -4}), "art/ui/button-blue.png",
                       "Troops 部队", call(&MainMenuController::OpenTroopShop), 28);
  // Pinned to the button's top right corner as its child, so it moves with the button.
  menu.Noti = &Picture(troops.Object(), "Badge", UiBox::At({1, 1}, {44, 44}, {-8, -6}), "art/icons/star.png");
  EffectClickButton& skillsButton =
      MenuLook::Button(bottom, "SkillsButton", UiBox::At({0.5f, 0.5f}, {210, 84}, {190, -4}), "art/ui/button-blue.png",
                       "Skills 技能", call(&MainMenuController::OpenSkill), 28);
  EffectClickButton& play =
      MenuLook::Button(bottom, "Play", UiBox::At({1, 0.5f}, {300, 116}, {-190, 8}), "art/ui/button-gold.png",
                       "PLAY 开始", call(&MainMenuController::OpenMapMode), 44);
  // Play leads to another full screen, so it gets the tab change sound in place of the button's
  // default.
  play.Type = MenuSound::CHANGE_TAB;
  MarkForTutorial(play, HighLightMarkType::BUTTON_PLAY);
  MarkForTutorial(skillsButton, HighLightMarkType::SKILL_GROUPE);
  MarkForTutorial(troops, HighLightMarkType::TROOP_INFO);
}
