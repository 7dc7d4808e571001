#include "simulation/schema/RecordPrinter.h"

namespace Sim {

// Exact decimal text of the raw value: integer part, then the 16 fractional bits
// expanded (each is an exact multiple of 1/65536) with trailing zeros dropped.
std::string PrintFixed(Fixed value) {
  const bool negative = value.Raw < 0;
  // Magnitude without overflow for the most negative raw value.
  const std::uint64_t magnitude =
      negative ? ~static_cast<std::uint64_t>(value.Raw) + 1 : static_cast<std::uint64_t>(value.Raw);
  std::string text;
  if (negative) text.push_back('-');
  text.append(std::to_string(magnitude >> Fixed::FractionBits));
  std::uint64_t fraction = magnitude & (static_cast<std::uint64_t>(Fixed::RawOne) - 1);
  if (fraction == 0) return text;
  text += '.';
  while (fraction != 0) {
    fraction *= 10;
    text += static_cast<char>('0' + (fraction >> Fixed::FractionBits));
    fraction &= static_cast<std::uint64_t>(Fixed::RawOne) - 1;
  }
  return text;
}

}  // namespace Sim
