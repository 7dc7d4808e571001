#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/engine/ui/Canvas.h"

// Small helpers every screen leans on: number and time texts, the UTC clock
// in seconds and days, anchor shortcuts, an in-place shuffle and the device's
// free-memory checks.
class FrontUtils {
 public:
  // 0 -> "0", a positive value -> its digits, a negative value -> "".
  static std::string IntToString(int value);
  // "hh:mm" from one hour up, else "mm:ss"; each number with a leading 0 below 10.
  static std::string SetTimeTxt(float time);
  static int GetTimestampSecond();
  static int GetDayCurrent();
  static void BottomCenter(Engine::RectTransform& rect);
  static void Center(Engine::RectTransform& rect);

  template <class T>
  static void ShuffleType(std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
      const int j = Engine::Random::Range(0, n);
      std::swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(n - 1)]);
    }
  }

  // Free memory in MB: true when it is 500 or less.
  static bool CheckLowFreeMemoryAtStart();
  // True when Ram is at least the free memory.
  static bool CheckLowFreeMemoryAfterSecond(int Ram);
  // Where the free memory comes from (tests); none answers "unknown".
  static void SetFreeMemorySource(std::function<std::optional<int>()> source);
};
