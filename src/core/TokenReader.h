#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/FileHandle.h"
#include "core/NumberScan.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The one reader of the game's text formats: whitespace-separated words, decimal integers and
// numbers, and quoted strings, read the way formatted input reads them from a stream. The
// reader takes the rest of its file into memory at once and scans it there. A failed read
// returns nothing; the caller reports it with its own message. The number readers are inline so
// that the value and its presence stay in registers in every reader of a format.
class TokenReader {
 public:
  // The longest word in bytes; a longer run of non-blank characters is cut here and its rest
  // is read as the next word.
  static constexpr std::size_t MaxWordBytes = 255;

  // The longest quoted string kept, in bytes; a longer one is cut there.
  static constexpr std::size_t MaxQuotedStringBytes = 1023;

  // The largest text file read; no format of the game comes near it.
  static constexpr std::size_t MaxTextBytes = std::size_t{64} << 20;

  // Reads the file from where it stands to its end. A closed file reads as empty text; a file
  // of more than MaxTextBytes is refused with "Error: Text file larger than %zu bytes not
  // read" and reads as empty text too.
  explicit TokenReader(FileHandle& file);

  // Skips a UTF-8 byte-order mark at the start of the text; true if there was one. Otherwise
  // nothing is taken.
  bool skipByteOrderMark();

  // The next run of non-blank characters, or nothing at the end of the text.
  std::optional<std::string> readWord();

  // The word readWord would give, as a view into the reader's text that lasts as long as the
  // reader; for the readers that only compare their keywords. Inline, as the numbers are: the
  // view would otherwise come back through memory for every keyword of every file.
  std::optional<std::string_view> readWordView() {
#if defined(__SSE2__)
    // Most words are short and follow a blank or two: one look at the next 16 bytes finds
    // both ends of such a word.
    if (position_ + 16 <= text_.size()) {
      // A word of one byte between single blanks (a brace, the keywords of an .obj file) is
      // taken from the bytes themselves: waiting for the look at 16 bytes would hold up the
      // number that so often follows it.
      const uint8_t* const at = text_.data() + position_;
      if (isBlank(at[0]) && !isBlank(at[1]) && isBlank(at[2])) {
        position_ += 2;
        return std::string_view(reinterpret_cast<const char*>(at) + 1, 1);
      }
      const unsigned blanks = blankMask(at);
      const unsigned others = ~blanks & 0xFFFFu;
      if (others != 0) {
        const unsigned lead = static_cast<unsigned>(__builtin_ctz(others));
        const unsigned after = blanks >> lead;
        if (after != 0) {
          const unsigned length = static_cast<unsigned>(__builtin_ctz(after));
          position_ += lead + length;
          return std::string_view(reinterpret_cast<const char*>(at) + lead, length);
        }
      }
    }
#endif
    if (!skipSpace()) {
      return std::nullopt;
    }
    // Walked in a local, as skipSpace is.
    const uint8_t* const text = text_.data();
    const std::size_t start = position_;
    const std::size_t limit = std::min(text_.size(), start + MaxWordBytes);
    std::size_t position = start;
    while (position < limit && !isBlank(text[position])) {
      ++position;
    }
    position_ = position;
    return std::string_view(reinterpret_cast<const char*>(text) + start, position - start);
  }

  // A decimal integer with an optional sign, as "%d" reads it; nothing at the end of the text
  // or when the next characters are not a number (a lone sign is taken all the same). Values
  // beyond 32 bits stop at the end of the range their sign points to.
  std::optional<int32_t> readInt() {
    std::size_t taken = 0;
    int32_t value = 0;
    const bool made = skipSpace() && scanInteger(rest(), taken, value);
    position_ += taken;
    return made ? std::optional<int32_t>(value) : std::nullopt;
  }

