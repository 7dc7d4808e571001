#pragma once

#include <stdexcept>

namespace Tasks {

// Numeric values are stable: callers compare and log them.
enum class TaskStatus { Pending = 0, Succeeded = 1, Faulted = 2, Cancelled = 3 };

// Thrown into an awaiter when the awaited task was cancelled.
class CancelledError : public std::runtime_error {
 public:
  CancelledError() : std::runtime_error("task cancelled") {}
};

}  // namespace Tasks
