// A unit stood in the menus: from its fine portrait when it has one, placed as its battle sheet
// would place it, and from its battle sheet otherwise.
#include "app/framework/UnitPortrait.h"

#include "platform/engine/anim/ClipSheet.h"
#include "platform/engine/ui/UiBuilder.h"
#include "tests/app/framework/FrameworkFixture.h"

namespace {

class UnitPortraitTest : public FrameworkTest {
 protected:
  // Each call builds a new canvas and portrait, so the mirrored pass inherits nothing from the
  // plain one. The object starts with size 0 by 0, so any size read later was set by Stand.
  UnitPortrait& NewPortrait() {
    Engine::GameObject& canvas = Engine::CreateCanvas(game->GetWorld().CreateObject("Canvas"), {1280, 720}, 0.5f, 0);
    Engine::GameObject& object = Engine::CreateUi(canvas, "Unit", Engine::UiBox::At({0.5f, 0.5f}, {0, 0}));
    auto& portrait = object.AddComponent<UnitPortrait>();
    portrait.image = &Engine::AddImage(object, nullptr);
    return portrait;
  }
};

TEST_F(UnitPortraitTest, ATroopStandsFromItsPortraitWhereItsBattleSheetWouldStand) {
  const Engine::ClipSheet battle = Engine::ClipSheet::ForSprite("art/units/troops/spear-4.png");
  const MenuVector size{300, 320}, at{-20, 16};
  for (const bool mirrored : {false, true}) {
    SCOPED_TRACE(mirrored);
    UnitPortrait& unit = NewPortrait();
    const std::string view = "views/troops/spear-4";
    unit.Stand(&view, at, size, {1, 1}, mirrored);
    EXPECT_EQ(unit.SheetAddress(), "art/portraits/troops/spear-4.png");
    ASSERT_NE(unit.image->sprite, nullptr);
    EXPECT_GT(unit.FrameSize().y, 3 * battle.cellHeight) << "finer than the battle's frames";
    const auto& rect = *unit.GetComponent<Engine::RectTransform>();
    // The smaller ratio keeps the whole frame inside the box without distortion. A cell of 100 by
    // 160 in 300 by 320 would give min(3, 2) = 2 and stand 200 by 320.
    const float fit = std::min(size.x / battle.cellWidth, size.y / battle.cellHeight);
    EXPECT_NEAR(rect.sizeDelta.x, battle.cellWidth * fit, 1.5f);
    EXPECT_NEAR(rect.sizeDelta.y, battle.cellHeight * fit, 1.5f);
    // The pivot sits at the foot, so mirroring turns a share of 0.4 into 0.6. footY counts down
    // from the top while the pivot counts up from the bottom, hence the 1 minus below.
    const float foot = battle.footX / battle.cellWidth;
    EXPECT_NEAR(rect.pivot.x, mirrored ? 1 - foot : foot, 0.005f);
    EXPECT_NEAR(rect.pivot.y, 1 - battle.footY / battle.cellHeight, 0.005f);
    // Mirroring also negates the x offset, from -20 to 20, and leaves y at 16.
    EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2{mirrored ? -at.x : at.x, at.y}));
  }
}

TEST_F(UnitPortraitTest, AUnitWithoutAPortraitStandsFromItsBattleSheet) {
  UnitPortrait& unit = NewPortrait();
  const std::string view = "views/enemies/grunt";
  unit.Stand(&view, {0, 0}, {200, 200});
  EXPECT_EQ(unit.SheetAddress(), "art/units/enemies/grunt.png");
  EXPECT_NE(unit.image->sprite, nullptr);
}

}  // namespace
