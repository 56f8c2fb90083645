/*
 * Checks how a section's header, a keyword with a count after it, is read from a text file, and
 * how much room is then reserved for that count. The header tests read one more word through the
 * same reader, which shows how much of the text was taken. The reservation tests look only at the
 * capacity of an empty vector.
 */
#include "core/SectionCount.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class SectionCountTest : public ProcessObjectsTest {};

TEST_F(SectionCountTest, KeywordAndCountAreReadTogether) {
  struct Case {
    const char* text;
    std::optional<int32_t> count;
    const char* nextWord;  // what the reader stands on afterwards
  };
  const Case cases[] = {
      {"MODELCOUNT 3 MODEL", 3, "MODEL"},
      {"  MODELCOUNT\n-2 MODEL", -2, "MODEL"},          // negative counts are the caller's to judge
      {"TEXTURECOUNT 3 MODEL", std::nullopt, "MODEL"},  // a wrong keyword still takes its count
      {"MODELCOUNT MODEL", std::nullopt, "MODEL"},      // a word where the count belongs
      {"MODELCOUNT", std::nullopt, nullptr},
      {"", std::nullopt, nullptr},
  };
  for (const Case& c : cases) {
    OpenTextFile file(writeTempFile("section.txt", c.text));
    EXPECT_EQ(readSectionCount(file.reader, "MODELCOUNT"), c.count) << c.text;
    const std::optional<std::string> next = file.reader.readWord();
    if (c.nextWord == nullptr) {
      EXPECT_FALSE(next.has_value()) << c.text;
    } else {
      // For "MODELCOUNT MODEL" this word is still "MODEL": a count that fails to read must not
      // take the word standing in its place.
      EXPECT_EQ(next, c.nextWord) << c.text;
    }
  }
}

TEST(SectionCountReserveTest, ReservesTheCountUpToTheLimit) {
  const std::pair<int32_t, std::size_t> cases[] = {{10, 10},
                                                   {0, 0},
                                                   {-5, 0},
                                                   {MaxReservedBlocks, MaxReservedBlocks},
                                                   {INT_MAX, MaxReservedBlocks}};
  for (const auto& [count, atLeast] : cases) {
    std::vector<int> elements;
    reserveForSection(elements, count);
    EXPECT_GE(elements.capacity(), atLeast) << count;
    // For INT_MAX both bounds meet, so the capacity must be exactly MaxReservedBlocks. For 10 it
    // may be larger than asked, as reserve allows.
    EXPECT_LE(elements.capacity(), static_cast<std::size_t>(MaxReservedBlocks)) << count;
  }
}

}  // namespace
