#include <gtest/gtest.h>

#include "platform/sim/SimulationRunner.h"
#include "tests/platform/sim/TestComponents.h"

namespace Sim {
namespace {

using Testing::Health;

struct SeedConfig : RuntimeConfigBase {
  void SerializeUserData(BitStream&) override {}
};

// Spawns, pushes, queries and kills entities from the frame's random generator.
class Churn : public TickSystem {
 public:
  void Update(Frame& f) override {
    RngSession& rng = f.RNG();
    if (f.EntityCount() < 60) {
      EntityHandle e = f.Create();
      f.Add(e, Transform3D::At({rng.Next(Fixed::FromInt(-40), Fixed::FromInt(40)),
                                {},
                                rng.Next(Fixed::FromInt(-48), Fixed::FromInt(48))}));
      f.Add(e, PhysicsBody3D::Create(Fixed::One()));
      f.Add(e, PhysicsCollider3D::Create(Shape3D::Sphere(Fixed::Parse("0.5")), rng.Next(10, 12)));
      f.Add(e, Health{Fixed::FromInt(rng.Next(1, 100)), 0});
    }
    for (auto [e, body, health] : f.Filter<PhysicsBody3D, Health>()) {
      body->AddForce({rng.Next(-Fixed::One(), Fixed::One()), {}, rng.Next(-Fixed::One(), Fixed::One())});
      health->Team = static_cast<int32_t>(f.Physics().GetQueryHits(lastQuery_).size());
      if (rng.Next(0, 50) == 0) f.Destroy(e);
    }
    for (auto [e, t] : f.Filter<Transform3D>())
      lastQuery_ = f.Physics().AddOverlapSphere(t->Position, Fixed::FromInt(3), 3 << 10);
  }

 private:
  int32_t lastQuery_ = NoQuery;  // read the tick after: always answers nothing, as a stale handle must
};

std::vector<uint64_t> RunChurn(int32_t seed) {
  Testing::RegisterTestLayout();
  RunnerSetup setup;
  setup.Systems.push_back(std::make_unique<Churn>());
  setup.Systems.push_back(std::make_unique<PhysicsSystem3D>());
  SimulationRunner runner(std::move(setup));
  auto config = std::make_shared<SeedConfig>();
  config->Seed = seed;
  runner.Start(config);
  std::vector<uint64_t> checksums;
  for (int i = 0; i < 120; ++i) {
    runner.Tick();
    checksums.push_back(runner.Latest().CalculateChecksum());
  }
  return checksums;
}

TEST(Determinism, TheSameSeedGivesTheSameFramesAndAnotherSeedOthers) {
  std::vector<uint64_t> first = RunChurn(42);
  EXPECT_EQ(RunChurn(42), first);
  EXPECT_NE(RunChurn(43), first);
}

}  // namespace
}  // namespace Sim

namespace Sim {
namespace {

// The release and the sanitizer builds (different optimisation, instrumentation) must agree bit for bit.
TEST(Determinism, TheChecksumIsTheSameOnEveryBuild) {
  // Recorded once; a change of the frame's serialised form or of an algorithm changes it on purpose.
  EXPECT_EQ(RunChurn(42).back(), 0xfff47fa9c8e12be7ull);
}

}  // namespace
}  // namespace Sim
