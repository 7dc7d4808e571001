// Costs of the simulation layer's building blocks: fixed-point operations, and copying and
// checksumming a frame of 200 movers.
#include <benchmark/benchmark.h>

#include "platform/sim/FixedQuaternion.h"
#include "platform/sim/Frame.h"
#include "platform/sim/FrameSerializer.h"

namespace Sim {
namespace {

// The fixed seed gives each benchmark the same operands on every run, so timings can be compared.
// The count of 1024 is a power of two because RunBinary wraps its index with & 1023; change one
// and the other must follow.
std::vector<Fixed> Operands() {
  std::vector<Fixed> values;
  RngSession rng = RngSession::FromSeed(1);
  for (int i = 0; i < 1024; ++i) values.push_back(rng.Next(Fixed::FromInt(-100), Fixed::FromInt(100)));
  return values;
}

template <class Op>
void RunBinary(benchmark::State& state, Op op) {
  std::vector<Fixed> v = Operands();
  size_t i = 0;
  for (auto _ : state) {
    // Operands are neighbouring pairs that wrap at the end: i = 1023 pairs v[1023] with v[0].
    // DoNotOptimize keeps the compiler from dropping a result nobody reads.
    benchmark::DoNotOptimize(op(v[i & 1023], v[(i + 1) & 1023]));
    ++i;
  }
}

void FixedMultiply(benchmark::State& state) {
  RunBinary(state, [](Fixed a, Fixed b) { return a * b; });
}
void FixedDivide(benchmark::State& state) {
  RunBinary(state, [](Fixed a, Fixed b) { return a / b; });
}
void FixedSqrt(benchmark::State& state) {
  RunBinary(state, [](Fixed a, Fixed) { return FixedMath::Sqrt(a); });
}
void FixedAtan2(benchmark::State& state) {
  RunBinary(state, [](Fixed a, Fixed b) { return FixedMath::Atan2(a, b); });
}
void FixedSin(benchmark::State& state) {
  RunBinary(state, [](Fixed a, Fixed) { return FixedMath::Sin(a); });
}
void VectorNormalize(benchmark::State& state) {
  RunBinary(state, [](Fixed a, Fixed b) { return FixedVector3{a, Fixed::Zero(), b}.Normalized(); });
}
// A mover turning to face the way it goes, as steering does every tick.
void LookAlongGround(benchmark::State& state) {
  RunBinary(state, [](Fixed a, Fixed b) { return FixedQuaternion::LookRotation({a, Fixed::Zero(), b}); });
}
BENCHMARK(FixedMultiply);
BENCHMARK(FixedDivide);
BENCHMARK(FixedSqrt);
BENCHMARK(FixedAtan2);
BENCHMARK(FixedSin);
BENCHMARK(VectorNormalize);
BENCHMARK(LookAlongGround);

// A mover of this benchmark: roughly the size of a unit's movement and health state.
struct BenchMover {
  FixedVector3 Target;
  Fixed Speed, MaxSpeed, Health;
  int32_t Team;
  Bool32 Moving;
  FrameList<EntityHandle> Neighbours;
};

Frame MakeFrameWith200Movers() {
  // A static initialiser runs once per process, so the component is registered a single time
  // although several benchmarks build this frame.
  static const bool registered = [] {
    FrameLayout::RegisterComponent<BenchMover>("BenchMover", [](BenchMover& m, FrameSerializer& s) {
      s.Serialize(m.Team);
      s.Serialize(m.Moving);
      s.Serialize(m.Health);
      s.Serialize(m.MaxSpeed);
      s.Serialize(m.Speed);
      s.Serialize(m.Target);
      s.SerializeList(m.Neighbours);
    });
    return true;
  }();
  (void)registered;
  auto context = std::make_shared<FrameContext>();
  context->Assets = std::make_shared<AssetDatabase>();
  Frame f(context);
  for (int i = 0; i < 200; ++i) {
    EntityHandle e = f.Create();
    // A grid of five rows of 40, one unit apart: i = 85 gives x = 85 % 40 - 20 = -15 and z = 85 /
    // 40 = 2. With a radius of 0.5, spheres side by side just touch.
    f.Add(e, Transform3D::At(FixedVector3::FromInt(i % 40 - 20, 0, i / 40)));
    f.Add(e, PhysicsBody3D::Create(Fixed::One()));
    f.Add(e, PhysicsCollider3D::Create(Shape3D::Sphere(Fixed::Parse("0.5")), 10));
    // The values follow the member order of BenchMover: Speed 1, MaxSpeed 4, Health 100, Team 1.
    // The list's entries live in the frame, so they are reached through ResolveList and not
    // through the component alone.
    BenchMover* m = f.Add(e, BenchMover{FixedVector3::FromInt(0, 0, 40), Fixed::One(), Fixed::FromInt(4),
                                        Fixed::FromInt(100), 1, true, f.AllocateList<EntityHandle>(3)});
    f.ResolveList(m->Neighbours).Add(e);
  }
  return f;
}

// The source frame is built before the timed loop. The copy is destroyed at the end of each pass,
// so its release is timed together with the copying.
void FrameCopy200(benchmark::State& state) {
  Frame f = MakeFrameWith200Movers();
  for (auto _ : state) {
    Frame copy = f;
    benchmark::DoNotOptimize(copy.Number);
  }
}

void FrameChecksum200(benchmark::State& state) {
  Frame f = MakeFrameWith200Movers();
  for (auto _ : state) benchmark::DoNotOptimize(f.CalculateChecksum());
}

// One frame is stepped over and over, so each pass starts from the state the last one left. The
// 200 overlap queries are added before Update, and their mask 1 << 10 matches the 10 given to the
// colliders.
void PhysicsStep200(benchmark::State& state) {
  Frame f = MakeFrameWith200Movers();
  PhysicsSystem3D physics;
  for (auto _ : state) {
    ++f.Number;
    for (auto [e, t] : f.Filter<Transform3D>()) f.Physics().AddOverlapSphere(t->Position, Fixed::FromInt(4), 1 << 10);
    physics.Update(f);
  }
}

// Times two ways of reaching components: Transform3D and BenchMover come from the filter, while
// PhysicsBody3D is looked up by handle for each entity.
void FilterAndGet200(benchmark::State& state) {
  Frame f = MakeFrameWith200Movers();
  for (auto _ : state) {
    Fixed sum;
    for (auto [e, t, m] : f.Filter<Transform3D, BenchMover>())
      sum += t->Position.X + f.Get<PhysicsBody3D>(e)->Drag + m->Speed;
    benchmark::DoNotOptimize(sum);
  }
}

BENCHMARK(FilterAndGet200);
BENCHMARK(FrameCopy200);
BENCHMARK(FrameChecksum200);
BENCHMARK(PhysicsStep200);

}  // namespace
}  // namespace Sim
