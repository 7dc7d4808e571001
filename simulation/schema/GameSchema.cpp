/*
 * Registers the game's components and its globals record with the frame layout, and gives access
 * to that record. Each component gets a serialiser built from its field list, plus a list-clearing
 * callback when the compile-time check finds a frame-heap list among its fields.
 */
#include "simulation/schema/GameSchema.h"

#include "platform/hfsm/HFSM.h"
#include "platform/sim/Frame.h"
#include "platform/sim/FrameLayout.h"
#include "simulation/schema/RecordSerializer.h"

namespace Sim {
namespace {

// Looks only at the direct fields of a default-built sample, as ClearPointers does; a list inside
// a nested record is not found by either.
template <class T>
constexpr bool HoldsLists = [] {
  bool any = false;
  T sample{};
  VisitDeclared(sample,
                [&](std::string_view, auto& field) { any = any || IsFrameList<std::remove_cvref_t<decltype(field)>>; });
  return any;
}();

template <class T>
void Register(std::string_view name) {
  auto serialize = [](T& component, FrameSerializer& s) { SerializeRecord(s, component); };
  if constexpr (HoldsLists<T>) {
    FrameLayout::RegisterComponent<T>(name, serialize,
                                      [](Frame&, EntityHandle, T& component) { ClearPointers(component); });
  } else {
    FrameLayout::RegisterComponent<T>(name, serialize);
  }
}

}  // namespace

// The state-machine agent registers in the same pass, in its place by name.
// Once per process, whichever battle's thread comes first: the layout registry is process-wide.
void RegisterGameSchema() {
  // Initialising a function-local static makes concurrent first callers wait until the whole pass
  // has finished.
  static const bool registered = [] {
#define SIM_REGISTER_COMPONENT_(Type)                                         \
  if constexpr (std::is_same_v<Type, HealthComp>) HFSM::RegisterComponents(); \
  Register<Type>(#Type);
    // The agent goes in just before HealthComp because ordinal order puts capitals first: "HF"
    // sorts before "He".
    SIM_GAME_COMPONENTS(SIM_REGISTER_COMPONENT_)
#undef SIM_REGISTER_COMPONENT_
    if (!FrameLayout::GlobalsAre<GameController>())
      FrameLayout::RegisterGlobals<GameController>(
          "GlobalGameController", [](GameController& record, FrameSerializer& s) { SerializeRecord(s, record); });
    return true;
  }();
  (void)registered;
}

GameController& GlobalGameController(Frame& f) { return f.GameGlobals<GameController>(); }
const GameController& GlobalGameController(const Frame& f) { return f.GameGlobals<GameController>(); }

}  // namespace Sim
