// Which menu tutorial a profile still needs, and the start values that make its lesson affordable.
#include "app/tutorial/Menu/MenuTutorialStart.h"

#include <gtest/gtest.h>

namespace {

// A profile just past the first battle: the Recruit alone, at level 0, in the first slot.
CoreGameData NewProfile(int coins) {
  // A deck slot of -1 is empty and 0 is the first troop, so zeros in the other slots would read as
  // taken. Each lesson's need is judged from these fields, which makes this the profile where
  // lessons 0 to 4 are all still needed.
  CoreGameData p;
  p.TroopStats.resize(5);
  p.TroopStats[0].IsPurchase = true;
  p.Deck = {0, -1, -1, -1, -1};
  p.SelectSkill = {0};
  p.Coin = coins;
  return p;
}

TEST(MenuTutorialStart, EachTutorialIsNeededOnlyWhileItsLessonIsUnlearnt) {
  struct Case {
    const char* what;
    int index;
    // Changes the one thing the case is about in an otherwise new profile; the lambdas below
    // capture nothing, so they fit a plain function pointer.
    void (*change)(CoreGameData&);
    bool needed;
  } cases[] = {
      {"the Hunter to buy", 0, [](CoreGameData&) {}, true},
      {"the Hunter bought already", 0, [](CoreGameData& p) { p.TroopStats[1].IsPurchase = true; }, false},
      {"the second slot taken", 0, [](CoreGameData& p) { p.Deck[1] = 2; }, false},
      {"the Recruit at level 0", 1, [](CoreGameData&) {}, true},
      {"the Recruit upgraded", 1, [](CoreGameData& p) { p.TroopStats[0].Level = 2; }, false},
      {"the first skill still chosen", 2, [](CoreGameData&) {}, true},
      {"no chosen skill is the first", 2,
       [](CoreGameData& p) {
         // Neither chosen skill is 0, so the skill lesson counts as learnt even though skills are
         // chosen.
         p.SelectSkill = {3, 4};
       },
       false},
      {"the Pikeman to buy", 3, [](CoreGameData&) {}, true},
      {"the third slot taken", 3, [](CoreGameData& p) { p.Deck[2] = 1; }, false},
      {"the Outrider to buy", 4, [](CoreGameData&) {}, true},
      {"the Outrider bought", 4, [](CoreGameData& p) { p.TroopStats[3].IsPurchase = true; }, false},
      {"counter 5", 5, [](CoreGameData&) {}, false},
      {"counter 9", 9, [](CoreGameData&) {}, false},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so one case's change cannot reach the next.
    CoreGameData p = NewProfile(40);
    c.change(p);
    EXPECT_EQ(MenuTutorialNeeded(c.index, p), c.needed) << c.what;
  }
}

TEST(MenuTutorialStart, TheStartRaisesTheCoinsToTheTutorialsFloorOnly) {
  MenuTutorialCoins coins;
  // Set here so that the case for tutorial 1 shows the field being used: 10 coins become 60. The
  // other floors are the defaults of the struct.
  coins.CoinStartStep1 = 60;
  struct Case {
    int index, before, after;
  } cases[] = {{0, 40, 100}, {0, 250, 250}, {1, 10, 60}, {2, 10, 10}, {3, 40, 200}, {4, 40, 300}, {5, 40, 40}};
  // The floor lifts and never lowers: for tutorial 0, 40 coins become 100 but 250 stay 250.
  // Tutorial 2 leaves 10 at 10, and 5, past the last tutorial, changes nothing.
  for (const Case& c : cases) {
    CoreGameData p = NewProfile(c.before);
    int level = 1;
    ApplyMenuTutorialStart(c.index, p, level, coins);
    EXPECT_EQ(p.Coin, c.after) << "tutorial " << c.index;
    // Only the decks are compared, so the 0 coins of this second profile do not matter. The start
    // may give coins but must not fill a slot the lesson is about.
    EXPECT_EQ(p.Deck, NewProfile(0).Deck) << "tutorial " << c.index;
  }
}

}  // namespace
