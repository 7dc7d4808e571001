#pragma once

#include <cstdint>
#include <string>
#include <vector>

// File side of the save stores (reading is Nrbf::ReadFileBytes).
namespace SaveFile {

// Moves an unreadable file aside (path.bad, or path.bad.N when that is taken)
// and logs why, so defaults can be written without losing it.
void KeepAside(const std::string& path, const std::string& reason);

// Writes the whole file through a temporary in the same folder and a rename;
// logs and answers false on failure (the old file stays).
bool Write(const std::string& path, const std::vector<uint8_t>& bytes);

// Deletes the temporaries that writes of this file left behind when the game
// was killed mid-save: path.tmpPID for a process that no longer runs. Nothing
// else in the folder is touched.
void RemoveStaleTemporaries(const std::string& path);

}  // namespace SaveFile
