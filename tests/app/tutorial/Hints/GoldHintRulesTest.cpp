// The gold hints: which of the marker and the hand show, frame after frame, as the gold and the
// buttons change.
#include "app/tutorial/Hints/GoldHintRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Hand = GoldHintRules::HandState;

// One frame of input and what must show after it. The values in seen are the gold, whether a
// building site is free, whether the mine's upgrade can be bought, and which troop buttons can
// still be used.
struct Frame {
  GoldHintRules::Seen seen;
  bool marker, hand;
  Hand state;
  int troop;  // the troop button the hand is on (only read in TROOP)
};

struct Case {
  const char* name;
  // Played in order on the same rules object, so a later frame may depend on what an earlier one
  // left showing.
  std::vector<Frame> frames;
};

// Where the hand is hidden, the state and button in a row are fillers that are not compared. The
// two cases at 1300 gold with button 0 open differ only in their past: with no hand showing the
// gold mine wins, but a hand already on the troop button stays there. When button 0 fills up, one
// frame passes with no hand before button 1 gets it.
const Case kCases[] = {
    {"a free site shows the marker from 800 gold, and building on the last one hides it",
     {{{799, true, false, {}}, false, false, Hand::GOLD, 0},
      {{900, true, false, {}}, true, false, Hand::GOLD, 0},
      {{900, false, false, {}}, false, false, Hand::GOLD, 0}}},
    {"the gold-mine hand wins over a troop button with 1200 gold and an affordable upgrade",
     {{{1300, false, true, {true}}, false, true, Hand::GOLD, 0}}},
    {"after the upgrade the gold-mine hand hides and the troop hand takes over in the same frame",
     {{{1300, false, true, {false, true}}, false, true, Hand::GOLD, 0},
      {{700, false, false, {false, true}}, false, true, Hand::TROOP, 1}}},
    {"a troop hand keeps its button even when the upgrade becomes affordable",
     {{{600, false, false, {true}}, false, true, Hand::TROOP, 0},
      {{1300, false, true, {true}}, false, true, Hand::TROOP, 0}}},
    {"a full troop button hides the hand; the next frame finds the next one",
     {{{600, false, false, {true, true}}, false, true, Hand::TROOP, 0},
      {{600, false, false, {false, true}}, false, false, Hand::TROOP, 0},
      {{600, false, false, {false, true}}, false, true, Hand::TROOP, 1}}},
    {"below 500 gold no troop hand", {{{499, false, false, {true}}, false, false, Hand::GOLD, 0}}},
};

TEST(GoldHintRules, FollowTheGoldFrameByFrame) {
  for (const Case& c : kCases) {
    // Fresh rules for each case, kept through all its frames, since the hand's present place is
    // part of what is tested.
    GoldHintRules rules;
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
      const Frame& f = c.frames[i];
      rules.Update(f.seen);
      // Names the case and the frame in a failure, which the shared checks below could not tell by
      // themselves.
      SCOPED_TRACE(std::string(c.name) + ", frame " + std::to_string(i));
      EXPECT_EQ(rules.MarkerShown(), f.marker);
      EXPECT_EQ(rules.HandShown(), f.hand);
      // A hidden hand has no place that matters, so its state is compared only while it shows.
      if (f.hand) {
        EXPECT_EQ(rules.Hand(), f.state);
      }
      if (f.hand && f.state == Hand::TROOP) {
        EXPECT_EQ(rules.TroopButton(), f.troop);
      }
    }
  }
}

}  // namespace
