/*
 * Checks the lookups of a display table that is filled by hand in memory, so no content is loaded.
 * Pictures and models come back as pointers, where null means that none is set, while positions
 * and sizes come back as values. An index outside the troop table throws, but an emblem or base
 * level without a picture answers null.
 */
#include "content/loader/tables/TroopNameConfig.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Sim::AttackType;
using Sim::Clan;

// One kind with two stars: star 0 fully drawn, star 1 without its pictures.
TroopNameConfig OneKind() {
  TroopNameConfig t;
  TroopMenuInfo kind;
  TroopPassive drawn;
  drawn.IconTroop = "art/troops/sword-1-icon.png";
  drawn.models = "views/troops/sword-1";
  drawn.PosModelMenu = {-19, 0};
  drawn.PosModelShop = {-32, 16};
  drawn.SizeMenu = {196, 208};
  drawn.SizeScale = {1.1f, 1};
  drawn.SizeShop = {333, 354};
  // The second entry keeps its defaults, so star 1 is a valid index with nothing to show: it must
  // answer null, not throw.
  kind.TroopPassives = {drawn, TroopPassive{}};
  t.TroopInfos = {kind};
  return t;
}

TEST(TroopNameConfig, AStarAnswersItsOwnDisplayDataAndNoneForAnUnsetPicture) {
  const TroopNameConfig t = OneKind();
  // A null here ends the test at once, because the next line dereferences the answer.
  ASSERT_NE(t.GetModel(0, 0), nullptr);
  EXPECT_EQ(*t.GetModel(0, 0), "views/troops/sword-1");
  EXPECT_EQ(*t.GetIconTroop(0, 0), "art/troops/sword-1-icon.png");
  EXPECT_EQ(t.GetPositionMenu(0, 0), (MenuVector{-19, 0}));
  EXPECT_EQ(t.GetPositionShop(0, 0), (MenuVector{-32, 16}));
  EXPECT_EQ(t.GetSizeMenu(0, 0), (MenuVector{196, 208}));
  EXPECT_EQ(t.GetSizeScaleMenu(0, 0), (MenuVector{1.1f, 1}));
  EXPECT_EQ(t.GetSizeShop(0, 0), (MenuVector{333, 354}));
  EXPECT_EQ(t.GetModel(0, 1), nullptr);
  EXPECT_EQ(t.GetIconTroop(0, 1), nullptr);
}

TEST(TroopNameConfig, AKindOrStarOutsideTheTableIsAnAuthoringError) {
  const TroopNameConfig t = OneKind();
  // The table holds kind 0 with stars 0 and 1, so {0, 2} and {1, 0} are each one past the end; the
  // other two go below zero.
  const std::pair<int, int> outside[] = {{0, 2}, {0, -1}, {1, 0}, {-1, 0}};
  for (const auto& [kind, star] : outside) {
    SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(star));
    EXPECT_THROW(t.GetModel(kind, star), std::out_of_range);
    EXPECT_THROW(t.GetIconTroop(kind, star), std::out_of_range);
    EXPECT_THROW(t.GetPositionShop(kind, star), std::out_of_range);
    EXPECT_THROW(t.GetSizeMenu(kind, star), std::out_of_range);
  }
}

TEST(TroopNameConfig, EmblemsAnswerTheFirstRowOfTheirClanOrTypeAndNoneWithout) {
  TroopNameConfig t;
  // Two rows share a clan, so the order of the rows decides which one answers.
  t.ClanInfos = {{Clan::RANGER, "first.png"}, {Clan::RANGER, "second.png"}, {Clan::SIEGE, ""}};
  t.SpriteAttackTyp = {{AttackType::RANGE, "ranged.png"}, {AttackType::RANGE, "other.png"}};
  ASSERT_NE(t.GetRaceIcon(Clan::RANGER), nullptr);
  EXPECT_EQ(*t.GetRaceIcon(Clan::RANGER), "first.png");
  EXPECT_EQ(t.GetRaceIcon(Clan::SIEGE), nullptr);  // its row names no picture
  EXPECT_EQ(t.GetRaceIcon(Clan::INFANTRY), nullptr);
  ASSERT_NE(t.GetSpriteAttackType(AttackType::RANGE), nullptr);
  EXPECT_EQ(*t.GetSpriteAttackType(AttackType::RANGE), "ranged.png");
  EXPECT_EQ(t.GetSpriteAttackType(AttackType::MELEE), nullptr);
}

TEST(TroopNameConfig, ABaseLevelBeyondThePicturesHasNone) {
  TroopNameConfig t;
  t.BaseModels = {"keep-1.png", "keep-2.png"};
  // Levels count from zero: 1 is the last of two pictures and 2 is one past them.
  EXPECT_EQ(*t.GetBaseModel(1), "keep-2.png");
  EXPECT_EQ(t.GetBaseModel(2), nullptr);
  EXPECT_EQ(t.GetBaseModel(-1), nullptr);
}

}  // namespace
