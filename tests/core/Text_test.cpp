/*
 * Covers the conversions between UTF-8, 16-bit and narrow text, the comparison by bytes and the
 * filling of a %s placeholder. In these cases the string conversions put '?' for what they cannot
 * convert, while decodeUtf8Character hands back the raw byte with a length of 1 and decoded false,
 * so a caller's loop still moves on.
 */
#include "core/Text.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTest, Utf8ToWideDecodesUpToThreeBytesAndReplacesTheRest) {
  EXPECT_EQ(utf8ToWide(""), u"");
  EXPECT_EQ(utf8ToWide("abc"), u"abc");
  // C3 carries the bits 3 and A9 the bits 0x29: 3 * 64 + 0x29 = 0xE9.
  EXPECT_EQ(utf8ToWide("caf\xC3\xA9"), u"caf\u00E9");
  EXPECT_EQ(utf8ToWide("\xE2\x82\xAC"), u"\u20AC");
  // The four bytes give one '?' together, and the 'z' after them is still read.
  EXPECT_EQ(utf8ToWide("a\xF0\x9F\x8E\xB5z"), u"a?z");  // beyond 16 bits
  EXPECT_EQ(utf8ToWide("\xC3"), u"?");                  // lead byte without its follower
  EXPECT_EQ(utf8ToWide(std::string(600, 'x')).size(), MaxConvertedCharacters);
}

TEST(TextTest, DecodesOneUtf8CharacterAtATime) {
  struct Case {
    std::string_view text;
    std::size_t index;
    uint32_t codePoint;
    std::size_t byteCount;
    bool decoded;
  };
  const Case cases[] = {
      {"a", 0, 'a', 1, true},
      {"a\xC3\xA9", 1, 0xE9, 2, true},
      {"\xE2\x82\xAC", 0, 0x20AC, 3, true},
      {"\xF0\x9F\x94\xA7", 0, 0x1F527, 4, true},
      {"\xE2\x82", 0, 0xE2, 1, false},  // the sequence runs past the text
      {"\x80z", 0, 0x80, 1, false},     // a follower byte with no lead
      {"\xFFz", 0, 0xFF, 1, false},
  };
  for (const Case& c : cases) {
    const Utf8Character character = decodeUtf8Character(c.text, c.index);
    EXPECT_EQ(character.codePoint, c.codePoint) << c.text;
    EXPECT_EQ(character.byteCount, c.byteCount) << c.text;
    EXPECT_EQ(character.decoded, c.decoded) << c.text;
  }
}

TEST(TextTest, WideToNarrowReplacesUnitsAbove127) {
  EXPECT_EQ(wideToNarrow(u"expansionPack1.txt"), "expansionPack1.txt");
  EXPECT_EQ(wideToNarrow(u"pack\u00E9.txt"), "pack?.txt");
}

TEST(TextTest, WideToUtf8RoundTripsWhatUtf8ToWideDecodes) {
  for (std::string text : {"", "Audio Startup Error", "caf\xC3\xA9", "\xE2\x82\xAC 5"}) {
    EXPECT_EQ(wideToUtf8(utf8ToWide(text)), text);
  }
  // U+1F3B5 is stored as the units D83C and DFB5, which must be joined before they are written as
  // four bytes. The round trip above cannot cover this, because utf8ToWide gives '?' for such a
  // character.
  EXPECT_EQ(wideToUtf8(u"\U0001F3B5"), "\xF0\x9F\x8E\xB5");  // a surrogate pair
  EXPECT_EQ(wideToUtf8(std::u16string(1, u'\xD800')), "?");  // a lone surrogate
}

TEST(TextTest, CompareBytesOrdersAsUnsignedAndShorterFirst) {
  EXPECT_EQ(compareBytes("expansionPack1.txt", "expansionPack2.txt"), -1);
  EXPECT_EQ(compareBytes("b", "a"), 1);
  EXPECT_EQ(compareBytes("ab", "ab"), 0);
  EXPECT_EQ(compareBytes("ab", "abc"), -1);
  // 0xC3 is 195 as an unsigned byte and sorts after 'z' (122); as a signed char it would be -61
  // and sort before it.
  EXPECT_EQ(compareBytes("\xC3", "z"), 1);
}

TEST(TextTest, PlaceholderIsReplacedAsTextNeverAsAFormat) {
  EXPECT_EQ(replacePlaceholder("data/loc/%s/stringLibrary.txt", "english"),
            "data/loc/english/stringLibrary.txt");
  // The inserted text is not searched again, so its own "%s" stays as it is.
  EXPECT_EQ(replacePlaceholder("data/loc/%s/x.txt", "%n%s"), "data/loc/%n%s/x.txt");
  EXPECT_EQ(replacePlaceholder("plain.txt", "english"), "plain.txt");
}

}  // namespace
