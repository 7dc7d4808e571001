#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Writes the whole file to a temporary next to it and renames it into
// place, so a crash leaves either the old or the new file, never a mix.
// Creates missing folders. Answers false (and leaves the old file) on failure.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// Removes the temporaries WriteFileAtomic left beside `path` when a writer
// was killed mid-save (their writer process no longer runs); answers their paths.
std::vector<std::string> RemoveStaleTemporaries(const std::string& path);

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace Engine
