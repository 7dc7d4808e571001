/*
 * Builds the skill tab's object tree: a two-column scrolled list of cards on the left and a
 * description panel on the right, and hands back the component of each. The card clicks and the
 * panel's button call straight into the component built beside them. The number of cards is read
 * from the skill table once, while the list is built, so the game manager must exist by then. Both
 * halves are left inactive.
 */
#include "app/framework/GameManager.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/framework/ScrollView/DuskveilScrollRect.h"
#include "app/menus/MenuLayouts.h"
#include "app/menus/MenuLook.h"
#include "app/menus/Skills/SkillTab.h"
#include "platform/engine/ui/Canvas.h"

using namespace Engine;
using namespace MenuLook;

namespace {

constexpr float kCardSize = 164;
constexpr float kCardGap = 16;
constexpr int kColumns = 2;
// The width fits the columns exactly: 2 * (164 + 16) + 16 = 376. A change to the card size, the
// gap or the column count needs a new width here.
constexpr Vector2 kListSize{376, 500};

SkillContainShop& Card(GameObject& content, int i) {
  // The remainder gives the column and the quotient the row; half a card is added because the card
  // is placed by its centre. Index 3 is column 1, row 1: x = 180 + 82 + 16 = 278 and y = -278,
  // negative because rows run down from the content's top left corner.
  const float x = (kCardSize + kCardGap) * static_cast<float>(i % kColumns) + kCardSize / 2 + kCardGap;
  const float y = -((kCardSize + kCardGap) * static_cast<float>(i / kColumns) + kCardSize / 2 + kCardGap);
  GameObject& object =
      CreateUi(content, "Card" + std::to_string(i + 1), {{0, 1}, {0, 1}, {kCardSize, kCardSize}, {x, y}, {0.5f, 0.5f}});
  auto& card = object.AddComponent<SkillContainShop>();
  card.BGSelect = &AddImage(object, LayoutSprite("art/ui/frame-card.png"));
  card.BGSelect->type = Image::Type::Sliced;
  auto& button = object.AddComponent<EffectClickButton>();
  button.targetGraphic = card.BGSelect;
  // The captured reference is to the component itself, which sits on the same object as the
  // button, so it stays valid after this function returns.
  button.onClick.push_back([&card] { card.OnSelected(); });
  card.IconSkill = &Picture(object, "Icon", UiBox::At({0.5f, 0.5f}, {108, 108}, {0, 16}), "art/ui/frame-card.png");
  card.IconSkill->preserveAspect = true;
  card.NameTxt = &Label(object, "Name", UiBox::At({0.5f, 0}, {156, 30}, {0, 24}), "", 19);
  card.AmountIcon = &CreateUi(object, "Amount", UiBox::At({1, 1}, {60, 38}, {-30, -24}));
  Image& badge = AddImage(*card.AmountIcon, LayoutSprite("art/hud/stack-badge.png"));
  // The badge lies over the card's corner and must not take the pointer away from the button.
  badge.raycastTarget = false;
  card.AmountTxt = &Label(*card.AmountIcon, "Value", UiBox::Fill(), "0", 24);
  return card;
}

SkillTabContent& List(GameObject& left) {
  GameObject& view = CreateUi(left, "SkillList", UiBox::At({0.5f, 0.5f}, kListSize, {0, -6}));
  // A nearly invisible image gives the view a surface of its own for the pointer, so a drag can
  // also begin in the gaps between cards.
  AddImage(view, nullptr, Color(0, 0, 0, 0.01f));
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<EmberholdScrollRect>();
  scroll.horizontal = false;
  const int count = static_cast<int>(GameManager::Instance()->SkillConfig.Skills.size());
  // Rounds up to whole rows: 5 skills make (5 + 1) / 2 = 3 rows and a height of 180 * 3 + 16 =
  // 556. An empty table leaves just the 16 of the gap.
  const float height = (kCardSize + kCardGap) * static_cast<float>((count + kColumns - 1) / kColumns) + kCardGap;
  // Anchor and pivot are both the top left corner, so a taller content grows downwards and the
  // card positions hold for any row count.
  GameObject& content = CreateUi(view, "Content", {{0, 1}, {0, 1}, {kListSize.x, height}, {0, 0}, {0, 1}});
  scroll.content = content.GetComponent<RectTransform>();
  auto& list = view.AddComponent<SkillTabContent>();
  for (int i = 0; i < count; ++i) list.Cards.push_back(&Card(content, i));
  view.SetActive(false);
  return list;
}

SkillInfoContent& Info(GameObject& right) {
  GameObject& panel = CreateUi(right, "SkillInfo", UiBox::Fill());
  auto& info = panel.AddComponent<SkillInfoContent>();
  info.Flag = &Picture(panel, "Flag", UiBox::At({0, 1}, {84, 110}, {74, -62}), "art/skills/flag-common.png");
  info.Flag->preserveAspect = true;
  info.NameSkillTxt = &Label(panel, "Name", UiBox::At({0.5f, 1}, {300, 50}, {44, -56}), "", 36, kGold);
  info.RarityTxt = &Label(panel, "Rarity", UiBox::At({0.5f, 1}, {300, 34}, {44, -98}), "", 24);
  GameObject& facts = CreateUi(panel, "Facts", UiBox::At({0.5f, 1}, {410, 300}, {0, -310}));
  AddImage(facts, LayoutSprite("art/ui/panel-inner.png")).type = Image::Type::Sliced;
  info.IconType = &Picture(facts, "TypeIcon", UiBox::At({0, 1}, {44, 44}, {46, -44}), "art/skills/type-buff.png");
  info.IconType->preserveAspect = true;
  info.TypeTxt = &Label(facts, "Type", UiBox::At({0, 1}, {200, 40}, {178, -44}), "", 24, kInk, TextAnchor::MiddleLeft);
  Picture(facts, "ClockIcon", UiBox::At({0, 1}, {40, 40}, {46, -98}), "art/hud/clock.png").preserveAspect = true;
  info.DurationTxt =
      &Label(facts, "Duration", UiBox::At({0, 1}, {200, 40}, {178, -98}), "", 24, kInk, TextAnchor::MiddleLeft);
  info.DescriptionTxt = &Label(facts, "Description", UiBox::At({0.5f, 0}, {370, 150}, {0, 86}), "", 22);
  info.DescriptionTxt->wrap = true;
  // The handler refers to the component on the button's parent panel, not to a local object.
  info.SelectButton =
      &MenuLook::Button(panel, "SelectSkill", UiBox::At({0.5f, 0}, {300, 92}, {0, 70}), "art/ui/button-green.png",
                        "Select 选择", [&info] { info.OnClickSelectSkill(); });
  MenuLook::MarkForTutorial(*info.SelectButton, HighLightMarkType::BUTTON_SELECT);
  panel.SetActive(false);
  return info;
}

}  // namespace

// Braced values are evaluated left to right and matched by position, so the list is built first
// and the order has to follow the struct's fields.
SkillTabParts BuildSkillTab(GameObject& left, GameObject& right) { return {&List(left), &Info(right)}; }
