/*
 * Builds JSON text by appending to one string, steered by a stack of flags for the open arrays and
 * objects and one flag for a key awaiting its value. Keys and values go through beforeValue first,
 * which reads those flags to decide on a comma. Callers must pair each begin with its end and
 * follow each key with one value, as the nesting is not checked here.
 */
#include "common/JsonWriter.h"

#include <charconv>
#include <cmath>

std::string jsonQuoted(std::string_view text) {
  static constexpr char HexDigits[] = "0123456789abcdef";
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  for (const char character : text) {
    // char may be signed, and a UTF-8 byte such as 0xC3 would then be negative and count as below
    // 0x20.
    const auto byte = static_cast<unsigned char>(character);
    switch (character) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\b':
        quoted += "\\b";
        break;
      case '\f':
        quoted += "\\f";
        break;
      default:
        if (byte < 0x20) {
          quoted += "\\u00";
          // The byte 0x1b splits into 1 and 11, which gives the digits 1 and b after the two
          // zeros.
          quoted += HexDigits[byte >> 4];
          quoted += HexDigits[byte & 0xF];
        } else {
          quoted += character;
        }
    }
  }
  quoted += '"';
  return quoted;
}

// In {"a": 1, "b": 2} the comma comes from the key call for b; the value after it finds afterKey_
// set, clears it and adds none. With no scope open, as for the outermost value, nothing is
// written.
void JsonWriter::beforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!firstInScope_.empty()) {
    if (!firstInScope_.back()) {
      text_ += ", ";
    }
    firstInScope_.back() = false;
  }
}

JsonWriter& JsonWriter::beginObject() {
  beforeValue();
  text_ += '{';
  // Pushed after beforeValue, which has to mark this object in the enclosing scope and not in its
  // own.
  firstInScope_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::endObject() {
  text_ += '}';
  firstInScope_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::beginArray() {
  beforeValue();
  text_ += '[';
  firstInScope_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::endArray() {
  text_ += ']';
  firstInScope_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
  beforeValue();
  text_ += jsonQuoted(name);
  text_ += ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::string(std::string_view text) {
  beforeValue();
  text_ += jsonQuoted(text);
  return *this;
}

JsonWriter& JsonWriter::number(int64_t value) {
  beforeValue();
  text_ += std::to_string(value);
  return *this;
}

template <typename Floating>
JsonWriter& JsonWriter::shortestNumber(Floating value) {
  // Tested ahead of beforeValue because null() calls that itself: a second call would find
  // afterKey_ already cleared and put a comma between the key and its value.
  if (!std::isfinite(value)) {
    return null();
  }
  beforeValue();
  // The shortest form of a double takes at most 24 characters.
  char digits[32];
  const std::to_chars_result result = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, result.ptr);
  return *this;
}

// Kept apart from the double version so that 0.1f prints as 0.1 and not with the longer digits of
// its value as a double.
JsonWriter& JsonWriter::number(float value) {
  return shortestNumber(value);
}

JsonWriter& JsonWriter::number(double value) {
  return shortestNumber(value);
}

JsonWriter& JsonWriter::boolean(bool value) {
  beforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::null() {
  beforeValue();
  text_ += "null";
  return *this;
}

JsonWriter& JsonWriter::member(std::string_view name, std::string_view text) {
  return key(name).string(text);
}

// Without this overload a string literal would go to the bool one, since that built-in conversion
// beats the one to string_view.
JsonWriter& JsonWriter::member(std::string_view name, const char* text) {
  return key(name).string(text);
}

JsonWriter& JsonWriter::member(std::string_view name, int64_t value) {
  return key(name).number(value);
}

JsonWriter& JsonWriter::member(std::string_view name, int32_t value) {
  // The cast picks the integer overload of number; a bare int32_t would be ambiguous between it
  // and the floating ones.
  return key(name).number(static_cast<int64_t>(value));
}

JsonWriter& JsonWriter::member(std::string_view name, uint32_t value) {
  return key(name).number(static_cast<int64_t>(value));
}

JsonWriter& JsonWriter::member(std::string_view name, float value) {
  return key(name).number(value);
}

JsonWriter& JsonWriter::member(std::string_view name, double value) {
  return key(name).number(value);
}

JsonWriter& JsonWriter::member(std::string_view name, bool value) {
  return key(name).boolean(value);
}
