#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Text conversions and comparisons shared by the readers.

// The most characters the two conversions produce.
inline constexpr std::size_t MaxConvertedCharacters = 511;

// UTF-16 to 8-bit text: units above 127 become '?'; at most 511 characters.
std::string wideToNarrow(std::u16string_view wide);

// One character read from UTF-8 text.
struct Utf8Character {
  // The character's code point; for a byte that starts no sequence fitting in the text, the
  // byte's own value.
  uint32_t codePoint = 0;
  // Bytes the character took (1 for an undecodable byte).
  std::size_t byteCount = 1;
  // False for a byte of 128 or more that starts no sequence fitting in the text.
  bool decoded = true;
};

// Reads the character that starts at index (which must be inside the text). Continuation
// bytes are taken as they stand, unchecked; an undecodable byte comes back on its own with
// decoded false.
Utf8Character decodeUtf8Character(std::string_view text, std::size_t index);

// UTF-8 to UTF-16: undecodable bytes and characters beyond the 16-bit range become '?';
// at most maxUnits code units (511 unless a caller states its own limit).
std::u16string utf8ToWide(std::string_view utf8, std::size_t maxUnits = MaxConvertedCharacters);

// UTF-16 to UTF-8, for texts the platform shows; an unpaired surrogate becomes '?'.
std::string wideToUtf8(std::u16string_view wide);

// Byte-wise comparison as unsigned values: -1, 0 or 1.
int compareBytes(std::string_view left, std::string_view right);

// Lowers A-Z only.
char lowerAscii(char character);

// The pattern with its first "%s" replaced by the value, as plain text (never as a format).
std::string replacePlaceholder(std::string_view pattern, std::string_view value);
