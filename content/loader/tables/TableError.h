#pragma once
#include <stdexcept>
#include <string>

// A table file that is missing or not what its table needs.
class TableError : public std::runtime_error {
 public:
  explicit TableError(const std::string& what) : std::runtime_error(what) {}
};
