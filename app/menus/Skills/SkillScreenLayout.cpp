/*
 * Builds the skill list: a scrolled grid of cards on the left, the preview in the middle and the
 * description on the right. BuildSkillTab puts these into whatever area a host gives it and stores
 * the widgets in SkillTabContent, whose OnInit is there to fill them later. BuildSkillScreen is
 * one such host, adding a backdrop, a title and a back button. The number of cards is fixed at
 * build time from the catalogue, so the game manager must exist by then.
 */
#include "app/framework/GameManager.h"
#include "app/framework/Popup/PopupRows.h"
#include "app/framework/ResourceManagement/LayoutAssets.h"
#include "app/menus/MainTabManager.h"
#include "app/menus/MenuLayouts.h"
#include "app/menus/MenuLook.h"
#include "app/menus/Skills/SkillScreen.h"
#include "app/framework/ScrollView/DuskveilScrollRect.h"
#include "platform/engine/Assets.h"
#include "platform/engine/ui/Canvas.h"

using namespace Engine;
using namespace MenuLook;

namespace {

// Two columns with a gap on every side take 18 + 170 + 18 + 170 + 18 = 394, which fits the list's
// width of 420. A larger card or a third column needs a wider list.
constexpr float kCardSize = 170;
constexpr float kCardGap = 18;
constexpr int kColumns = 2;

SkillContainShop& Card(GameObject& content, int i) {
  // Positions are card centres measured from the content's top left corner, with y going down as
  // negative. Card 3 is in column 1, row 1: x = 188 + 85 + 18 = 291 and y = -291.
  const float x = (kCardSize + kCardGap) * static_cast<float>(i % kColumns) + kCardSize / 2 + kCardGap;
  const float y = -((kCardSize + kCardGap) * static_cast<float>(i / kColumns) + kCardSize / 2 + kCardGap);
  GameObject& object =
      CreateUi(content, "Card" + std::to_string(i + 1), {{0, 1}, {0, 1}, {kCardSize, kCardSize}, {x, y}, {0.5f, 0.5f}});
  auto& card = object.AddComponent<SkillContainShop>();
  card.BGSelect = &AddImage(object, LayoutSprite("art/ui/frame-card.png"));
  card.BGSelect->type = Image::Type::Sliced;
  auto& button = object.AddComponent<EffectClickButton>();
  // The background serves both as the button's graphic and as the sign of selection, which is
  // shown by its colour.
  button.targetGraphic = card.BGSelect;
  // The button sits on the same object as the card, so the captured reference lasts as long as the
  // button does.
  button.onClick.push_back([&card] { card.OnSelected(); });
  card.IconSkill = &Picture(object, "Icon", UiBox::At({0.5f, 0.5f}, {112, 112}, {0, 16}), "art/ui/frame-card.png");
  card.IconSkill->preserveAspect = true;
  card.NameTxt = &Label(object, "Name", UiBox::At({0.5f, 0}, {160, 30}, {0, 24}), "", 20);
  // The badge and its number hang under one object, so switching that object off hides both.
  card.AmountIcon = &CreateUi(object, "Amount", UiBox::At({1, 1}, {60, 38}, {-30, -24}));
  Image& badge = AddImage(*card.AmountIcon, LayoutSprite("art/hud/stack-badge.png"));
  // The badge overlaps the card's corner; without this it would catch taps meant for the card's
  // button.
  badge.raycastTarget = false;
  card.AmountTxt = &Label(*card.AmountIcon, "Value", UiBox::Fill(), "0", 24);
  return card;
}

SkillInfoContent& Info(GameObject& area, SkillTabContent& tab) {
  GameObject& panel = CreateUi(area, "SkillInfo", {{1, 0.5f}, {1, 0.5f}, {420, 560}, {-250, -10}, {0.5f, 0.5f}});
  AddImage(panel, LayoutSprite("art/ui/panel.png")).type = Image::Type::Sliced;
  auto& info = panel.AddComponent<SkillInfoContent>();
  // The panel finds the selected card through this pointer, so it has to be set before the panel
  // is first enabled.
  info.Controller = &tab;
  info.Flag = &Picture(panel, "Flag", UiBox::At({0, 1}, {84, 110}, {66, -56}), "art/skills/flag-common.png");
  info.Flag->preserveAspect = true;
  info.NameSkillTxt = &Label(panel, "Name", UiBox::At({0.5f, 1}, {280, 50}, {40, -50}), "", 36, kGold);
  info.RarityTxt = &Label(panel, "Rarity", UiBox::At({0.5f, 1}, {280, 34}, {40, -92}), "", 24);
  info.IconType = &Picture(panel, "TypeIcon", UiBox::At({0, 1}, {44, 44}, {60, -156}), "art/skills/type-buff.png");
  info.IconType->preserveAspect = true;
  info.TypeTxt = &Label(panel, "Type", UiBox::At({0, 1}, {200, 40}, {190, -156}), "", 24, kInk, TextAnchor::MiddleLeft);
  Picture(panel, "ClockIcon", UiBox::At({0, 1}, {40, 40}, {60, -206}), "art/hud/clock.png").preserveAspect = true;
  info.DurationTxt =
      &Label(panel, "Duration", UiBox::At({0, 1}, {200, 40}, {190, -206}), "", 24, kInk, TextAnchor::MiddleLeft);
  info.DescriptionTxt = &Label(panel, "Description", UiBox::At({0.5f, 0.5f}, {360, 150}, {0, -40}), "", 22);
  info.DescriptionTxt->wrap = true;
  info.SelectButton = &MenuLook::Button(panel, "Select", UiBox::At({0.5f, 0}, {260, 86}, {0, 70}),
                                        "art/ui/button-green.png", "SELECT", [&info] { info.OnClickSelectSkill(); });
  MenuLook::MarkForTutorial(*info.SelectButton, HighLightMarkType::BUTTON_SELECT);
  // Starts hidden; nothing of the description shows until the panel is activated.
  panel.SetActive(false);
  return info;
}

void BuildSkillScreen(GameObject& root) {
  auto& screen = FullScreenRoot<SkillScreen>(root);
  screen.isBackClose = true;
  AddImage(root, LayoutSprite("art/menu/backdrop.png"));
  // Stretched over the screen but 96 shorter and moved down by 48, so its bottom stays flush and a
  // strip of 96 is left free at the top. The back button is 88 high with its centre 52 down, and
  // fits in that strip.
  GameObject& area = CreateUi(root, "Area", {{0, 0}, {1, 1}, {0, -96}, {0, -48}, {0.5f, 0.5f}});
  Label(area, "Title", UiBox::At({0.5f, 1}, {400, 60}, {0, -30}), "SKILLS", 44, kGold);
  screen.Tab = &BuildSkillTab(area, [&screen] { screen.ClosePopup(); });
  // The button runs the tab's Close and not ClosePopup directly, so leaving by the button and
  // leaving after a choice take the same path. Tab is read only on a click, when it has long been
  // set.
  EffectClickButton& back = MenuLook::Button(root, "Back", UiBox::At({0, 1}, {88, 88}, {64, -52}),
                                             "art/ui/button-blue.png", "", [&screen] { screen.Tab->Close(); });
  Picture(back.Object(), "Icon", UiBox::At({0.5f, 0.5f}, {52, 52}), "art/icons/arrow-left.png");
}

}  // namespace

