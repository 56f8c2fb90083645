#include "core/NumberScan.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

using number_scan::ExactMantissaLimit;
using number_scan::ExactPowerLimit;
using number_scan::isDigit;
using number_scan::PowersOfTen;

namespace {

bool isHexDigit(char byte) {
  return isDigit(byte) || static_cast<unsigned char>((byte | 0x20) - 'a') < 6;
}

char lowered(char byte) {
  return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

// Takes the letters of a lower-case word one by one while they match in any case. As with
// formatted input, the first letter that does not match is taken as well.
bool takeLetters(std::string_view text, std::size_t& position, std::string_view word) {
  for (char letter : word) {
    if (position == text.size() || lowered(text[position++]) != letter) {
      return false;
    }
  }
  return true;
}

// An exponent beyond any count of digits the text can hold; larger ones are held here.
constexpr int64_t ExponentLimit = int64_t{1} << 40;

// Whether a number that does not fit a float (the mantissa and exponent from_chars matched) is
// too large for one rather than too small: the power of the radix just above its first
// significant digit, with the exponent added, is positive. Such numbers lie beyond 1e38 or below
// 1e-45, so the sign of that power tells them apart.
bool beyondLargestFloat(std::string_view number, bool hexadecimal) {
  const char marker = hexadecimal ? 'p' : 'e';
  int64_t digitPower = 0;
  bool pastPoint = false;
  bool significant = false;
  std::size_t position = 0;
  for (; position < number.size() && lowered(number[position]) != marker; ++position) {
    const char byte = number[position];
    if (byte == '.') {
      pastPoint = true;
    } else if (!significant && byte == '0') {
      digitPower -= pastPoint ? 1 : 0;
    } else {
      significant = true;
      digitPower += pastPoint ? 0 : 1;
    }
  }
  int64_t exponent = 0;
  bool negativeExponent = false;
  if (position < number.size()) {
    ++position;
    if (position < number.size() && (number[position] == '+' || number[position] == '-')) {
      negativeExponent = number[position++] == '-';
    }
    for (; position < number.size(); ++position) {
      exponent = std::min(exponent * 10 + (number[position] - '0'), ExponentLimit);
    }
  }
  return (hexadecimal ? 4 * digitPower : digitPower) + (negativeExponent ? -exponent : exponent) >
         0;
}

// The float nearest to the digits of a number (without its sign or "0x"; at least one digit).
// from_chars rounds as strtof does and never looks at the locale; it takes the longest prefix
// that makes a number, so an exponent marker without digits is left out as strtof leaves it.
float convertFloatText(std::string_view number, bool hexadecimal) {
  float value = 0.0f;
  const auto [end, error] =
      std::from_chars(number.data(), number.data() + number.size(), value,
                      hexadecimal ? std::chars_format::hex : std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    const std::string_view matched(number.data(), static_cast<std::size_t>(end - number.data()));
    return beyondLargestFloat(matched, hexadecimal) ? std::numeric_limits<float>::infinity() : 0.0f;
  }
  return value;
}

// A short decimal with an exponent ("1.5e-3"), gathered digit by digit as the full steps scan
// it, for the exact conversion above.
struct ShortDecimal {
  static constexpr int32_t ExponentDigitsLimit = 1000;

  void addDigit(int32_t digit, bool pastPoint, bool inExponent) {
    if (inExponent) {
      exponent = exponent * 10 + digit;
      fits = fits && exponent <= ExponentDigitsLimit;
      exponent = std::min(exponent, ExponentDigitsLimit);
      return;
    }
    if (!fits) {
      return;
    }
    mantissa = mantissa * 10 + static_cast<uint32_t>(digit);
    fractionDigits += pastPoint ? 1 : 0;
    fits =
        mantissa <= ExactMantissaLimit && fractionDigits <= ExactPowerLimit + ExponentDigitsLimit;
  }

  // The value, or nothing when the power of ten lies beyond the exact ones.
  std::optional<float> value() const {
    const int32_t power = (negativeExponent ? -exponent : exponent) - fractionDigits;
    if (!fits || power < -ExactPowerLimit || power > ExactPowerLimit) {
      return std::nullopt;
    }
    const auto whole = static_cast<float>(mantissa);
    return power >= 0 ? whole * PowersOfTen[power] : whole / PowersOfTen[-power];
  }

  bool fits = true;
  uint32_t mantissa = 0;
  int32_t fractionDigits = 0;
  int32_t exponent = 0;
  bool negativeExponent = false;
};

}  // namespace

float number_scan::convertDecimalText(std::string_view number) {
  return convertFloatText(number, false);
}

// The steps of the C library's "%f" on a stream: it takes bytes while they can still continue
// a number, then converts what it took as strtof would.
bool number_scan::scanFloatInFull(std::string_view text, std::size_t& taken, float& value) {
  std::size_t position = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    ++position;
  }
  const auto made = [&](float magnitude) {
    taken = position;
    value = negative ? -magnitude : magnitude;
    return true;
  };
  const auto failed = [&]() {
    taken = position;
    return false;
  };
  if (position == text.size()) {
    return failed();
  }
  const char first = lowered(text[position]);
  if (first == 'n') {
    return takeLetters(text, position, "nan") ? made(std::numeric_limits<float>::quiet_NaN())
                                              : failed();
  }
  if (first == 'i') {
    if (!takeLetters(text, position, "inf") ||
        (position < text.size() && lowered(text[position]) == 'i' &&
         !takeLetters(text, position, "inity"))) {
      return failed();
    }
    return made(std::numeric_limits<float>::infinity());
  }

  const std::size_t numberStart = position;
  bool hexadecimal = false;
  bool digits = false;
  if (text[position] == '0') {
    ++position;
    if (position < text.size() && lowered(text[position]) == 'x') {
      ++position;
      hexadecimal = true;
    } else {
      digits = true;
    }
  }
  const char marker = hexadecimal ? 'p' : 'e';
  bool point = false;
  bool exponent = false;
  ShortDecimal decimal;
  decimal.fits = !hexadecimal;
  for (; position < text.size(); ++position) {
    const char byte = text[position];
    if (isDigit(byte)) {
      digits = true;
      decimal.addDigit(byte - '0', point, exponent);
    } else if (hexadecimal && !exponent && isHexDigit(byte)) {
      digits = true;
    } else if (exponent && lowered(text[position - 1]) == marker && (byte == '+' || byte == '-')) {
      decimal.negativeExponent = byte == '-';
    } else if (digits && !exponent && lowered(byte) == marker) {
      exponent = true;
      point = true;  // no point after the exponent marker
    } else if (!point && byte == '.') {
      point = true;
    } else {
      break;
    }
  }
  // Nothing but a sign, or only "0x": no number. A point without digits converts to nothing;
  // "0x." still has the 0 before the x.
  const std::size_t prefix = hexadecimal ? 2 : 0;
  if (position == numberStart + prefix || (!digits && !hexadecimal)) {
    return failed();
  }
  if (!digits) {
    return made(0.0f);
  }
  if (const std::optional<float> quick = decimal.value()) {
    return made(*quick);
  }
  return made(convertFloatText(text.substr(numberStart + prefix, position - numberStart - prefix),
                               hexadecimal));
}
