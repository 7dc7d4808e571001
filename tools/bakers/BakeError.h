#pragma once
#include <stdexcept>
#include <string>

namespace Bake {

// The first fault met: the sheet, its line (0 for the file as a whole) and why.
class BakeError : public std::runtime_error {
 public:
  BakeError(const std::string& file, int line, const std::string& reason)
      : std::runtime_error(Text(file, line, reason)) {}

 private:
  static std::string Text(const std::string& file, int line, const std::string& reason) {
    std::string text = file;
    if (line > 0) text.append(":").append(std::to_string(line));
    return text.append(": ").append(reason);
  }
};

}  // namespace Bake
