#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nrbf {

// A save file as read from disk, in one pass and into one buffer.
struct FileBytes {
  enum class Status { Missing, Read, Refused };
  Status status = Status::Missing;
  std::vector<uint8_t> bytes;  // Read
  std::string problem;         // Refused: why, for the log
};

// Refuses what is not a plain readable file, and a file over
// Limits::MaxFileBytes before reading any of it.
FileBytes ReadFileBytes(const std::string& path);

}  // namespace Nrbf
