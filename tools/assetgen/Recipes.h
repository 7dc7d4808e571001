#pragma once

#include <nlohmann/json.hpp>

#include <string>

// Draws a picture from its recipe and writes it.
// Answers false (with a message on stderr) when the recipe is not understood.
bool MakePicture(const nlohmann::json& recipe, const std::string& path);
