#pragma once

#include <cstdint>
#include <vector>

namespace NrbfTest {

// An `Everything` file as the platform's serialiser lays it out (see the .cpp).
std::vector<uint8_t> ForeignLayout();

}  // namespace NrbfTest
