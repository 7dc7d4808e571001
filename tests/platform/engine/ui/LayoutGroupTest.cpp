/*
 * Checks where layout groups put their children and how fitted groups take their size from them.
 * The placement test runs once per table entry: it builds a row, column or grid, lets one frame
 * lay it out and compares each child's corner with the entry. The fitter test nests a fitted row
 * in a fitted column and expects both to be settled after a single frame.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include <vector>

#include "UiFixture.h"

using namespace Engine;

namespace {

struct LayoutCase {
  const char* name;
  int kind;  // 0 row, 1 column, 2 grid of 2 columns
  TextAnchor alignment;
  // Expected lower-left corners of the three children, in pixels from the group's lower-left corner.
  std::vector<Vector2> corners;
};

// GoogleTest finds this by the argument's type and uses it to show a case by its name instead of
// its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

// A 400x300 group with padding (l 10, r 20, t 30, b 40) holding children of 100x50, 60x80 and 40x20.
class LayoutGroupTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutGroupTest, PlacesChildrenInsidePaddingWithSpacingAndAlignment) {
  const LayoutCase& c = GetParam();
  GameObject& box = CreateUi(*canvas, "group", UiBox::At({0.5f, 0.5f}, {400, 300}));
  LayoutGroup* group = nullptr;
  if (c.kind == 2) {
    auto& grid = box.AddComponent<GridLayoutGroup>();
    grid.cellSize = {70, 60};
    grid.spacing = {6, 4};
    grid.columns = 2;
    group = &grid;
  } else {
    // The cast to the shared base gives both branches of the conditional one type, so a single
    // reference can bind to either group.
    LineLayoutGroup& line = c.kind == 0 ? static_cast<LineLayoutGroup&>(box.AddComponent<HorizontalLayoutGroup>())
                                        : box.AddComponent<VerticalLayoutGroup>();
    line.spacing = 5;
    group = &line;
  }
  group->padding = {10, 20, 30, 40};
  group->childAlignment = c.alignment;
  const Vector2 sizes[3] = {{100, 50}, {60, 80}, {40, 20}};
  std::vector<GameObject*> children;
  // The children start far outside the group, so a corner can match only if the group really moved
  // them.
  for (const Vector2 s : sizes) children.push_back(&CreateUi(box, "child", UiBox::At({0, 0}, s, {-500, 900})));
  // Inactive and larger than the group: if it took up space, the other children would be placed
  // wrongly.
  CreateUi(box, "hidden", UiBox::At({0, 0}, {999, 999})).SetActive(false);
  game->RunFrames(1);
  const Rect outer = ScreenRectOf(box);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Rect r = ScreenRectOf(*children[i]);
    // For "row middle centre", the spare width is 370 - 210 = 160 and half of it is 80, so the
    // first child starts at 10 + 80 = 90. Its height of 50 leaves 180 spare, giving y 40 + 90 =
    // 130.
    EXPECT_NEAR(r.x - outer.x, c.corners[i].x, 0.01f) << c.name << " child " << i;
    EXPECT_NEAR(r.y - outer.y, c.corners[i].y, 0.01f) << c.name << " child " << i;
  }
}

// Inner box: x 10..380, y 40..270 (370 x 230). Row width 100+5+60+5+40 = 210, column height 50+5+80+5+20 = 160.
// Grid block: 2 columns (70+6+70 = 146) by 2 rows (60+4+60 = 124).
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutGroupTest,
    ::testing::Values(LayoutCase{"row upper left", 0, TextAnchor::UpperLeft, {{10, 220}, {115, 190}, {180, 250}}},
                      LayoutCase{"row middle centre", 0, TextAnchor::MiddleCenter, {{90, 130}, {195, 115}, {260, 145}}},
                      LayoutCase{"row lower right", 0, TextAnchor::LowerRight, {{170, 40}, {275, 40}, {340, 40}}},
                      LayoutCase{"column upper left", 1, TextAnchor::UpperLeft, {{10, 220}, {10, 135}, {10, 110}}},
                      LayoutCase{
                          "column middle right", 1, TextAnchor::MiddleRight, {{280, 185}, {320, 100}, {340, 75}}},
                      LayoutCase{"grid upper left", 2, TextAnchor::UpperLeft, {{10, 210}, {86, 210}, {10, 146}}},
                      LayoutCase{"grid lower centre", 2, TextAnchor::LowerCenter, {{122, 104}, {198, 104}, {122, 40}}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "row upper left" becomes
      // "row_upper_left".
      std::string n = info.param.name;
      for (char& ch : n) ch = ch == ' ' ? '_' : ch;
      return n;
    });

class ContentSizeFitterTest : public UiTest {};

TEST_F(ContentSizeFitterTest, AColumnGrowsToItsChildrenAndANestedRowSettlesInOneFrame) {
  GameObject& list = CreateUi(*canvas, "list", UiBox::At({0.5f, 0.5f}, {10, 10}));
  auto& column = list.AddComponent<VerticalLayoutGroup>();
  column.padding = {4, 4, 6, 6};
  column.spacing = 3;
  auto& fitter = list.AddComponent<ContentSizeFitter>();
  fitter.horizontalFit = true;
  // The second entry is itself a fitted row of two 30x30 icons 2 apart: 62x30.
  CreateUi(list, "a", UiBox::At({0, 0}, {200, 40}));
  // Starts at 1x1, so the list's size comes out right only if the row is fitted before the column
  // adds it up.
  GameObject& row = CreateUi(list, "row", UiBox::At({0, 0}, {1, 1}));
  auto& line = row.AddComponent<HorizontalLayoutGroup>();
  line.spacing = 2;
  auto& rowFit = row.AddComponent<ContentSizeFitter>();
  rowFit.horizontalFit = true;
  for (int i = 0; i < 2; ++i) CreateUi(row, "icon", UiBox::At({0, 0}, {30, 30}));
  game->RunFrames(1);
  const Vector2 size = list.GetComponent<RectTransform>()->LocalRect().Size();
  EXPECT_FLOAT_EQ(size.x, 208);  // the widest child plus the side padding
  // The two entries with one gap, plus 6 of padding above and 6 below: 85.
  EXPECT_FLOAT_EQ(size.y, 40 + 3 + 30 + 12);
  EXPECT_FLOAT_EQ(ScreenRectOf(row).width, 62);
}

}  // namespace
