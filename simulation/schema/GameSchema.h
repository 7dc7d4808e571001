#pragma once
// The game's part of the frame: its 21 component types, registered once per process
// in the ordinal order of their names, and the global battle record.
#include "simulation/schema/CombatComponents.h"
#include "simulation/schema/ConstructionComponents.h"
#include "simulation/schema/FlowFieldRecords.h"
#include "simulation/schema/GameController.h"
#include "simulation/schema/UnitComponents.h"

namespace Sim {

class Frame;

// The game's components in registration order: X(Type).
#define SIM_GAME_COMPONENTS(X)                                                                                        \
  X(AttackComp)                                                                                                       \
  X(AttrEffectController) X(AttrEffectFieldsComp) X(CastSkillComp) X(CheckPosition) X(ConstructorComp)                \
      X(FlowFieldPathFinderComp) X(FlowFieldSteeringComp) X(FollowEntityComp) X(Formations) X(HealthComp) X(MoveComp) \
          X(ProjectileComp) X(SkeletonComp) X(SkillFieldsInfoComp) X(SkillTrackingHitComp) X(SpawnEnemy)              \
              X(TraccingComp) X(TroopStats) X(TutorialComp) X(WallBaseComp)

// Registers the components and the globals record with the frame layout; safe to call again.
void RegisterGameSchema();

// The global battle record of the frame.
GameController& GlobalGameController(Frame& f);
const GameController& GlobalGameController(const Frame& f);

// Sets every frame-heap list reference of the component to none and frees nothing:
// the component forgets its lists (its owner's death handler frees them).
template <SchemaRecord T>
void ClearPointers(T& component) {
  VisitDeclared(component, [](std::string_view, auto& field) {
    if constexpr (IsFrameList<std::remove_cvref_t<decltype(field)>>) field = {};
  });
}

}  // namespace Sim
