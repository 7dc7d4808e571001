#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// File side of the save stores.
namespace SaveFile {

enum class ReadResult { Missing, Read, Unreadable };

// Reads the whole file; Unreadable when it exists but cannot be read.
ReadResult Read(const std::string& path, std::vector<uint8_t>& bytes);

// Moves an unreadable file aside (path.bad, or path.bad.N when that is taken)
// and logs why, so defaults can be written without losing it.
void KeepAside(const std::string& path, const std::string& reason);

// Writes the whole file through a temporary in the same folder and a rename;
// logs and answers false on failure (the old file stays).
bool Write(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace SaveFile
