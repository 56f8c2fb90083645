#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Builds one JSON value as text, putting the commas and the colons in place: the tools print
// what they found as one JSON value a line. Strings are escaped (quotes, backslashes and every
// control character); bytes from 0x80 up pass through as they are, so UTF-8 text stays UTF-8.
class JsonWriter {
 public:
  // Opens an object as the next value.
  JsonWriter& beginObject();
  // Closes the innermost open object.
  JsonWriter& endObject();
  // Opens an array as the next value.
  JsonWriter& beginArray();
  // Closes the innermost open array.
  JsonWriter& endArray();
  // The name of the next member of the open object.
  JsonWriter& key(std::string_view name);
  // A string value, escaped.
  JsonWriter& string(std::string_view text);
  // An integer value.
  JsonWriter& number(int64_t value);
  // The shortest text that reads back as the same float; null for a NaN or an infinity, which
  // JSON cannot hold.
  JsonWriter& number(float value);
  // The same for a double.
  JsonWriter& number(double value);
  // true or false.
  JsonWriter& boolean(bool value);
  // A null value.
  JsonWriter& null();
  // A member of the open object in one call.
  JsonWriter& member(std::string_view name, std::string_view text);
  JsonWriter& member(std::string_view name, const char* text);
  JsonWriter& member(std::string_view name, int64_t value);
  JsonWriter& member(std::string_view name, int32_t value);
  JsonWriter& member(std::string_view name, uint32_t value);
  JsonWriter& member(std::string_view name, float value);
  JsonWriter& member(std::string_view name, double value);
  JsonWriter& member(std::string_view name, bool value);

  // The text written so far.
  const std::string& text() const { return text_; }

 private:
  // Writes the comma before a value that follows another in the same array or object.
  void beforeValue();
  // The shortest text that reads back as the same value; null when it is not finite.
  template <typename Floating>
  JsonWriter& shortestNumber(Floating value);

  std::string text_;
  // One entry per open array or object: true until its first value is written.
  std::vector<bool> firstInScope_;
  bool afterKey_ = false;
};

// The text as a quoted JSON string.
std::string jsonQuoted(std::string_view text);
