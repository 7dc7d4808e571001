/*
 * Checks how gallery views are named and laid out: the label comes from the last part of the path,
 * units fill pages by depth, and buildings follow on pages of their own, wrapped into rows.
 */
#include <gtest/gtest.h>

#include "app/devtools/GalleryPages.h"

namespace {

TEST(GalleryPages, LabelsNameTheKindAndItsStar) {
  EXPECT_EQ(GalleryLabel("views/troops/sword-3"), "Sword \u26053");
  EXPECT_EQ(GalleryLabel("views/enemies/wolfrider"), "Wolfrider");
  EXPECT_EQ(GalleryLabel("views/buildings/enemy-camp"), "Enemy camp");
}

TEST(GalleryPages, UnitRowsFillAPageByDepthAndBuildingsWrapIntoRows) {
  GalleryItem soldier{"views/troops/sword-1", "Sword", 1.8f};
  GalleryItem boss{"views/enemies/titan", "Titan", 6};
  GalleryItem hut{"views/buildings/barracks", "Barracks", 4, 8, 6};
  GalleryItem wall{"views/buildings/wall", "Wall", 5, 24, 2};
  const GalleryLimits limits{.unitPageDepth = 10, .buildingRowWidth = 30, .buildingPageDepth = 40};
  const auto pages = GalleryPagesFor({soldier, soldier, soldier, boss, soldier}, {hut, hut, wall, hut}, {}, limits);
  ASSERT_EQ(pages.size(), 3u);
  // Three soldiers fit in 10 units of depth (3 each); the tall boss starts a page of its own.
  EXPECT_EQ(pages[0].items.size(), 3u);
  // The last soldier joins the boss's page; the input order is kept and the first page is not
  // filled up again.
  EXPECT_EQ(pages[1].items.size(), 2u);
  EXPECT_EQ(pages[1].items[0].view, "views/enemies/titan");
  const auto& b = pages[2].items;
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(pages[2].kind, GalleryKind::Buildings);
  EXPECT_FLOAT_EQ(b[0].z, b[1].z) << "two huts side by side";
  EXPECT_LT(b[2].z, b[1].z) << "the wall does not fit beside them: next row, nearer the camera";
  // The wall is 24 wide and a hut 8, together 32 of the 30 allowed, so the last hut opens a third
  // row.
  EXPECT_LT(b[3].z, b[2].z);
  EXPECT_FLOAT_EQ(b[0].x - b[0].width / 2, 0) << "rows start at the left edge";
}

}  // namespace
