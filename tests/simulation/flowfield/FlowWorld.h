/*
 * Builds a small running simulation for the flow-field tests and offers helpers to fill and drive
 * it. The constructor starts a runner with the movement systems, then writes a uniform grid into
 * the frame and resets the search requests. Tests add movers and buildings, send movers off with
 * SendTo, and call Tick to let the systems carry the requests out. Grid and components live in the
 * runner's frame, so the helpers reach them through F().
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sim/SimulationRunner.h"
#include "simulation/flowfield/FlowFieldSteeringSystem.h"
#include "simulation/flowfield/FlowFieldSystem.h"
#include "simulation/flowfield/FlowFieldsHelper.h"
#include "simulation/flowfield/GridGeometry.h"
#include "simulation/flowfield/OverlapFlowFieldsSystemQuery.h"
#include "simulation/schema/Constant.h"
#include "simulation/schema/GameSchema.h"
#include "tests/simulation/flowfield/GridFixtures.h"

namespace Sim::FlowTest {

struct EmptyConfig : RuntimeConfigBase {
  void SerializeUserData(BitStream&) override {}
};

// Records the deaths the steering system reports.
struct DeathRecorder : SignalSystem, ISignalOnDeath {
  std::vector<EntityHandle> Deaths;
  void OnDeath(Frame&, EntityHandle e) override { Deaths.push_back(e); }
};

// A headless battlefield with the systems of the tick that movement needs, in tick order,
// on a grid of uniform authored cost.
class FlowWorld {
 public:
  explicit FlowWorld(uint8_t cost = 5) {
    RegisterGameSchema();
    std::vector<std::unique_ptr<SystemBase>> systems;
    systems.push_back(std::make_unique<CullingSystem3D>());
    systems.push_back(std::make_unique<OverlapFlowFieldsSystemQuery>());
    systems.push_back(std::make_unique<PhysicsSystem3D>());
    auto deaths = std::make_unique<DeathRecorder>();
    // The raw pointer is taken before ownership moves into the system list; it stays usable only
    // while the runner keeps its systems alive.
    Deaths = deaths.get();
    systems.push_back(std::move(deaths));
    systems.push_back(std::make_unique<FlowFieldSystem>());
    systems.push_back(std::make_unique<FlowFieldSteeringSystem>());
    RunnerSetup setup;
    setup.Systems = std::move(systems);
    // The callback captures this, so a FlowWorld has to stay at the address where it was built.
    setup.Log = [this](LogLevel level, std::string_view text) { Logged.emplace_back(level, text); };
    runner = std::make_unique<SimulationRunner>(std::move(setup));
    runner->Start(std::make_shared<EmptyConfig>());
    // The grid is part of the frame's game controller, so it can be filled only once Start has
    // run.
    Grid() = *MakeGrid(cost);
    FlowFieldsHelper::InitTempFields(F());
  }

  Frame& F() { return runner->Latest(); }
  FlowField& Grid() { return GlobalGameController(F()).FlowFields; }
  uint8_t CostAt(int row, int column) { return Grid().BaseFlowFields[At(row, column)].Cost; }
  // Writes the stored byte alone and leaves CostOverflow untouched, so use it on cells not raised
  // past 255.
  void SetCost(int row, int column, uint8_t cost) { Grid().BaseFlowFields[At(row, column)].Cost = cost; }
  void Tick(int ticks = 1) {
    for (int i = 0; i < ticks; ++i) runner->Tick();
  }

  // A troop as the templates make it: every component a mover needs, standing.
  EntityHandle AddMover(FixedVector3 position, Fixed maxSpeed = Fixed::FromInt(4), Fixed mass = Fixed::One()) {
    Frame& f = F();
    const EntityHandle e = f.Create();
    MoveComp move;
    move.MaxSpeed = maxSpeed;
    move.Accelation = Fixed::FromInt(2);
    move.IsCanMove = true;
    // The goal is the mover's own position, so it has nowhere to go until SendTo gives it a
    // target.
    move.MovePosition = position;
    f.Add(e, move);
    f.Add(e, AttackComp{});
    f.Add(e, FlowFieldPathFinderComp{});
    f.Add(e, PhysicsBody3D::Create(mass));
    f.Add(e, Transform3D::At(position));
    f.Add(e, PhysicsCollider3D::Create(Shape3D::Sphere(Fixed::Parse("0.5")), Constant::ColliderLayerAlly));
    f.Add(e, TroopStats{});
    HealthComp health;
    health.TeamID = TeamID::ALLY;
    f.Add(e, health);
    FlowFieldSteeringComp steering;
    steering.SeparationRadius = Fixed::FromInt(2);
    steering.MaxForce = Fixed::Parse("0.3");
    steering.QueryIndex = -1;
    f.Add(e, steering);
    return e;
  }

  // A construction whose box footprint blocks the cells under it.
  EntityHandle AddBuilding(FixedVector3 position, FixedVector3 extents) {
    Frame& f = F();
    const EntityHandle e = f.Create();
    const Transform3D& transform = *f.Add(e, Transform3D::At(position));
    f.Add(e, PhysicsCollider3D::Create(Shape3D::Box(extents), Constant::ColliderLayerAllyConstruct));
    // The collider must be on the entity by now: IncreaseCost raises nothing for an entity without
    // one.
    FlowFieldsHelper::IncreaseCost(f, e, transform);
    return e;
  }

  void SendTo(EntityHandle mover, FixedVector3 target) {
    Frame& f = F();
    // Set before the order, because the order may replace it with the centre of a corrected cell.
    // Writing it afterwards would bring the blocked target back. The search itself waits for a
    // Tick.
    f.Get<MoveComp>(mover)->MovePosition = target;
    FlowFieldsHelper::OrderSearchAutoCorrectTarget(f, f.Get<Transform3D>(mover)->Position, target, mover);
  }

  template <class T>
  T& Of(EntityHandle e) {
    // The entity must have the component, as the pointer is dereferenced unchecked.
    return *F().Get<T>(e);
  }

  DeathRecorder* Deaths = nullptr;
  std::vector<std::pair<LogLevel, std::string>> Logged;

 private:
  // Declared after Logged, so it is destroyed first and the log callback never outlives the list
  // it writes to.
  std::unique_ptr<SimulationRunner> runner;
};

inline FixedVector3 Ground(Fixed x, Fixed z) { return {x, Fixed::Zero(), z}; }
inline FixedVector3 Ground(int x, int z) { return FixedVector3::FromInt(x, 0, z); }
inline FixedVector3 CentreOf(int row, int column) { return FlowGrid::CellCentre(At(row, column)); }

}  // namespace Sim::FlowTest
