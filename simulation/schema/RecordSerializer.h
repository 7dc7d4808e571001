#pragma once
// Writes a schema record to a frame serialiser (snapshots and the checksum) in its
// storage order: each field at its width, nested records by their own order, fixed
// arrays element by element, frame-heap lists through the platform's list serialiser.
#include <type_traits>

#include "platform/sim/FrameSerializer.h"
#include "simulation/schema/AssetRef.h"
#include "simulation/schema/Record.h"
#include "simulation/schema/RecordHash.h"

namespace Sim {

template <class T>
void SerializeField(FrameSerializer& s, T& value);

template <SchemaRecord R>
void SerializeRecord(FrameSerializer& s, R& record) {
  VisitStored(record, [&](std::string_view, auto& field) { SerializeField(s, field); });
}

template <class T>
void SerializeField(FrameSerializer& s, T& value) {
  if constexpr (IsAssetRef<T>) {
    s.Serialize(value.Id);
  } else if constexpr (IsFrameList<T>) {
    s.SerializeList(value);
  } else if constexpr (SchemaRecord<T>) {
    SerializeRecord(s, value);
  } else if constexpr (requires {
                         std::tuple_size<T>::value;
                         typename T::value_type;
                       }) {
    for (auto& item : value) SerializeField(s, item);
  } else {
    s.Serialize(value);
  }
}

}  // namespace Sim
