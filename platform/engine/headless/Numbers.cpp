/*
 * Reads whole numbers strictly and rounds measures for output.
 */
#include "platform/engine/headless/Numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace Engine {

bool ReadWholeNumber(const std::string& text, long long least, long long& out) {
  // strtoll would accept a leading plus or space, so both are refused first. On failure out stays
  // untouched.
  if (text.empty() || text[0] == '+' || text[0] == ' ') return false;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || v < least) return false;
  out = v;
  return true;
}

double Hundredths(float value) { return std::round(static_cast<double>(value) * 100) / 100; }

}  // namespace Engine
