#pragma once
// What component and globals serialisers get: the stream and the frame (for frame-heap lists).
// A frame-heap list is written as its reference (index, version), then, when it resolves, its
// element count (32 bits) and its elements. Frames are serialised for snapshots and checksums
// only, so a frame serialiser always writes.
#include "platform/sim/BitStream.h"
#include "platform/sim/Frame.h"

namespace Sim {

class FrameSerializer {
 public:
  FrameSerializer(const Frame& frame, BitStream& stream) : Frame_(frame), Stream(stream) {}

  template <class T>
  void Serialize(T& value) {
    Stream.Serialize(value);
  }

  template <class T>
  void SerializeList(FrameList<T>& list) {
    Stream.Serialize(list.Index);
    Stream.Serialize(list.Version);
    ListView<T> view = const_cast<Frame&>(Frame_).ResolveList(list);
    uint8_t present = view.IsValid() ? 1 : 0;
    Stream.Serialize(present);
    if (!present) return;
    int32_t count = view.Count();
    Stream.Serialize(count);
    for (T& item : view) Stream.Serialize(item);
  }

  const Frame& Frame_;
  BitStream& Stream;
};

}  // namespace Sim
