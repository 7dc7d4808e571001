#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace Nrbf {

// Anything the reader or the typed views refuse: damaged bytes, unknown
// records, classes or members that are not the model's.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Nrbf
