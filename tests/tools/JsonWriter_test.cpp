/*
 * Pins down the exact text of JSON output by comparing whole strings: one test quotes single
 * strings, the other chains calls into one nested object.
 */
#include "common/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct QuotedCase {
  std::string text;
  std::string quoted;
};

TEST(JsonWriterTest, StringsEscapeQuotesBackslashesAndEveryControlCharacter) {
  const QuotedCase cases[] = {
      {"plain", "\"plain\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\data", "\"C:\\\\data\""},
      {"line\nnext\r\ttab", "\"line\\nnext\\r\\ttab\""},
      {std::string("nul\0bell\a", 9), "\"nul\\u0000bell\\u0007\""},
      {"\x1f\b\f\x7f", "\"\\u001f\\b\\f\x7f\""},
      {"Gr\xc3\xbc\xc3\x9f \xe2\x9c\x93", "\"Gr\xc3\xbc\xc3\x9f \xe2\x9c\x93\""},
  };
  for (const QuotedCase& test : cases) {
    EXPECT_EQ(jsonQuoted(test.text), test.quoted);
  }
}

TEST(JsonWriterTest, NestedValuesGetTheirCommasAndNumbersReadBack) {
  JsonWriter json;
  json.beginObject()
      .member("name", "gear")
      .member("count", int32_t{-3})
      .member("speed", 3.14159265f)
      .member("half", 0.5)
      .member("running", true)
      .key("driver")
      .null()
      .key("list")
      .beginArray()
      .number(int64_t{1})
      .beginObject()
      .endObject()
      .beginArray()
      .endArray()
      .string("x")
      .endArray()
      .member("nan", std::numeric_limits<float>::quiet_NaN())
      .member("infinite", std::numeric_limits<double>::infinity())
      .endObject();
  // The float needs eight digits: 3.141593 would read back as a different float. JSON has no NaN
  // or infinity, so both become null.
  EXPECT_EQ(json.text(),
            "{\"name\": \"gear\", \"count\": -3, \"speed\": 3.1415927, \"half\": 0.5, "
            "\"running\": true, \"driver\": null, \"list\": [1, {}, [], \"x\"], "
            "\"nan\": null, \"infinite\": null}");
}

}  // namespace
