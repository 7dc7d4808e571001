#pragma once
// A small component set of the platform's own tests.
#include "platform/sim/Frame.h"
#include "platform/sim/FrameSerializer.h"
#include "tests/platform/sim/Printers.h"

namespace Sim::Testing {

struct Health {
  Fixed Value;
  int32_t Team = 0;
};

struct Squad {
  FrameList<EntityHandle> Members;
};

struct Counters {
  int32_t Ticks = 0;
  int32_t Unused = 0;  // read by no rule, still part of the checksum
};

// Registers the test components and globals once per process.
void RegisterTestLayout();

// A fresh asset of type T with the given id.
template <class T>
std::shared_ptr<T> Asset(uint64_t id) {
  auto asset = std::make_shared<T>();
  asset->Id = {id};
  return asset;
}

// A context with an empty asset database and the given capacity, no systems.
std::shared_ptr<FrameContext> MakeContext(int32_t capacity = 64);

}  // namespace Sim::Testing
