#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Services {

// Appends one JSON object as one line; false (and a logged error) when the file cannot be written.
bool AppendJsonLine(const std::string& path, const nlohmann::ordered_json& line);

}  // namespace Services
