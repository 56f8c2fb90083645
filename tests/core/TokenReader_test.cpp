#include "core/TokenReader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <random>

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

// What the C library's formatted input makes of a file: whether the number converts, its
// value, and the word that follows it, which shows how many bytes the number took.
template <typename Number>
struct FormattedRead {
  bool read = false;
  Number value{};
  std::string next;
};

template <typename Number>
FormattedRead<Number> readFormatted(const std::filesystem::path& path) {
  FormattedRead<Number> result;
  std::FILE* stream = std::fopen(path.c_str(), "r");
  if (stream == nullptr) {
    ADD_FAILURE() << path;
    return result;
  }
  if constexpr (std::is_same_v<Number, float>) {
    result.read = std::fscanf(stream, "%f", &result.value) == 1;
  } else {
    result.read = std::fscanf(stream, "%d", &result.value) == 1;
  }
  char next[256] = {};
  if (std::fscanf(stream, "%255s", next) == 1) {
    result.next = next;
  }
  std::fclose(stream);
  return result;
}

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

// Every case is read by the C library's "%f" or "%d" and by the reader, alone in its file and
// with a word after it: both must agree on whether a number is there, on its exact bits and on
// where the next word starts (formatted input loses the bytes it took before giving up).
TEST_F(TokenReaderTest, NumbersReadAsFormattedInputReadsThem) {
  const std::string longDigits = "12345678901234567890123456789012345678901234567890";
  const std::string floatCases[] = {
      // Plain decimals, signs and the parts a number may leave out.
      "0.75", "-1.5e2", ".5", "3.", "+7", "-0", "0", "0e0", "-0.0e-5", "00012", "  \n\t 2.5", "1E5",
      "1.e5", "0.1", "16777217", "0.000000059604645", "1e+38",
      // Exponents and points that cannot continue, signs without digits, stray characters.
      "1e", "1ex", "1e+", "1e+x", "1e5.5", "1e5e5", ".e5", ".", "-.", "-.5e-3", "-x", "+", "--1",
      "+-1", "1.5.5", "1,5", "12x", "abc",
      // Words formatted input takes as numbers, and words that only start like them.
      "inf", "-INF", "Infinity", "+iNfInItY", "infinit", "infinitx", "infx", "in", "inx", "i",
      "nan", "-NaN", "nan(1)", "nanx", "na", "nax", "n",
      // Hexadecimal numbers and their broken forms.
      "0x", "0X", "0x1", "0x1p3", "0x1.8p1", "-0X1P-2", "0xg", "0x.8", "0x.", "0x.p1", "0x1p",
      "0x1px", "0x1p+", "0x1p-x", "0xe5", "0xep1", "0xABCDEFp-20", "00x1", "0xp3", "-0x", "+0x1",
      "0x1.fffffep127", "0x1p128", "0x1p-149", "0x1p-150", "0x1.8p-150",
      // Beyond a float, below its smallest step, and long runs of digits.
      "1e-50", "1e-40", "1e-45", "7e-46", "1e39", "-1e39", "3.4028235e38", "3.4028236e38",
      "1e99999999999999999999", "-1e-99999999999999999999", longDigits + ".5",
      "0." + std::string(50, '0') + "1e50", "1" + std::string(60, '0') + "e-30",
      "1" + std::string(400, '0') + "e-420", "0." + std::string(400, '0') + "1e400",
      "340282346638528859811704183484516925440", "-" + longDigits + "e-100",
      // Where the exact conversion of short decimals gives way to the full one.
      "16777216", "16777216.5", "0.1234567891", "0.12345678912", "1234567890123456789",
      "12345678901234567890", "1.5e-3", "123456789e-5", "1e10", "1e11", "1.5e-10", "2e-11",
      "-0.000000000001e12", "0.0e5",
      // Nothing at all.
      "", "   "};
  for (const std::string& text : floatCases) {
    for (const std::string& after : {std::string(), std::string("\nnext")}) {
      const auto path = writeTempFile("number.txt", text + after);
      const FormattedRead<float> expected = readFormatted<float>(path);
      ASSERT_TRUE(file_.openRead(path.string(), FileLocation::GameFolder, false));
      TokenReader reader(file_);
      const std::optional<float> value = reader.readFloat();
      const std::string next = reader.readWord().value_or("");
      EXPECT_EQ(value.has_value(), expected.read) << text << after;
      if (value && expected.read) {
        EXPECT_EQ(std::bit_cast<uint32_t>(*value), std::bit_cast<uint32_t>(expected.value))
            << text << after << ": " << *value << " against " << expected.value;
      }
      EXPECT_EQ(next, expected.next) << text << after;
    }
  }

  // Values beyond 32 bits are left out here: formatted input wraps them (see below).
  const std::string integerCases[] = {
      "3", "-12", "+7", "-x", "+", "-", "--1", "12x", "0x10", "00012", "1.5", "1e5", "-0", " \t 42",
      "2147483647", "abc", "-2147483648", "", "   ",
      // Around the nine digits that are added up without a sign or a limit.
      "12/34", "99999999", "123456789", "123456789x", "999999999/1", "0123456789", "1234567890",
      "2147483646", "000000000042", "-123456789", "+000000001"};
  for (const std::string& text : integerCases) {
    for (const std::string& after : {std::string(), std::string("\nnext")}) {
      const auto path = writeTempFile("number.txt", text + after);
      const FormattedRead<int32_t> expected = readFormatted<int32_t>(path);
      ASSERT_TRUE(file_.openRead(path.string(), FileLocation::GameFolder, false));
      TokenReader reader(file_);
      const std::optional<int32_t> value = reader.readInt();
      const std::string next = reader.readWord().value_or("");
      EXPECT_EQ(value.has_value(), expected.read) << text << after;
      if (value && expected.read) {
        EXPECT_EQ(*value, expected.value) << text << after;
      }
      EXPECT_EQ(next, expected.next) << text << after;
    }
  }
}

