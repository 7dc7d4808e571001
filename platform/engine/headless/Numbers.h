#pragma once

#include <string>

namespace Engine {

// A whole number written in decimal, all of `text`, at least `least`.
bool ReadWholeNumber(const std::string& text, long long least, long long& out);

// Rounded to two decimals, as dumps and events write measures.
double Hundredths(float value);

}  // namespace Engine
