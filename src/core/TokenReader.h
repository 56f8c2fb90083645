#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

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

// Reads one value into each output in order, an integer or a number by the output's type, as
// "%d %d %f" does; false at the first that cannot be read, the outputs before it already stored
// and the rest left as they were.
template <typename... Outputs>
bool readValues(TokenReader& reader, Outputs&... outputs) {
  bool complete = true;
  auto readOne = [&](auto& output) {
    using Output = std::remove_reference_t<decltype(output)>;
    static_assert(std::is_same_v<Output, float> || std::is_same_v<Output, int32_t>);
    if (!complete) {
      return;
    }
    if constexpr (std::is_same_v<Output, float>) {
      const std::optional<float> value = reader.readFloat();
      complete = value.has_value();
      output = value.value_or(output);
    } else {
      const std::optional<int32_t> value = reader.readInt();
      complete = value.has_value();
      output = value.value_or(output);
    }
  };
  (readOne(outputs), ...);
  return complete;
}
