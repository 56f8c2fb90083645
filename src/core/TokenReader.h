#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/FileHandle.h"

// The one reader of the game's text formats: whitespace-separated words, decimal integers and
// numbers, and quoted strings, read from an open FileHandle the way formatted input reads them.
// A failed read returns nothing; the caller reports it with its own message.
class TokenReader {
 public:
  // The longest word in bytes; a longer run of non-blank characters is cut here and its rest
  // is read as the next word.
  static constexpr std::size_t MaxWordBytes = 255;

  explicit TokenReader(FileHandle& file) : file_(file) {}

  // The next run of non-blank characters, or nothing at the end of the file.
  std::optional<std::string> readWord();

  // A decimal integer with an optional sign; nothing at the end of the file or when the next
  // characters are not a number. Values beyond 32 bits saturate.
  std::optional<int32_t> readInt();

  // A decimal number with optional sign, fraction and exponent; nothing when absent.
  std::optional<float> readFloat();

  // Reads one number into each value in order, as "%f %f %f" does; false at the first number
  // that is missing, with the values before it already stored.
  bool readFloats(std::span<float> values);

  // A double-quoted UTF-8 string (see FileHandle::readQuotedString).
  std::optional<std::string> readQuotedString() { return file_.readQuotedString(); }

  // Skips the rest of the current line, its line end included.
  void skipLine();

  // True when only white space remains in the file.
  bool atEnd();

  FileHandle& file() { return file_; }

 private:
  // Skips white space; the first byte after it, left unread, or nothing at the end.
  std::optional<uint8_t> peekAfterSpace();
  std::optional<std::string> readNumberText(bool allowFraction);

  FileHandle& file_;
};
