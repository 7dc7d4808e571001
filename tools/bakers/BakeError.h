#pragma once
#include <stdexcept>
#include <string>

namespace Bake {

// The first fault met: the sheet, its line (0 for the file as a whole) and why.
class BakeError : public std::runtime_error {
public:
    BakeError(const std::string& file, int line, const std::string& reason)
        : std::runtime_error(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + reason) {}
};

}  // namespace Bake
