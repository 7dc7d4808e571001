/*
 * Turns numbers and seconds into label text, reads the clock as whole seconds or days, sets rect
 * anchors and compares free memory with a limit. Both memory checks go through FreeMemory, which
 * asks a replaceable source held in a function-local static, so a source passed to
 * SetFreeMemorySource serves both from the next call on. An unknown reading makes either check
 * answer false.
 */
#include "app/framework/FrontUtils.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "app/framework/Clock.h"
#include "platform/engine/Log.h"

namespace {

constexpr char kDigits[] = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

// The device's available memory in MB (/proc/meminfo's MemAvailable).
std::optional<int> ReadAvailableMemory() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long long kb = 0;
  std::string unit;
  // Reads name, number and unit in turn and stops at the first token that does not fit; 2048000 kB
  // comes out as 2000 MB.
  while (in >> key >> kb >> unit) {
    if (key == "MemAvailable:") return static_cast<int>(kb / 1024);
  }
  return std::nullopt;
}

std::function<std::optional<int>()>& MemorySource() {
  static std::function<std::optional<int>()> source = ReadAvailableMemory;
  return source;
}

std::optional<int> FreeMemory() {
  // An empty source counts as no reading; calling it would throw std::bad_function_call.
  const auto value = MemorySource() ? MemorySource()() : std::nullopt;
  if (!value) {
    Engine::Log::Error("remainMemory nullllll");
    return std::nullopt;
  }
  Engine::Log::Info("remainMemory Start: " + std::to_string(*value));
  return value;
}

std::string TwoDigits(long long v) {
  std::string out = std::to_string(v);
  if (v <= 9) out.insert(out.begin(), '0');
  return out;
}

}  // namespace

std::string FrontUtils::IntToString(int value) {
  if (value == 0) return "0";
  if (value < 0) return "";
  char digits[16];
  char* first = digits + sizeof digits;
  // The buffer fills from its end: 305 writes 5, then 0, then 3. An int has at most ten digits, so
  // 16 characters are enough.
  for (long long v = value; v > 0; v /= 10) *--first = kDigits[v % 10];  // prepend one digit per place
  return std::string(first, digits + sizeof digits);
}

std::string FrontUtils::SetTimeTxt(float time) {
  const double t = time;
  // 3725 seconds split into 1 h, 2 m, 5 s and show as "01:02"; 125 seconds show as "02:05".
  const long long h = static_cast<long long>(std::floor(t / 3600));
  const long long m = static_cast<long long>(std::floor((t - 3600.0 * static_cast<double>(h)) / 60));
  const long long s =
      static_cast<long long>(std::floor(t - 3600.0 * static_cast<double>(h) - 60.0 * static_cast<double>(m)));
  return h > 0 ? TwoDigits(h) + ":" + TwoDigits(m) : TwoDigits(m) + ":" + TwoDigits(s);
}

int FrontUtils::GetTimestampSecond() { return static_cast<int>(Clock::NowSeconds()); }

int FrontUtils::GetDayCurrent() { return static_cast<int>(Clock::NowSeconds() / 86400); }

void FrontUtils::BottomCenter(Engine::RectTransform& rect) { rect.anchorMin = rect.anchorMax = {0.5f, 0}; }

void FrontUtils::Center(Engine::RectTransform& rect) { rect.anchorMin = rect.anchorMax = {0.5f, 0.5f}; }

bool FrontUtils::CheckLowFreeMemoryAtStart() {
  const auto free = FreeMemory();
  return free && *free <= 500;
}

bool FrontUtils::CheckLowFreeMemoryAfterSecond(int Ram) {
  const auto free = FreeMemory();
  return free && Ram >= *free;
}

void FrontUtils::SetFreeMemorySource(std::function<std::optional<int>()> source) { MemorySource() = std::move(source); }
