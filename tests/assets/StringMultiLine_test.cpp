/*
 * Checks that text is split at line feeds and that joining the lines restores it.
 */
#include "assets/StringMultiLine.h"

#include <gtest/gtest.h>

namespace {

TEST(StringMultiLineTest, SplitsAtEveryLineFeed) {
  // There is one line more than there are line feeds, so "end\n" gives two.
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {""}},
      {"one", {"one"}},
      {"one\ntwo\nthree", {"one", "two", "three"}},
      {"left\n\nright", {"left", "", "right"}},
      {"end\n", {"end", ""}},
  };
  for (const auto& c : cases) {
    const StringMultiLine string(c.text);
    EXPECT_EQ(string.lines(), c.lines);
    EXPECT_EQ(string.joined(), c.text);
  }
}

}  // namespace
