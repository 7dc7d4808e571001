#pragma once
// Field widths of the data model: byte = 8-bit unsigned, i16/i32 signed,
// bool32 = a 32-bit boolean holding 0 or 1.
#include <array>
#include <cstdint>

#include "platform/sim/AssetId.h"
#include "platform/sim/Bool32.h"
#include "platform/sim/EntityHandle.h"
#include "platform/sim/Fixed.h"
#include "platform/sim/FixedVector.h"
#include "platform/sim/FrameHeap.h"

namespace Sim {

using byte = std::uint8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;
using u16 = std::uint16_t;

using bool32 = Bool32;

template <class T>
constexpr bool IsFrameList = false;
template <class T>
constexpr bool IsFrameList<FrameList<T>> = true;

// A component's frame-heap list of entities, held by reference.
using EntityListRef = FrameList<EntityHandle>;

using EntityHandleArray10 = std::array<EntityHandle, 10>;
using FixedVector3Array10 = std::array<FixedVector3, 10>;
using I16Array4 = std::array<i16, 4>;
using I16Array3952 = std::array<i16, 3952>;
using ByteArray1920 = std::array<byte, 1920>;
using U16Array1920 = std::array<u16, 1920>;

}  // namespace Sim
