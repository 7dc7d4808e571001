#include <gtest/gtest.h>

#include "tests/platform/sim/TestComponents.h"

namespace Sim {
namespace {

using Testing::Health;
using Testing::MakeContext;

TEST(Entities, HandlesStartAtVersionOneAndDieAtOnce) {
  Frame f(MakeContext());
  EntityHandle a = f.Create();
  EXPECT_EQ(a.Index, 0u);
  EXPECT_EQ(a.Version, 1u);
  EXPECT_FALSE(a.IsNone());
  f.Add(a, Health{Fixed::FromInt(10), 1});
  f.Destroy(a);
  EXPECT_FALSE(f.Exists(a));
  EXPECT_EQ(f.Get<Health>(a), nullptr);
  EntityHandle b = f.Create();  // reuses the slot with a new version
  EXPECT_EQ(b.Index, a.Index);
  EXPECT_EQ(b.Version, 2u);
  EXPECT_FALSE(f.Exists(a));
  EXPECT_EQ(f.Get<Health>(b), nullptr);
  EXPECT_FALSE(f.Exists(EntityHandle::None()));
}

}  // namespace
}  // namespace Sim
