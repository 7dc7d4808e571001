#pragma once

#include <cstdint>
#include <functional>

// The front end's one wall clock, in whole Unix seconds (UTC), 64-bit so that
// time arithmetic never rounds or wraps. Tests replace the source.
class Clock {
 public:
  static int64_t NowSeconds();
  // Days since 1970-01-01 UTC; changes at 00:00 UTC.
  static int32_t Today();
  // An empty function restores the system clock.
  static void SetSource(std::function<int64_t()> source);
};
