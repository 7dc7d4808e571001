#pragma once

#include <string>

namespace Engine {

// A whole number written in decimal, all of `text`, at least `least`.
bool ReadWholeNumber(const std::string& text, long long least, long long& out);

}  // namespace Engine
