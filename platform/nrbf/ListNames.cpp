/*
 * Builds and takes apart the class names of generic lists, which wrap an element's qualified name
 * in a fixed prefix and suffix.
 */
#include "platform/nrbf/ListNames.h"

namespace Nrbf {
namespace {
constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view ListSuffix = "]]";
}  // namespace

std::string SystemTypeName(std::string_view systemType) {
  return std::string(systemType) + ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
}

std::string ListClassName(std::string_view elementQualifiedName) {
  return std::string(ListPrefix) + std::string(elementQualifiedName) + std::string(ListSuffix);
}

bool IsListOf(std::string_view listClassName, std::string_view elementName) {
  if (!listClassName.starts_with(ListPrefix) || !listClassName.ends_with(ListSuffix)) return false;
  std::string_view inner =
      listClassName.substr(ListPrefix.size(), listClassName.size() - ListPrefix.size() - ListSuffix.size());
  // The name ends at the first comma: "TroopStat, Game" gives "TroopStat". Without a comma find
  // returns npos and the whole text is compared.
  return inner.substr(0, inner.find(',')) == elementName;
}

}  // namespace Nrbf
