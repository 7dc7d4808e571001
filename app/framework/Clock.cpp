/*
 * Reads the time from a replaceable source, or the system clock when none is set, and derives the
 * day number from it.
 */
#include "app/framework/Clock.h"

#include <chrono>

namespace {

std::function<int64_t()>& Source() {
  static std::function<int64_t()> source;
  return source;
}

// Rounds down, not toward zero: second -1 falls on day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t Clock::NowSeconds() {
  if (Source()) return Source()();
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int32_t Clock::Today() { return static_cast<int32_t>(FloorDiv(NowSeconds(), 86400)); }

void Clock::SetSource(std::function<int64_t()> source) { Source() = std::move(source); }
