#pragma once
// Fixed-point number of the simulation: 64-bit raw value with 16 fractional bits.
// Every operation is integer-only, so the same inputs give the same bits on every build.
//
// Rules:
// - product: (a.raw * b.raw) >> 16 through a 128-bit intermediate, rounding toward minus infinity;
// - quotient: (a.raw << 16) / b.raw, rounding toward zero; a quotient by zero is 0;
// - Half(): the raw value divided by 2, rounding toward zero; division by an integer likewise;
// - results outside the raw range saturate at the raw limits (never wrap, never trap);
// - Parse: integer part * 65536 plus the fraction rounded to the nearest raw step, halves up:
//   digits n of length L give (n * 65536 + 10^L / 2) / 10^L; a leading '-' negates the whole value.
#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/sim/WideInt.h"

namespace Sim {

struct Fixed {
  int64_t Raw = 0;

  static constexpr int FractionBits = 16;
  static constexpr int64_t RawOne = int64_t{1} << FractionBits;

  static constexpr Fixed FromRaw(int64_t raw) { return Fixed{raw}; }
  static constexpr Fixed FromInt(int64_t value) { return Saturate(Int128{value} * RawOne); }
  // Exact quotient of two integers (e.g. FromRatio(1, 3)), rounding toward zero.
  static constexpr Fixed FromRatio(int64_t numerator, int64_t denominator) {
    return FromInt(numerator) / FromInt(denominator);
  }
  static constexpr Fixed Parse(std::string_view text);

  static constexpr Fixed Zero() { return Fixed{0}; }
  static constexpr Fixed One() { return Fixed{RawOne}; }
  static constexpr Fixed Max() { return Fixed{std::numeric_limits<int64_t>::max()}; }
  static constexpr Fixed Min() { return Fixed{std::numeric_limits<int64_t>::min()}; }

  // Integer part rounding toward minus infinity / toward zero.
  constexpr int64_t FloorToInt() const { return Raw >> FractionBits; }
  constexpr int64_t TruncateToInt() const { return Raw / RawOne; }
  constexpr Fixed Half() const { return Fixed{Raw / 2}; }

  constexpr Fixed operator-() const { return Saturate(-Int128{Raw}); }
  constexpr Fixed operator+(Fixed o) const { return Saturate(Int128{Raw} + o.Raw); }
  constexpr Fixed operator-(Fixed o) const { return Saturate(Int128{Raw} - o.Raw); }
  constexpr Fixed operator*(Fixed o) const { return Saturate((Int128{Raw} * o.Raw) >> FractionBits); }
  constexpr Fixed operator/(Fixed o) const {
    if (o.Raw == 0) return Fixed{0};
    return Saturate(WideQuotient(Int128{Raw} << FractionBits, o.Raw));
  }
  // Scaling by a plain integer: exact product, quotient rounding toward zero (0 for a zero divisor).
  constexpr Fixed operator*(int64_t k) const { return Saturate(Int128{Raw} * k); }
  constexpr Fixed operator/(int64_t k) const { return k == 0 ? Fixed{0} : Saturate(WideQuotient(Raw, k)); }

  constexpr Fixed& operator+=(Fixed o) { return *this = *this + o; }
  constexpr Fixed& operator-=(Fixed o) { return *this = *this - o; }
  constexpr Fixed& operator*=(Fixed o) { return *this = *this * o; }
  constexpr Fixed& operator/=(Fixed o) { return *this = *this / o; }

  constexpr auto operator<=>(const Fixed&) const = default;

  static constexpr Fixed Saturate(Int128 raw) {
    if (raw > std::numeric_limits<int64_t>::max()) return Max();
    if (raw < std::numeric_limits<int64_t>::min()) return Min();
    return Fixed{static_cast<int64_t>(raw)};
  }

  // Decimal text of the value with up to 5 fraction digits (for logs and printers only).
  std::string ToString() const;
};

constexpr Fixed operator*(int64_t k, Fixed f) { return f * k; }

constexpr Fixed Fixed::Parse(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  Int128 whole = 0;
  Int128 fraction = 0;
  Int128 scale = 1;
  bool digits = false;
  for (; i < text.size() && text[i] != '.'; ++i) {
    if (text[i] < '0' || text[i] > '9') throw std::invalid_argument("fixed-point text: not a number");
    whole = whole * 10 + (text[i] - '0');
    if (whole > std::numeric_limits<int64_t>::max() / RawOne)
      throw std::invalid_argument("fixed-point text: out of range");
    digits = true;
  }
  if (i < text.size()) {
    for (++i; i < text.size(); ++i) {
      if (text[i] < '0' || text[i] > '9') throw std::invalid_argument("fixed-point text: not a number");
      if (scale >= Int128{1000000000000000000})
        throw std::invalid_argument("fixed-point text: too many fraction digits");
      fraction = fraction * 10 + (text[i] - '0');
      scale *= 10;
      digits = true;
    }
  }
  if (!digits) throw std::invalid_argument("fixed-point text: no digits");
  Int128 raw = whole * RawOne + (fraction * RawOne + scale / 2) / scale;
  return Saturate(negative ? -raw : raw);
}

namespace FixedLiterals {
// 1.5_fx is Fixed::Parse("1.5"); 3_fx is 3.
consteval Fixed operator""_fx(const char* text) { return Fixed::Parse(text); }
}  // namespace FixedLiterals

}  // namespace Sim
