#pragma once

#include <string>
#include <string_view>

namespace Services {

// What the log may say about an identifier or a token: its length and a
// short fingerprint, never the text itself.
std::string Redacted(std::string_view secret);

}  // namespace Services
