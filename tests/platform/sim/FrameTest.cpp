/*
 * Checks a frame as one complete, copyable state: entities, components, globals, lists and the
 * random generator. Most tests build the same small frame, then compare checksums or serialised
 * forms after copying or changing it. Others cover typed access to configuration and player data,
 * and the ranges and repeatability of the random generator.
 */
#include <gtest/gtest.h>

#include "tests/platform/sim/TestComponents.h"

namespace Sim {
namespace {

using Testing::Counters;
using Testing::Health;
using Testing::MakeContext;
using Testing::Squad;

// Entities 0 to 4 are created in a fresh frame, so each has version 1, and the tests below write
// handles such as {3, 1} directly. Changing the order or number of entities here breaks those
// handles.
Frame MakePopulatedFrame() {
  Frame f(MakeContext());
  for (int i = 0; i < 5; ++i) {
    EntityHandle e = f.Create();
    f.Add(e, Health{Fixed::FromInt(i), i % 2});
    f.Add(e, Transform3D::At(FixedVector3::FromInt(i, 0, -i)));
    if (i == 2) {
      Squad* squad = f.Add(e, Squad{f.AllocateList<EntityHandle>(2)});
      f.ResolveList(squad->Members).Add(e);
    }
  }
  f.GameGlobals<Counters>().Ticks = 12;
  return f;
}

TEST(Frame, AFreshFrameHasZeroedGlobalsAndTheTickDeltaTime) {
  Frame f(MakeContext());
  EXPECT_EQ(f.GameGlobals<Counters>().Ticks, 0);
  // Raw 1092 is a sixtieth, 65536 / 60 = 1092.27, rounded down.
  EXPECT_EQ(f.DeltaTime().Raw, 1092);
  EXPECT_TRUE(f.Globals().Map.IsNone());
  EXPECT_FALSE(f.IsPredicted());
}

TEST(Frame, ACopyHasTheSameChecksumAndGoesOnAlone) {
  Frame f = MakePopulatedFrame();
  Frame copy = f;
  EXPECT_EQ(copy.CalculateChecksum(), f.CalculateChecksum());
  EXPECT_EQ(copy.Serialize(), f.Serialize());
  EXPECT_EQ(copy.RNG().NextUInt32(), f.RNG().NextUInt32());  // the generator's state travels with the frame
  copy.Get<Health>(EntityHandle{1, 1})->Value = Fixed::FromInt(99);
  EXPECT_EQ(f.Get<Health>(EntityHandle{1, 1})->Value, Fixed::FromInt(1));
}

TEST(Frame, EveryStateDifferenceChangesTheChecksum) {
  const uint64_t base = MakePopulatedFrame().CalculateChecksum();
  const std::function<void(Frame&)> changes[] = {
      [](Frame& f) { f.GameGlobals<Counters>().Unused = 1; },  // a field no rule reads
      [](Frame& f) {
        f.Get<Health>(EntityHandle{3, 1})->Team = 5;
      },
      [](Frame& f) {
        // One raw step, the smallest change a Fixed can hold.
        f.Get<Transform3D>(EntityHandle{0, 1})->Position.Y = Fixed::FromRaw(1);
      },
      [](Frame& f) {
        // The Squad component keeps the same reference and only the list behind it grows, so the
        // checksum has to cover list contents too.
        f.ResolveList(f.Get<Squad>(EntityHandle{2, 1})->Members).Add({0, 1});
      },
      [](Frame& f) { f.Create(); },
      [](Frame& f) {
        f.Destroy(EntityHandle{4, 1});
      },
      [](Frame& f) {
        f.Remove<Transform3D>(EntityHandle{4, 1});
      },
      [](Frame& f) { f.RNG().NextUInt32(); },
      [](Frame& f) { f.Number = 1; },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    // A new frame for each change, so that a difference left by an earlier one cannot hide a
    // change that goes unnoticed.
    Frame f = MakePopulatedFrame();
    changes[i](f);
    EXPECT_NE(f.CalculateChecksum(), base) << "change " << i;
  }
}

TEST(Frame, TheSameStepsGiveTheSameChecksum) {
  // The two frames come from separate contexts, so neither memory addresses nor context identity
  // may enter the checksum.
  EXPECT_EQ(MakePopulatedFrame().CalculateChecksum(), MakePopulatedFrame().CalculateChecksum());
}

struct CoopConfig : RuntimeConfigBase {
  void SerializeUserData(BitStream&) override {}
};
// Two levels below RuntimeConfigBase, so a read as CoopConfig has to look past the exact type.
// DuelConfig is a sibling and must be refused.
struct RankedCoopConfig : CoopConfig {};
struct DuelConfig : RuntimeConfigBase {
  void SerializeUserData(BitStream&) override {}
};
struct Purse : RuntimePlayerBase {
  void Serialize(BitStream&) override {}
};
struct GoldPurse : Purse {};

// The typed reads answer for the exact type and for any base of it, and refuse every other type.
TEST(Frame, TypedReadsOfConfigurationAndPlayerDataAnswerForTheTypeAndItsBases) {
  auto context = MakeContext();
  context->Config = std::make_shared<RankedCoopConfig>();
  Frame f(context);
  // Comparing addresses shows that the read gives the shared object itself and not a copy.
  EXPECT_EQ(&f.RuntimeConfig<RankedCoopConfig>(), context->Config.get());
  EXPECT_EQ(&f.RuntimeConfig<CoopConfig>(), context->Config.get());
  EXPECT_THROW(f.RuntimeConfig<DuelConfig>(), std::logic_error);

  auto purse = std::make_shared<GoldPurse>();
  f.SetPlayerData(1, purse);
  EXPECT_EQ(f.GetPlayerData<GoldPurse>(1), purse.get());
  EXPECT_EQ(f.GetPlayerData<Purse>(1), purse.get());
  f.SetPlayerData(1, std::make_shared<Purse>());
  // A wrong type of player data answers null, where a wrong configuration type throws. A player
  // without data, like 0 below, also answers null.
  EXPECT_EQ(f.GetPlayerData<GoldPurse>(1), nullptr);
  EXPECT_EQ(f.GetPlayerData<Purse>(0), nullptr);
}

TEST(Random, IsSeededDeterministicAndDrawsInRange) {
  RngSession a = RngSession::FromSeed(7), b = RngSession::FromSeed(7), c = RngSession::FromSeed(8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a.NextUInt32(), c.NextUInt32());
  // Keeps `b` level with `a`. From here each draw from `a` needs a matching draw from `b`, or the
  // comparison in the loop fails.
  b.NextUInt32();
  const Fixed lo = Fixed::FromRaw(655), hi = Fixed::One();
  for (int i = 0; i < 1000; ++i) {
    Fixed r = a.Next(lo, hi);
    EXPECT_GE(r, lo);
    EXPECT_LT(r, hi);
    EXPECT_EQ(r, b.Next(lo, hi));
    // The upper bound is excluded, giving -3 to 3, while NextInclusive below can return both ends.
    int32_t n = a.Next(-3, 4);
    EXPECT_GE(n, -3);
    EXPECT_LT(n, 4);
    b.Next(-3, 4);
    int32_t m = a.NextInclusive(1, 2);
    EXPECT_TRUE(m == 1 || m == 2);
    b.NextInclusive(1, 2);
    Fixed unit = a.Next();
    EXPECT_GE(unit, Fixed::Zero());
    EXPECT_LT(unit, Fixed::One());
    b.Next();
  }
  EXPECT_EQ(a.Next(hi, lo), hi);  // an empty range answers its minimum
  EXPECT_EQ(a.Next(5, 5), 5);
}

}  // namespace
}  // namespace Sim
