#include "core/TokenReader.h"

#include <gtest/gtest.h>

#include "support/ProcessObjectsFixture.h"

namespace {

class TokenReaderTest : public ProcessObjectsTest {
 protected:
  void open(std::string_view contents) {
    const auto path = writeTempFile("tokens.txt", contents);
    ASSERT_TRUE(file_.openRead(path.string(), FileLocation::GameFolder, false));
  }
  FileHandle file_;
};

TEST_F(TokenReaderTest, ReadsWordsIntegersAndNumbersLikeFormattedInput) {
  open("MODELCOUNT 3\n  NAME\tgear-8 -12 +7 0.75 -1.5e2 .5 3.\n");
  TokenReader reader(file_);
  EXPECT_EQ(*reader.readWord(), "MODELCOUNT");
  EXPECT_EQ(*reader.readInt(), 3);
  EXPECT_EQ(*reader.readWord(), "NAME");
  EXPECT_EQ(*reader.readWord(), "gear-8");
  EXPECT_EQ(*reader.readInt(), -12);
  EXPECT_EQ(*reader.readInt(), 7);
  EXPECT_FLOAT_EQ(*reader.readFloat(), 0.75f);
  EXPECT_FLOAT_EQ(*reader.readFloat(), -150.0f);
  EXPECT_FLOAT_EQ(*reader.readFloat(), 0.5f);
  EXPECT_FLOAT_EQ(*reader.readFloat(), 3.0f);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_FALSE(reader.readWord());
  EXPECT_FALSE(reader.readInt());
}

TEST_F(TokenReaderTest, NumberThatIsNotThereFailsAndLeavesTheWord) {
  open("abc 12x 99999999999");
  TokenReader reader(file_);
  EXPECT_FALSE(reader.readInt());
  EXPECT_EQ(*reader.readWord(), "abc");
  EXPECT_EQ(*reader.readInt(), 12);
  EXPECT_EQ(*reader.readWord(), "x");
  EXPECT_EQ(*reader.readInt(), 2147483647);
}

TEST_F(TokenReaderTest, ReadsNumbersIntoEachValueAndStopsAtTheFirstMissingOne) {
  open("1 -2.5 3e1 4 x");
  TokenReader reader(file_);
  float three[3] = {};
  ASSERT_TRUE(reader.readFloats(three));
  EXPECT_FLOAT_EQ(three[0], 1.0f);
  EXPECT_FLOAT_EQ(three[1], -2.5f);
  EXPECT_FLOAT_EQ(three[2], 30.0f);
  float two[2] = {7.0f, 7.0f};
  EXPECT_FALSE(reader.readFloats(two));
  EXPECT_FLOAT_EQ(two[0], 4.0f);
  EXPECT_FLOAT_EQ(two[1], 7.0f);
  EXPECT_EQ(*reader.readWord(), "x");
}

TEST_F(TokenReaderTest, ReadsIntegersAndNumbersByTheOutputsTypes) {
  open("3 0.5 -7 2.5 x");
  TokenReader reader(file_);
  int32_t count = 0;
  float speed = 0.0f;
  int32_t tile = 0;
  ASSERT_TRUE(readValues(reader, count, speed, tile));
  EXPECT_EQ(count, 3);
  EXPECT_FLOAT_EQ(speed, 0.5f);
  EXPECT_EQ(tile, -7);
  // An integer stops before a fraction, which the next output reads as a number; the last
  // output meets a word and keeps its value.
  int32_t whole = 0;
  float fraction = 0.0f;
  int32_t untouched = 9;
  EXPECT_FALSE(readValues(reader, whole, fraction, untouched));
  EXPECT_EQ(whole, 2);
  EXPECT_FLOAT_EQ(fraction, 0.5f);
  EXPECT_EQ(untouched, 9);
  EXPECT_EQ(*reader.readWord(), "x");
}

TEST_F(TokenReaderTest, LongWordIsCutAndContinuesAsTheNextWord) {
  open(std::string(300, 'w') + " end");
  TokenReader reader(file_);
  EXPECT_EQ(reader.readWord()->size(), TokenReader::MaxWordBytes);
  EXPECT_EQ(*reader.readWord(), std::string(300 - TokenReader::MaxWordBytes, 'w'));
  EXPECT_EQ(*reader.readWord(), "end");
}

TEST_F(TokenReaderTest, SkipLineDropsTheRestOfTheLine) {
  open("#tarn-puzzle v1.0 comment words\nCAMERA 1");
  TokenReader reader(file_);
  EXPECT_EQ(*reader.readWord(), "#tarn-puzzle");
  reader.skipLine();
  EXPECT_EQ(*reader.readWord(), "CAMERA");
}

// The C library's %d leaves values beyond its range undefined (glibc wraps them, so that
// -2147483649 reads as 2147483647); the reader holds every such value at the nearest end of
// the 32-bit range instead, so a number never changes its sign.
TEST_F(TokenReaderTest, IntegersBeyondThirtyTwoBitsStopAtTheEndOfTheirSign) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"-99999999999999999999", -2147483647 - 1},
      {"99999999999999999999", 2147483647},
      {"+99999999999999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
      {"-2147483649", -2147483647 - 1},
      {"2147483648", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"-0000000000000000000000000000000000000012", -12},
  };
  for (const Case& c : cases) {
    open(std::string(c.text) + " next");
    TokenReader reader(file_);
    const std::optional<int32_t> value = reader.readInt();
    ASSERT_TRUE(value) << c.text;
    EXPECT_EQ(*value, c.value) << c.text;
    EXPECT_EQ(*reader.readWord(), "next") << c.text;
  }
}

}  // namespace