  // A number as "%f" reads it (see scanFloat); nothing when absent.
  std::optional<float> readFloat() {
    if (!skipSpace()) {
      return std::nullopt;
    }
    // A lone digit, the commonest number of the game's files, is its own value.
    if (position_ + 1 < text_.size() && number_scan::isDigit(static_cast<char>(text_[position_])) &&
        isBlank(text_[position_ + 1])) {
      return static_cast<float>(text_[position_++] - '0');
    }
    std::size_t taken = 0;
    float value = 0.0f;
    const bool made = scanFloat(rest(), taken, value);
    position_ += taken;
    return made ? std::optional<float>(value) : std::nullopt;
  }

  // Reads one number into each value in order, as "%f %f %f" does; false at the first number
  // that is missing, with the values before it already stored.
  bool readFloats(std::span<float> values);

  // Reads the next double-quoted UTF-8 string: skips to the opening quote, then copies up to
  // the closing quote (a quote inside a multi-byte character does not end it) or the end of the
  // text; a byte of 255, which UTF-8 never holds, counts as the end of the text and is taken.
  // Text beyond MaxQuotedStringBytes is cut: the byte after the limit is taken and lost and the
  // rest stays unread. Nothing when no opening quote comes before the end.
  std::optional<std::string> readQuotedString();

  // True when reading stopped at the very end of the text on a byte other than a double quote,
  // which after readQuotedString means the string ran off the end without its closing quote.
  bool endsInsideQuotes() const;

  // Takes the next byte, with no white space skipped before it, when it is the one expected;
  // false with nothing taken otherwise.
  bool takeByte(uint8_t expected) {
    if (position_ < text_.size() && text_[position_] == expected) {
      ++position_;
      return true;
    }
    return false;
  }

  // Skips the rest of the current line, its line end included.
  void skipLine();

  // The next word when it stands on the current line: spaces and tabs are skipped, a line end
  // is not; nothing (with nothing taken) when the line or the text ends first.
  std::optional<std::string> readWordInLine();

  // The rest of the current line as it stands, without its line end (LF or CR LF), which is
  // taken with it; empty at the end of the text.
  std::string readRestOfLine();

  // True when only white space remains in the text.
  bool atEnd();

 private:
  // White space as formatted input knows it in the C locale: space, \t, \n, \v, \f and \r,
  // one bit each in a mask indexed by the byte.
  static bool isBlank(uint8_t byte) {
    constexpr uint64_t BlankBits = (uint64_t{1} << ' ') | (uint64_t{1} << '\t') |
                                   (uint64_t{1} << '\n') | (uint64_t{1} << '\v') |
                                   (uint64_t{1} << '\f') | (uint64_t{1} << '\r');
    return byte <= ' ' && ((BlankBits >> byte) & 1u) != 0;
  }

#if defined(__SSE2__)
  // One bit for each of the 16 bytes from there, set for the blank ones (as isBlank).
  static unsigned blankMask(const uint8_t* bytes) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const __m128i spaces = _mm_cmpeq_epi8(block, _mm_set1_epi8(' '));
    // \t to \r are the five bytes from 9: moved to the bottom of the signed range, they are the
    // five below -123.
    const __m128i controls =
        _mm_cmplt_epi8(_mm_add_epi8(block, _mm_set1_epi8(0x77)), _mm_set1_epi8(-123));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(spaces, controls)));
  }
#endif

  // Skips white space; false when the end of the text follows it. The position is walked in a
  // local: the text is bytes, which the compiler must take to overlap the reader's own fields,
  // so a loop that moved the field itself would write it back at every byte.
  bool skipSpace() {
    const uint8_t* const text = text_.data();
    const std::size_t size = text_.size();
    std::size_t position = position_;
    while (position < size && isBlank(text[position])) {
      ++position;
    }
    position_ = position;
    return position < size;
  }

  // The text from the reading position on.
  std::string_view rest() const {
    return {reinterpret_cast<const char*>(text_.data()) + position_, text_.size() - position_};
  }

  std::vector<uint8_t> text_;
  std::size_t position_ = 0;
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
