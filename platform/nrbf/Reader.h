#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/nrbf/Graph.h"

namespace Nrbf {

// Why bytes of this size are refused before any is read; empty when they
// are within Limits::MaxFileBytes.
std::string SizeProblem(uint64_t size);

// Decodes one object graph. Stops at the message-end record (bytes after it
// are ignored). Throws Error on more bytes than Limits::MaxFileBytes and,
// naming the byte offset, on anything it does not understand. Every length,
// count and id is bounded before use, and every value read counts against
// Limits, whether the root reaches it or not.
Graph ReadGraph(std::span<const uint8_t> bytes);

}  // namespace Nrbf
