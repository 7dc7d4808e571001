#pragma once

#include <cstdint>
#include <span>

#include "platform/nrbf/Graph.h"

namespace Nrbf {

// Decodes one object graph. Stops at the message-end record (bytes after it
// are ignored). Throws Error, naming the byte offset, on anything it does not
// understand; every length, count and id is bounded before use.
Graph ReadGraph(std::span<const uint8_t> bytes);

}  // namespace Nrbf
