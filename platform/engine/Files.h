#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Writes the whole file to a temporary next to it and renames it into
// place, so a crash leaves either the old or the new file, never a mix.
// Creates missing folders. Answers false (and leaves the old file) on failure.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace Engine
