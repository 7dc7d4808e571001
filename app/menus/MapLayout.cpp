/*
 * Builds the campaign map's screen in code: a tall scrolled strip of terrain pictures carrying a
 * winding road of level nodes, with a title and an info panel fixed over it. BuildMapModePopup
 * sizes the strip from the level count, then lets Node and Road place their parts through the
 * shared NodePlace, so that nodes and road ends meet. Pointers to the nodes, texts and start
 * button go into the MapModeManager on the root, which fills them in when the popup is shown.
 */
#include <cmath>

#include "app/menus/MapModeManager.h"
#include "app/menus/MenuLayouts.h"
#include "app/menus/MenuLook.h"
#include "content/loader/tables/MapModeDriven.h"

using namespace Engine;
using namespace MenuLook;

namespace {

constexpr int kLevelsPerSection = 10;
constexpr float kSectionHeight = 1040, kViewHeight = 720;
const char* const kTerrains[] = {"meadow", "forest", "canyon", "glacier"};

// Where level l's node sits on the map, from its bottom centre: a road winding upwards.
Vector2 NodePlace(int level) {
  // Two sines of different pace keep the bends from looking regular. Their sum stays within 360 of
  // the centre, inside the strip's half width of 640. Level 0 lands at {0, 230} and level 1 at
  // about {277, 328}.
  const float x = 300 * std::sin(static_cast<float>(level) * 0.85f) + 60 * std::sin(static_cast<float>(level) * 2.1f);
  // The first nodes clear the info panel; the last the title.
  return {x, 230 + static_cast<float>(level) * 98};
}

LevelObject& Node(GameObject& content, int level, float contentHeight) {
  // ValuePos below is the scroll position, 0 at the strip's bottom and 1 at its top, that puts the
  // node 420 units above the view's lower edge. On a strip of four sections, 4160 high, level 10
  // at y 1210 gives 790 / 3440, about 0.23; level 0 would come out negative and is clamped to 0.
  const Vector2 at = NodePlace(level);
  GameObject& object = CreateUi(content, "Level" + std::to_string(level + 1), UiBox::At({0.5f, 0}, {96, 96}, at));
  auto& node = object.AddComponent<LevelObject>();
  // Centred in the view above the info panel.
  node.ValuePos = std::clamp((at.y - kViewHeight / 2 - 60) / (contentHeight - kViewHeight), 0.f, 1.f);
  // The glow lies behind the face, the marks over it.
  node.HighLight =
      &Picture(object, "Glow", UiBox::At({0.5f, 0.5f}, {170, 170}, {0, 2}), "art/menu/node-glow.png").Object();
  EffectClickButton& face = MenuLook::Button(object, "Face", UiBox::Fill(), "art/menu/node-locked.png", "", nullptr);
  node.Button = &face;
  node.BGLevel = face.GetComponent<Image>();
  node.LevelTxt = &Label(object, "Number", UiBox::At({0.5f, 0.5f}, {80, 50}, {0, 4}), "", 34, kInk);
  node.Lock = &Picture(object, "Lock", UiBox::At({0.5f, 0.5f}, {48, 48}, {0, 4}), "art/icons/lock.png").Object();
  node.NameModeTxt = &Label(object, "Mode", UiBox::At({0.5f, 0}, {160, 26}, {0, -8}), "", 18, kInk);
  node.Boss = &Picture(object, "Boss", UiBox::At({1, 1}, {46, 46}, {-4, -4}), "art/menu/boss.png").Object();
  node.Flag = &Picture(object, "Flag", UiBox::At({0.5f, 1}, {52, 66}, {18, 36}), "art/menu/flag.png").Object();
  // The handler holds a checked reference, so a press that arrives after the node is gone does
  // nothing.
  Ref<LevelObject> self(&node);
  face.onClick.push_back([self] {
    if (self.Exists()) self->Choose();
  });
  return node;
}

// The road from one node to the next: a strip turned along the way, under the nodes.
Image& Road(GameObject& roads, int level) {
  const Vector2 from = NodePlace(level), to = NodePlace(level + 1);
  const Vector2 d = to - from;
  // The strip's pivot is the middle of its left end and sits on the lower node, so the rotation
  // swings the far end onto the next node. From level 0 to level 1 the step is about {277, 98}: a
  // strip 294 long, turned by 19.5 degrees.
  GameObject& road = CreateUi(roads, "Road" + std::to_string(level + 1),
                              {{0.5f, 0}, {0.5f, 0}, {std::sqrt(d.x * d.x + d.y * d.y), 20}, from, {0, 0.5f}});
  road.GetComponent<RectTransform>()->SetRotation(std::atan2(d.y, d.x) * 180 / static_cast<float>(M_PI));
  Image& image = AddImage(road, nullptr);
  // The road must not catch presses or drags meant for the map.
  image.raycastTarget = false;
  return image;
}

}  // namespace

