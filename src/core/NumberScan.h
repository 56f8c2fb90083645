#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

// Numbers read from text in memory the way formatted input ("%d", "%f") reads them from a
// stream, in the C locale whatever locale the process runs in. Formatted input cannot give back
// more than one byte, so bytes it took before finding that no number follows are lost: a scan
// sets how many bytes it takes even when it makes no number. The results come back through
// references rather than as one returned record, which the compiler would put together in
// memory and read back at a cost that counts once per number of every file. For the same
// reason the integer scan and the common shape of number are inline.

// Scans a decimal integer with an optional sign at the very start of the text, as "%d" does;
// true with the value when digits were found. A sign without digits is taken and makes nothing.
// A value beyond 32 bits stops at the end of the range its sign points to, where the C library
// would wrap it.
inline bool scanInteger(std::string_view text, std::size_t& taken, int32_t& value);

// Scans a number at the very start of the text, as "%f" does: an optional sign, then "nan",
// "inf" or "infinity" in any case, a hexadecimal number ("0x1.8p3") or decimal digits with an
// optional fraction and exponent; true with the value when they make a number. A word that
// starts like nan or infinity but breaks off is taken up to and including its first wrong
// letter and makes nothing; an exponent marker or sign not followed by digits is taken and
// ignored. Values beyond a float become infinities and values too small for one become zero,
// both with their sign, as strtof gives them.
inline bool scanFloat(std::string_view text, std::size_t& taken, float& value);

namespace number_scan {

inline bool isDigit(char byte) {
  return static_cast<unsigned char>(byte - '0') < 10;
}

// Takes the run of decimal digits at the position and returns its length: value becomes value
// times ten to that length plus the run's number, held at limit. Past 64 bits it wraps first, so
// a caller without a small limit counts the digits before it trusts the value.
inline std::size_t takeDigits(std::string_view text, std::size_t& position, uint64_t& value,
                              uint64_t limit) {
  // A byte minus '0' taken unsigned is below 10 for a digit only: one test a byte.
  const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t start = position;
  std::size_t at = position;
  for (uint32_t digit = 0; at < text.size() && (digit = bytes[at] - uint32_t{'0'}) < 10; ++at) {
    value = std::min(value * 10 + digit, limit);
  }
  position = at;
  return position - start;
}

// Integers up to this bound fit in a float's 24 bits, and powers of ten up to this one are exact
// floats. A number made of such an integer and such a power is then found with one
// multiplication or division, which rounds once, to the nearest float: the float strtof gives.
inline constexpr uint32_t ExactMantissaLimit = uint32_t{1} << 24;
inline constexpr int32_t ExactPowerLimit = 10;
inline constexpr float PowersOfTen[ExactPowerLimit + 1] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                                           1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// The full steps of "%f" for every shape of number that scanPlainDecimal leaves.
bool scanFloatInFull(std::string_view text, std::size_t& taken, float& value);

// The float nearest to a decimal's digits (no sign, at least one digit), rounded as strtof
// rounds: infinity beyond the largest float and zero below the smallest.
float convertDecimalText(std::string_view number);

// The common shape of a number in the game's files, digits with an optional fraction and no
// exponent ("-0.75", "12"), read in one pass; false for any other shape.
inline bool scanPlainDecimal(std::string_view text, std::size_t& taken, float& value) {
  std::size_t position = 0;
  const bool negative = !text.empty() && text[0] == '-';
  position += !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  const std::size_t digitsStart = position;
  // Beyond 19 digits the mantissa wraps, but such numbers take the full steps.
  constexpr uint64_t NoLimit = std::numeric_limits<uint64_t>::max();
  uint64_t mantissa = 0;
  const std::size_t integerDigits = takeDigits(text, position, mantissa, NoLimit);
  std::size_t fractionDigits = 0;
  if (position < text.size() && text[position] == '.') {
    ++position;
    fractionDigits = takeDigits(text, position, mantissa, NoLimit);
  }
  // An exponent, an x that may make "0x" hexadecimal, a lone point or no digits at all take the
  // full steps; so do more digits than 64 bits hold.
  const std::size_t allDigits = integerDigits + fractionDigits;
  const char next = position < text.size() ? static_cast<char>(text[position] | 0x20) : ' ';
  if (allDigits == 0 || allDigits > 19 || next == 'e' || next == 'x') {
    return false;
  }
  const float magnitude =
      mantissa <= ExactMantissaLimit && fractionDigits <= ExactPowerLimit
          ? static_cast<float>(mantissa) / PowersOfTen[fractionDigits]
          : convertDecimalText(text.substr(digitsStart, position - digitsStart));
  taken = position;
  value = negative ? -magnitude : magnitude;
  return true;
}

// The common shape of an integer in the game's files, up to nine digits with no sign, which fit
// 32 bits as they are added up, so no step holds the value at a limit; false for any other
// shape (a sign, no digit, ten digits or more), which the general steps take.
inline bool scanShortUnsigned(std::string_view text, std::size_t& taken, int32_t& value) {
  constexpr std::size_t MostDigits = 9;
  const auto* const bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t limit = std::min(text.size(), MostDigits);
  std::size_t digits = 0;
  uint32_t magnitude = 0;
  for (uint32_t digit = 0; digits < limit && (digit = bytes[digits] - uint32_t{'0'}) < 10;
       ++digits) {
    magnitude = magnitude * 10 + digit;
  }
  if (digits == 0 || (digits == MostDigits && digits < text.size() && isDigit(text[digits]))) {
    return false;
  }
  taken = digits;
  value = static_cast<int32_t>(magnitude);
  return true;
}

}  // namespace number_scan

inline bool scanInteger(std::string_view text, std::size_t& taken, int32_t& value) {
  if (number_scan::scanShortUnsigned(text, taken, value)) {
    return true;
  }
  std::size_t position = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    ++position;
  }
  // The magnitude is held just past the 32-bit range, where every larger one ends up anyway.
  constexpr int64_t Largest = std::numeric_limits<int32_t>::max();
  uint64_t magnitude = 0;
  const std::size_t digits = number_scan::takeDigits(text, position, magnitude, Largest + 1);
  taken = position;
  if (digits == 0) {
    return false;
  }
  const auto held = static_cast<int64_t>(magnitude);
  value = static_cast<int32_t>(negative ? -held : std::min(held, Largest));
  return true;
}

inline bool scanFloat(std::string_view text, std::size_t& taken, float& value) {
  return number_scan::scanPlainDecimal(text, taken, value) ||
         number_scan::scanFloatInFull(text, taken, value);
}
