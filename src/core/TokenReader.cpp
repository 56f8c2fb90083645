/*
 * Takes what is left of an open file into memory in one read, then serves it as words, numbers,
 * quoted strings and lines through one cursor, position_. Each read starts where the last one
 * stopped, so callers must ask in the order the format is written. Running out of text shows as an
 * empty optional or false, while a quoted string cut short still comes back.
 */
#include "core/TokenReader.h"

#include <algorithm>
#include <cstring>

#include "core/Log.h"

namespace {

// How many continuation bytes a UTF-8 lead byte announces.
int continuationBytes(uint8_t lead) {
  // The top bits give the length: 0xE2 & 0xF0 is 0xE0, so two bytes follow. ASCII and stray
  // continuation bytes match no mask and give 0.
  if ((lead & 0xE0) == 0xC0) return 1;
  if ((lead & 0xF0) == 0xE0) return 2;
  if ((lead & 0xF8) == 0xF0) return 3;
  return 0;
}

// A byte of 255 never occurs in UTF-8 text, so the quoted-string reader takes it as the end.
constexpr uint8_t EndOfTextByte = 0xFF;

}  // namespace

TokenReader::TokenReader(FileHandle& file) {
  if (!file.isOpen()) {
    return;
  }
  std::optional<std::vector<uint8_t>> bytes = file.readRemaining(MaxTextBytes);
  if (!bytes) {
    logError("Error: Text file larger than %zu bytes not read\n", MaxTextBytes);
    return;
  }
  text_ = std::move(*bytes);
}

bool TokenReader::skipByteOrderMark() {
  constexpr uint8_t Mark[] = {0xEF, 0xBB, 0xBF};
  // The size test must come before the comparison, which would otherwise run past a shorter text.
  if (position_ != 0 || text_.size() < sizeof Mark ||
      !std::equal(std::begin(Mark), std::end(Mark), text_.begin())) {
    return false;
  }
  position_ = sizeof Mark;
  return true;
}

std::optional<std::string> TokenReader::readWord() {
  const std::optional<std::string_view> word = readWordView();
  if (!word) {
    return std::nullopt;
  }
  // Made in place: a word moved in after it is made would be copied twice.
  return std::optional<std::string>(std::in_place, word->data(), word->size());
}

bool TokenReader::readFloats(std::span<float> values) {
  for (float& value : values) {
    const std::optional<float> read = readFloat();
    if (!read) {
      // Values read before the failure stay written in the span.
      return false;
    }
    value = *read;
  }
  return true;
}

std::optional<std::string> TokenReader::readQuotedString() {
  for (;;) {
    if (position_ == text_.size()) {
      return std::nullopt;
    }
    const uint8_t byte = text_[position_++];
    if (byte == EndOfTextByte) {
      return std::nullopt;
    }
    if (byte == '"') {
      break;
    }
  }
  std::string text;
  int pendingContinuations = 0;
  while (position_ < text_.size()) {
    const uint8_t byte = text_[position_++];
    if (byte == EndOfTextByte) {
      break;
    }
    // Tested before the closing quote, so a string of exactly the limit loses only its quote here.
    if (text.size() >= MaxQuotedStringBytes) {
      break;  // the byte past the limit is taken and lost
    }
    // An announced continuation byte is taken unchecked, so even a quote right after 0xC3 joins
    // the text instead of ending it.
    if (pendingContinuations > 0) {
      --pendingContinuations;
    } else if (byte == '"') {
      break;
    } else {
      pendingContinuations = continuationBytes(byte);
    }
    text.push_back(static_cast<char>(byte));
  }
  return text;
}

bool TokenReader::endsInsideQuotes() const {
  return position_ > 0 && position_ == text_.size() && text_[position_ - 1] != '"';
}

void TokenReader::skipLine() {
  if (position_ == text_.size()) {
    return;
  }
  const void* lineEnd = std::memchr(text_.data() + position_, '\n', text_.size() - position_);
  position_ =
      lineEnd == nullptr
          ? text_.size()
          : static_cast<std::size_t>(static_cast<const uint8_t*>(lineEnd) - text_.data()) + 1;
}

std::optional<std::string> TokenReader::readWordInLine() {
  // Stops at a line end, so a key without a value does not take the next line's key.
  while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) {
    ++position_;
  }
  if (position_ == text_.size() || isBlank(text_[position_])) {
    return std::nullopt;
  }
  return readWord();
}

std::string TokenReader::readRestOfLine() {
  const std::size_t start = position_;
  skipLine();
  std::size_t end = position_;
  // "\n" goes first, since "\r" is last only once it is gone: "4 x\r\n" gives "4 x".
  if (end > start && text_[end - 1] == '\n') {
    --end;
  }
  if (end > start && text_[end - 1] == '\r') {
    --end;
  }
  return std::string(reinterpret_cast<const char*>(text_.data()) + start, end - start);
}

bool TokenReader::atEnd() {
  return !skipSpace();
}