SkillTabContent& BuildSkillTab(GameObject& area, std::function<void()> close) {
  auto& tab = area.AddComponent<SkillTabContent>();
  tab.Close = std::move(close);
  // Mirrors the description panel: both are 420 by 560 with their centres 250 in from their side
  // of the area.
  GameObject& view = CreateUi(area, "SkillList", {{0, 0.5f}, {0, 0.5f}, {420, 560}, {250, -10}, {0.5f, 0.5f}});
  AddImage(view, LayoutSprite("art/ui/panel.png")).type = Image::Type::Sliced;
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<EmberholdScrollRect>();
  scroll.horizontal = false;
  const int count = static_cast<int>(GameManager::Instance()->SkillConfig.Skills.size());
  // The division rounds up so that an odd last card gets its own row: 5 skills make 3 rows and a
  // height of 188 * 3 + 18 = 582.
  const float height = (kCardSize + kCardGap) * static_cast<float>((count + kColumns - 1) / kColumns) + kCardGap;
  // The pivot at the top left makes a taller content extend downwards, with the first row at the
  // top.
  GameObject& content = CreateUi(view, "Content", {{0, 1}, {0, 1}, {420, height}, {0, 0}, {0, 1}});
  scroll.content = content.GetComponent<RectTransform>();
  tab.Parent = scroll.content;
  // Cards are stored in catalogue order, and a card's position later serves as its skill index.
  for (int i = 0; i < count; ++i) tab.Cards.push_back(&Card(content, i));
  GameObject& preview = CreateUi(area, "Preview", UiBox::At({0.5f, 0.5f}, {300, 300}, {0, -10}));
  Picture(preview, "Rays", UiBox::At({0.5f, 0.5f}, {420, 420}), "art/ui/popup-rays.png");
  tab.UISkill = &Picture(preview, "Skill", UiBox::At({0.5f, 0.5f}, {240, 240}), "art/ui/frame-card.png");
  tab.UISkill->preserveAspect = true;
  tab.Info = &Info(area, tab);
  return tab;
}

void RegisterSkillScreen() {
  Assets::RegisterTemplate(kSkillScreenAddress, BuildSkillScreen);
  AddPopupRows(PopupScene::Menu, {{PUType::SHOP_SKILL, kSkillScreenAddress, 14}});
}