// Thousands of numbers of every length and shape in one file, read one after the other by
// formatted input and by the reader: every value must come out with the same bits, which shows
// the quick conversions round as the C library does.
TEST_F(TokenReaderTest, ManyNumbersRoundAsFormattedInputRoundsThem) {
  std::mt19937 random(2604);
  auto digits = [&random](std::size_t count) {
    std::string text;
    for (std::size_t index = 0; index < count; ++index) {
      text.push_back(static_cast<char>('0' + random() % 10));
    }
    return text;
  };
  std::string contents;
  constexpr int Count = 20000;
  for (int index = 0; index < Count; ++index) {
    std::string number = random() % 2 == 0 ? "-" : "";
    number += digits(random() % 12);
    if (random() % 4 != 0) {
      number += '.';
      number += digits(random() % 14);
    }
    if (number.find_first_of("0123456789") == std::string::npos) {
      number += "7";
    }
    if (random() % 5 == 0) {
      number += random() % 2 == 0 ? "e-" : "e";
      number += std::to_string(random() % 50);
    }
    contents += number + (index % 8 == 7 ? "\n" : " ");
  }
  const auto path = writeTempFile("numbers.txt", contents);
  std::FILE* stream = std::fopen(path.c_str(), "r");
  ASSERT_NE(stream, nullptr);
  ASSERT_TRUE(file_.openRead(path.string(), FileLocation::GameFolder, false));
  TokenReader reader(file_);
  int mismatches = 0;
  for (int index = 0; index < Count; ++index) {
    float expected = 0.0f;
    ASSERT_EQ(std::fscanf(stream, "%f", &expected), 1) << index;
    const std::optional<float> value = reader.readFloat();
    ASSERT_TRUE(value) << index;
    if (std::bit_cast<uint32_t>(*value) != std::bit_cast<uint32_t>(expected) && ++mismatches < 5) {
      ADD_FAILURE() << "number " << index << ": " << *value << " against " << expected;
    }
  }
  std::fclose(stream);
  EXPECT_EQ(mismatches, 0);
  EXPECT_TRUE(reader.atEnd());
}

