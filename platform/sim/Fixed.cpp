/*
 * Formats a fixed-point value as decimal text using integers only.
 */
#include "platform/sim/Fixed.h"

namespace Sim {

std::string Fixed::ToString() const {
  // Rounded to 5 fraction digits, trailing zeros dropped.
  Int128 raw = Raw;
  bool negative = raw < 0;
  if (negative) raw = -raw;
  // Raw 98304 gives 150000, printed as 1.5.
  Int128 scaled = (raw * 100000 + RawOne / 2) / RawOne;
  std::string text;
  if (negative && scaled != 0) text += '-';
  text += std::to_string(static_cast<uint64_t>(scaled / 100000));
  auto fraction = static_cast<uint32_t>(scaled % 100000);
  if (fraction != 0) {
    text += '.';
    // Starting at 10000 keeps leading zeros: 5000 prints as "05".
    for (uint32_t unit = 10000; unit > 0 && fraction != 0; unit /= 10) {
      text += static_cast<char>('0' + fraction / unit);
      fraction %= unit;
    }
  }
  return text;
}

}  // namespace Sim
