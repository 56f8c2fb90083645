#include "core/TokenReader.h"

#include <charconv>
#include <limits>

namespace {

bool isBlank(uint8_t byte) {
  return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r' || byte == '\v' ||
         byte == '\f';
}

bool isDigit(uint8_t byte) {
  return byte >= '0' && byte <= '9';
}

}  // namespace

std::optional<uint8_t> TokenReader::peekAfterSpace() {
  for (;;) {
    auto byte = file_.readByte();
    if (!byte) {
      return std::nullopt;
    }
    if (!isBlank(*byte)) {
      file_.unreadByte(*byte);
      return byte;
    }
  }
}

std::optional<std::string> TokenReader::readWord() {
  if (!peekAfterSpace()) {
    return std::nullopt;
  }
  std::string word;
  while (word.size() < MaxWordBytes) {
    auto byte = file_.readByte();
    if (!byte) {
      break;
    }
    if (isBlank(*byte)) {
      file_.unreadByte(*byte);
      break;
    }
    word.push_back(static_cast<char>(*byte));
  }
  return word;
}

// Collects the characters of a number as formatted input would take them: an optional sign,
// digits, and for decimals a fraction and an exponent. Characters that cannot continue the number
// stay in the file.
std::optional<std::string> TokenReader::readNumberText(bool allowFraction) {
  if (!peekAfterSpace()) {
    return std::nullopt;
  }
  std::string text;
  auto take = [&](auto accepts) {
    auto byte = file_.readByte();
    if (byte && accepts(*byte) && text.size() < MaxWordBytes) {
      text.push_back(static_cast<char>(*byte));
      return true;
    }
    if (byte) {
      file_.unreadByte(*byte);
    }
    return false;
  };
  auto isSign = [](uint8_t byte) { return byte == '+' || byte == '-'; };
  take(isSign);
  bool digits = false;
  while (take(isDigit)) {
    digits = true;
  }
  if (allowFraction) {
    if (take([](uint8_t byte) { return byte == '.'; })) {
      while (take(isDigit)) {
        digits = true;
      }
    }
    if (digits && take([](uint8_t byte) { return byte == 'e' || byte == 'E'; })) {
      take(isSign);
      while (take(isDigit)) {
      }
    }
  }
  if (!digits) {
    return std::nullopt;
  }
  return text;
}

std::optional<int32_t> TokenReader::readInt() {
  auto text = readNumberText(false);
  if (!text) {
    return std::nullopt;
  }
  const char* begin = text->data();
  if (*begin == '+') {
    ++begin;
  }
  int64_t value = 0;
  auto [end, error] = std::from_chars(begin, text->data() + text->size(), value);
  if (error == std::errc::result_out_of_range) {
    value = text->front() == '-' ? std::numeric_limits<int32_t>::min()
                                 : std::numeric_limits<int32_t>::max();
  }
  if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) value = std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

std::optional<float> TokenReader::readFloat() {
  auto text = readNumberText(true);
  if (!text) {
    return std::nullopt;
  }
  const char* begin = text->data();
  if (*begin == '+') {
    ++begin;
  }
  // An exponent marker without digits is not part of the number.
  std::string_view number(begin, static_cast<std::size_t>(text->data() + text->size() - begin));
  while (!number.empty() && !isDigit(static_cast<uint8_t>(number.back())) && number.back() != '.') {
    number.remove_suffix(1);
  }
  float value = 0.0f;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    value = number.front() == '-' ? -std::numeric_limits<float>::max()
                                  : std::numeric_limits<float>::max();
  }
  return value;
}

bool TokenReader::readFloats(std::span<float> values) {
  for (float& value : values) {
    const std::optional<float> read = readFloat();
    if (!read) {
      return false;
    }
    value = *read;
  }
  return true;
}

void TokenReader::skipLine() {
  while (auto byte = file_.readByte()) {
    if (*byte == '\n') {
      return;
    }
  }
}

bool TokenReader::atEnd() {
  return !peekAfterSpace();
}
