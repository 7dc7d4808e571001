#pragma once

#include <string>
#include <string_view>

namespace Nrbf {

// The platform's generic list class and its members.
inline constexpr std::string_view ListItemsMember = "_items";
inline constexpr std::string_view ListSizeMember = "_size";
inline constexpr std::string_view ListVersionMember = "_version";

// "System.Int32" -> its assembly-qualified name in the platform's core library.
std::string SystemTypeName(std::string_view systemType);

// The list class for an element's assembly-qualified name.
std::string ListClassName(std::string_view elementQualifiedName);

// Whether a list class name holds elements named elementName (the part
// before the library, e.g. "System.Int32" or "TroopStat").
bool IsListOf(std::string_view listClassName, std::string_view elementName);

}  // namespace Nrbf