// Words of every length up to past a block of 16 bytes, between runs of every kind of blank,
// with the bytes either side of the blanks' values inside them, split as "%255s" splits them.
TEST_F(TokenReaderTest, ManyWordsSplitAsFormattedInputSplitsThem) {
  std::mt19937 random(1631);
  const std::string blanks = " \t\n\v\f\r";
  const std::string nearBlanks = {'\x08', '\x0E', '\x1F', '!', '\x7F', '\x80', '\xA0', '\xFF'};
  std::string contents;
  constexpr int Count = 4000;
  for (int index = 0; index < Count; ++index) {
    const std::size_t blankCount = random() % 3 == 0 ? random() % 24 : 1 + random() % 2;
    for (std::size_t blank = 0; blank < blankCount; ++blank) {
      contents += blanks[random() % blanks.size()];
    }
    const std::size_t length = 1 + random() % 40;
    for (std::size_t letter = 0; letter < length; ++letter) {
      contents += random() % 6 == 0 ? nearBlanks[random() % nearBlanks.size()]
                                    : static_cast<char>('a' + random() % 26);
    }
  }
  const auto path = writeTempFile("words.txt", contents);
  std::FILE* stream = std::fopen(path.c_str(), "r");
  ASSERT_NE(stream, nullptr);
  ASSERT_TRUE(file_.openRead(path.string(), FileLocation::GameFolder, false));
  TokenReader reader(file_);
  int mismatches = 0;
  for (char expected[256] = {}; std::fscanf(stream, "%255s", expected) == 1;) {
    const std::optional<std::string_view> word = reader.readWordView();
    ASSERT_TRUE(word) << expected;
    if (*word != expected && ++mismatches < 5) {
      ADD_FAILURE() << "\"" << *word << "\" against \"" << expected << "\"";
    }
  }
  std::fclose(stream);
  EXPECT_EQ(mismatches, 0);
  EXPECT_FALSE(reader.readWordView());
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

// A word on the current line is found past spaces and tabs but never past a line end, and the
// rest of a line comes without its LF or CR LF.
TEST_F(TokenReaderTest, WordsInTheLineStopAtItsEndAndTheRestOfALineLosesItsLineEnd) {
  open("Key  \tvalue more words\r\nNext\n\nLast");
  TokenReader reader(file_);
  EXPECT_EQ(*reader.readWord(), "Key");
  EXPECT_EQ(reader.readWordInLine(), std::optional<std::string>("value"));
  EXPECT_EQ(reader.readRestOfLine(), " more words");
  EXPECT_EQ(*reader.readWord(), "Next");
  EXPECT_EQ(reader.readWordInLine(), std::nullopt);
  EXPECT_EQ(reader.readRestOfLine(), "");
  EXPECT_EQ(reader.readRestOfLine(), "");
  EXPECT_EQ(*reader.readWord(), "Last");
  EXPECT_EQ(reader.readWordInLine(), std::nullopt);
  EXPECT_EQ(reader.readRestOfLine(), "");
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

TEST_F(TokenReaderTest, QuotedStringsFollowTheirQuotesAndMultiByteCharacters) {
  struct Case {
    std::string contents;
    std::vector<std::string> expected;
  } cases[] = {
      {"\"\"", {""}},
      {"  junk \"two words\" \"next\"", {"two words", "next"}},
      {"\"line one\nline two\"", {"line one\nline two"}},
      // An accented letter directly before the closing quote still ends the string there.
      {"\"caf\xC3\xA9\" \"b\"", {"caf\xC3\xA9", "b"}},
      // A quote byte inside a multi-byte character is copied, not taken as the end.
      {"\"x\xE2\x22\x80y\"", {"x\xE2\x22\x80y"}},
      {"\"unterminated", {"unterminated"}},
  };
  for (const auto& testCase : cases) {
    open(testCase.contents);
    TokenReader reader(file_);
    for (const auto& expected : testCase.expected) {
      auto text = reader.readQuotedString();
      ASSERT_TRUE(text.has_value()) << testCase.contents;
      EXPECT_EQ(*text, expected);
    }
    EXPECT_EQ(reader.endsInsideQuotes(), testCase.contents == "\"unterminated")
        << testCase.contents;
  }
}

TEST_F(TokenReaderTest, MissingOpeningQuoteAndByte255EndTheText) {
  for (std::string contents : {"no quotes here", "\xFF \"after\""}) {
    open(contents);
    EXPECT_FALSE(TokenReader(file_).readQuotedString().has_value()) << contents;
  }
  open(std::string("\"ab\xFF") + "cd\"");
  TokenReader reader(file_);
  EXPECT_EQ(*reader.readQuotedString(), "ab");
  // The byte of 255 was taken; what follows it is read on.
  EXPECT_EQ(*reader.readWord(), "cd\"");
}

TEST_F(TokenReaderTest, LongQuotedStringKeeps1023BytesAndLosesTheNext) {
  std::string text;
  for (int index = 0; index < 1500; ++index) {
    text.push_back(static_cast<char>('a' + index % 26));
  }
  open("\"" + text + "\"");
  TokenReader reader(file_);
  auto first = reader.readQuotedString();
  ASSERT_TRUE(first);
  EXPECT_EQ(*first, text.substr(0, 1023));
  // The 1024th byte was taken; the text continues at the 1025th.
  EXPECT_TRUE(reader.takeByte(static_cast<uint8_t>(text[1024])));
  EXPECT_FALSE(reader.endsInsideQuotes());
}

TEST_F(TokenReaderTest, ByteOrderMarkIsSkippedOnlyWhenWholeAndAtTheStart) {
  open("\xEF\xBB\xBFword \xEF\xBB\xBF");
  TokenReader marked(file_);
  EXPECT_TRUE(marked.skipByteOrderMark());
  EXPECT_EQ(*marked.readWord(), "word");
  EXPECT_FALSE(marked.skipByteOrderMark());
  EXPECT_EQ(*marked.readWord(), "\xEF\xBB\xBF");
  for (std::string shortFile : {"a", "ab", "\xEF\xBB"}) {
    open(shortFile);
    TokenReader reader(file_);
    EXPECT_FALSE(reader.skipByteOrderMark());
    EXPECT_TRUE(reader.takeByte(static_cast<uint8_t>(shortFile[0]))) << shortFile;
  }
}

// The reader takes the file from where it stands; a closed file and one far larger than any
// text of the game read as empty text, the second with a line saying why.
TEST_F(TokenReaderTest, ReadsFromWhereTheFileStandsAndRefusesHugeFiles) {
  open("skipped kept");
  char skipped[8] = {};
  ASSERT_EQ(file_.read(skipped, 1, 8), 8u);
  TokenReader rest(file_);
  EXPECT_EQ(*rest.readWord(), "kept");
  EXPECT_TRUE(rest.atEnd());

  FileHandle closed;
  TokenReader nothing(closed);
  EXPECT_FALSE(nothing.readWord());
  EXPECT_EQ(loggedText(), "");

  // A sparse file: its size is on record but no byte of it is ever written or read.
  const auto path = writeTempFile("huge.txt", "");
  ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(TokenReader::MaxTextBytes + 1)), 0);
  ASSERT_TRUE(file_.openRead(path.string(), FileLocation::GameFolder, false));
  TokenReader huge(file_);
  EXPECT_TRUE(logged("Error: Text file larger than 67108864 bytes not read\n"));
  EXPECT_TRUE(huge.atEnd());
}

}  // namespace
