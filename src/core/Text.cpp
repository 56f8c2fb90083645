/*
 * Converts between UTF-16, UTF-8 and plain 8-bit text, and holds a few small string helpers that
 * do not depend on the locale. The conversions do not fail: what cannot be expressed becomes '?'
 * and the walk goes on. UTF-8 input is taken apart one character at a time by decodeUtf8Character,
 * whose byte count moves utf8ToWide forward.
 */
#include "core/Text.h"

#include <cstdint>

std::string wideToNarrow(std::u16string_view wide) {
  std::string narrow;
  for (char16_t unit : wide) {
    // A zero unit ends the text, so a fixed-size buffer can be passed whole.
    if (unit == 0 || narrow.size() >= MaxConvertedCharacters) {
      break;
    }
    narrow.push_back(unit > 127 ? '?' : static_cast<char>(unit));
  }
  return narrow;
}

Utf8Character decodeUtf8Character(std::string_view text, std::size_t index) {
  const auto lead = static_cast<uint8_t>(text[index]);
  // Bytes left after the lead. An index at or past the end would wrap this to a huge number and
  // let the reads below leave the text.
  const std::size_t remaining = text.size() - index - 1;
  Utf8Character character;
  std::size_t following = 0;
  if ((lead & 0xF8) == 0xF0 && remaining >= 3) {
    following = 3;
    character.codePoint = lead & 0x07u;
  } else if ((lead & 0xF0) == 0xE0 && remaining >= 2) {
    following = 2;
    character.codePoint = lead & 0x0Fu;
  } else if ((lead & 0xE0) == 0xC0 && remaining >= 1) {
    following = 1;
    character.codePoint = lead & 0x1Fu;
  } else {
    character.codePoint = lead;
    character.decoded = lead < 128;
    return character;
  }
  // Each following byte adds its low six bits: C3 A9 starts as 3, then (3 << 6) | 0x29 gives 0xE9.
  // A lead whose sequence is cut off by the end of the text never gets here; it went through the
  // last branch as a single byte.
  for (std::size_t offset = 1; offset <= following; ++offset) {
    character.codePoint =
        (character.codePoint << 6) | (static_cast<uint8_t>(text[index + offset]) & 0x3Fu);
  }
  character.byteCount = following + 1;
  return character;
}

std::u16string utf8ToWide(std::string_view utf8, std::size_t maxUnits) {
  std::u16string wide;
  std::size_t index = 0;
  while (index < utf8.size() && wide.size() < maxUnits) {
    const Utf8Character character = decodeUtf8Character(utf8, index);
    // One unit is written per character, so a four-byte character beyond 0xFFFF gives a single
    // '?', not a surrogate pair.
    const bool fits = character.decoded && character.codePoint <= 0xFFFF;
    wide.push_back(fits ? static_cast<char16_t>(character.codePoint) : u'?');
    index += character.byteCount;
  }
  return wide;
}

std::string wideToUtf8(std::u16string_view wide) {
  std::string utf8;
  for (std::size_t index = 0; index < wide.size(); ++index) {
    uint32_t codePoint = wide[index];
    if (codePoint >= 0xD800 && codePoint <= 0xDBFF && index + 1 < wide.size() &&
        wide[index + 1] >= 0xDC00 && wide[index + 1] <= 0xDFFF) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
      // step of the index keeps the low half from being read again as an unpaired one.
      codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (wide[index + 1] - 0xDC00u);
      ++index;
    } else if (codePoint >= 0xD800 && codePoint <= 0xDFFF) {
      codePoint = '?';
    }
    if (codePoint < 0x80) {
      utf8.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
      utf8.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
      utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
      utf8.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
      utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
      utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
      utf8.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
      utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
      utf8.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
      utf8.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
  }
  return utf8;
}

int compareBytes(std::string_view left, std::string_view right) {
  const std::size_t common = left.size() < right.size() ? left.size() : right.size();
  for (std::size_t index = 0; index < common; ++index) {
    // Plain char may be signed, which would sort bytes of 128 and more before the letters.
    const auto a = static_cast<uint8_t>(left[index]);
    const auto b = static_cast<uint8_t>(right[index]);
    if (a != b) {
      return a < b ? -1 : 1;
    }
  }
  if (left.size() == right.size()) {
    return 0;
  }
  // With equal bytes so far the shorter text comes first: "ab" before "abc".
  return left.size() < right.size() ? -1 : 1;
}

char lowerAscii(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                              : character;
}

std::string replacePlaceholder(std::string_view pattern, std::string_view value) {
  const std::size_t at = pattern.find("%s");
  if (at == std::string_view::npos) {
    return std::string(pattern);
  }
  std::string result(pattern.substr(0, at));
  result.append(value);
  // The search is not repeated, so a further "%s" in the pattern or one inside the value stays as
  // it is.
  result.append(pattern.substr(at + 2));
  return result;
}
