/*
 * Registers the test components and globals with the frame layout and builds contexts on top of
 * it; MakeContext registers first, so its callers need not.
 */
#include "tests/platform/sim/TestComponents.h"

namespace Sim::Testing {

void RegisterTestLayout() {
  // A static local is initialised once, even with several threads, so repeated calls register
  // nothing twice.
  static const bool done = [] {
    FrameLayout::RegisterComponent<Health>("Health", [](Health& h, FrameSerializer& s) {
      s.Serialize(h.Team);
      s.Serialize(h.Value);
    });
    FrameLayout::RegisterComponent<Squad>(
        "Squad", [](Squad& q, FrameSerializer& s) { s.SerializeList(q.Members); },
        [](Frame&, EntityHandle, Squad& q) { q.Members = FrameList<EntityHandle>::None(); });
    FrameLayout::RegisterGlobals<Counters>("Counters", [](Counters& c, FrameSerializer& s) {
      s.Serialize(c.Ticks);
      s.Serialize(c.Unused);
    });
    return true;
  }();
  (void)done;
}

std::shared_ptr<FrameContext> MakeContext(int32_t capacity) {
  RegisterTestLayout();
  auto context = std::make_shared<FrameContext>();
  context->Assets = std::make_shared<AssetDatabase>();
  context->EntityCapacity = capacity;
  return context;
}

}  // namespace Sim::Testing
