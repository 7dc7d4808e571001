// Frame copy and checksum of a battle frame with 200 movers.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/sim/Frame.h"
#include "platform/sim/PhysicsComponents.h"
#include "platform/sim/Transform3D.h"
#include "simulation/schema/GameSchema.h"

namespace {

using namespace Sim;

// Registers the schema before the frame is made, then gives each mover the same set of components,
// including a list allocated in the frame itself, so copy and checksum have that to handle too.
std::unique_ptr<Frame> FrameWithMovers(int movers) {
  RegisterGameSchema();
  auto context = std::make_shared<FrameContext>();
  context->Assets = std::make_shared<AssetDatabase>();
  auto f = std::make_unique<Frame>(context);
  for (int i = 0; i < movers; ++i) {
    EntityHandle e = f->Create();
    // Rows of 40, one unit apart in x and two in z: mover 85 stands at x -15, z 4.
    f->Add(e, Transform3D::At({Fixed::FromInt(i % 40 - 20), Fixed::Zero(), Fixed::FromInt(i / 40 * 2)}));
    f->Add(e, PhysicsBody3D::Create(Fixed::One()));
    f->Add(e, PhysicsCollider3D::Create(Shape3D::Sphere(Fixed::Parse("0.5")), 10));
    HealthComp health{};
    health.MaxHealth = health.HealthValue = Fixed::FromInt(100);
    f->Add(e, health);
    f->Add(e, MoveComp{});
    f->Add(e, FlowFieldSteeringComp{});
    f->Add(e, FlowFieldPathFinderComp{});
    f->Add(e, AttackComp{});
    f->Add(e, TroopStats{});
    AttrEffectController effects{};
    effects.EffectEntity = f->AllocateList<EntityHandle>(3);
    f->Add(e, effects);
  }
  return f;
}

void FrameCopy(benchmark::State& state) {
  auto f = FrameWithMovers(200);
  for (auto _ : state) {
    // The copy is made and destroyed inside the loop, so the time covers both. Reading its entity
    // count keeps the compiler from dropping the copy.
    Frame copy = *f;
    benchmark::DoNotOptimize(copy.EntityCount());
  }
}
BENCHMARK(FrameCopy);

void FrameChecksum(benchmark::State& state) {
  auto f = FrameWithMovers(200);
  for (auto _ : state) benchmark::DoNotOptimize(f->CalculateChecksum());
}
BENCHMARK(FrameChecksum);

}  // namespace