void BuildMapModePopup(GameObject& root) {
  auto& map = FullScreenRoot<MapModeManager>(root);
  Ref<MapModeManager> self(&map);

  const int levels = MapModeDriven::CampaignLevels;
  // Rounds up, so a part-filled section still gets its full height: 40 levels need 4 sections, 41
  // need 5.
  const int sections = (levels + kLevelsPerSection - 1) / kLevelsPerSection;
  const float height = kSectionHeight * static_cast<float>(sections);
  GameObject& view = CreateUi(root, "Map", UiBox::Fill());
  AddImage(view, nullptr, Color(0.1f, 0.14f, 0.1f));
  view.AddComponent<RectMask>();
  auto& scroll = view.AddComponent<EmberholdScrollRect>();
  scroll.horizontal = false;
  // Anchored and pivoted at the bottom centre, the same origin NodePlace measures from.
  GameObject& content = CreateUi(view, "Content", {{0.5f, 0}, {0.5f, 0}, {1280, height}, {0, 0}, {0.5f, 0}});
  scroll.content = content.GetComponent<RectTransform>();
  map.ScrollBar = &scroll;
  for (int s = 0; s < sections; ++s) {
    Picture(content, std::string("Section") + kTerrains[s % 4],
            {{0.5f, 0}, {0.5f, 0}, {1280, kSectionHeight}, {0, kSectionHeight * static_cast<float>(s)}, {0.5f, 0}},
            std::string("art/menu/map-") + kTerrains[s % 4] + ".png");
  }
  // Made after the terrain and before the nodes, so the roads are drawn between the two.
  GameObject& roads = CreateUi(content, "Roads", UiBox::Fill());
  map.LevelObjects.resize(static_cast<std::size_t>(levels));
  for (int l = 0; l < levels; ++l) {
    LevelObject& node = Node(content, l, height);
    // The road belongs to the node it leaves from; the last node has none and its Line is not set
    // here.
    if (l + 1 < levels) node.Line = &Road(roads, l);
    map.LevelObjects[static_cast<std::size_t>(l)] = &node;
  }

  // The title and the way back, over the map.
  EffectClickButton& back =
      MenuLook::Button(root, "Back", UiBox::At({0, 1}, {84, 84}, {60, -52}), "art/ui/frame-slot.png", "", [self] {
        if (self.Exists()) self->BackToMainMenu();
      });
  Picture(back.Object(), "Icon", UiBox::At({0.5f, 0.5f}, {56, 56}), "art/icons/arrow-left.png");
  Picture(root, "TitleRibbon", UiBox::At({0, 1}, {330, 80}, {280, -50}), "art/ui/ribbon.png");
  Label(root, "Title", UiBox::At({0, 1}, {260, 50}, {280, -44}), "Campaign 战役", 30, kInk);

  // The chosen level, its cost and the start, along the bottom.
  GameObject& info = CreateUi(root, "Info", UiBox::At({0.5f, 0}, {780, 132}, {0, 78}));
  Picture(info, "Panel", UiBox::Fill(), "art/ui/panel.png");
  map.LevelTxt = &Label(info, "Level", UiBox::At({0, 0.5f}, {240, 50}, {150, 18}), "", 38, kGold);
  map.MapTxt = &Label(info, "Mode", UiBox::At({0, 0.5f}, {240, 36}, {150, -26}), "", 24, kInk);
  Picture(info, "StaminaIcon", UiBox::At({0.5f, 0.5f}, {64, 64}, {-20, 0}), "art/ui/icon_stamina.png");
  map.StaminaTxt =
      &Label(info, "Stamina", UiBox::At({0.5f, 0.5f}, {90, 50}, {44, 0}), "", 34, kInk, TextAnchor::MiddleLeft);
  map.StartBtn = &MenuLook::Button(
      info, "Start", UiBox::At({1, 0.5f}, {250, 96}, {-150, 0}), "art/ui/button-green.png", "PLAY 开始",
      [self] {
        if (self.Exists()) self->PlayGame();
      },
      38);
  MarkForTutorial(*map.StartBtn, HighLightMarkType::BUTTON_START_BATTLE);
}
