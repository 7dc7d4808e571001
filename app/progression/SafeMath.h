#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Profile amounts add without wrapping: the sum stops at the int range.
inline int32_t AddClamped(int32_t a, int64_t b) {
  const int64_t sum = static_cast<int64_t>(a) + std::clamp<int64_t>(b, INT32_MIN, INT32_MAX);
  return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

// |v| as an int, INT32_MIN giving INT32_MAX.
inline int32_t AbsClamped(int32_t v) {
  return static_cast<int32_t>(std::min<int64_t>(v < 0 ? -static_cast<int64_t>(v) : v, INT32_MAX));
}
