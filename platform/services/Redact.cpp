/*
 * Describes a text by its length and the low 16 bits of its hash, so different texts can share one
 * description.
 */
#include "platform/services/Redact.h"

#include <cstdio>
#include <functional>

namespace Services {

std::string Redacted(std::string_view secret) {
  if (secret.empty()) return "<unset>";
  char buffer[48];
  const auto hash = static_cast<unsigned>(std::hash<std::string_view>{}(secret)&0xffffu);
  std::snprintf(buffer, sizeof buffer, "<%zu chars #%04x>", secret.size(), hash);
  return buffer;
}

}  // namespace Services
