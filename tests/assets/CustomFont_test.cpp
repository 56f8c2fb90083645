/*
 * Loads fonts through CustomFont::set from a TGA image and a text map, then checks what can be
 * measured, laid out and copied from them. A map holds its glyph count, then the left, top, right
 * and bottom edge of each cell. Text is decoded into characters, characters pick cells, and
 * layoutString returns copies whose texels copyPixels then supplies. The result of set speaks for
 * the map: a font whose image is refused still returns true, and hasImage tells the difference.
 */
#include "assets/CustomFont.h"

#include <gtest/gtest.h>

#include "AssetTestFiles.h"
#include "assets/TgaImage.h"

namespace {

class CustomFontTest : public LogPieces<> {
 protected:
  // A font from the committed image and a character map written for the test.
  CustomFont fontWithMap(const std::string& map) {
    CustomFont font;
    // The result of set is dropped, so a test using this helper has to look at the log, the glyph
    // count or a width instead. Each call writes font.txt again, replacing the map of the call
    // before.
    font.set(fixturePath("assets/font.tga"), writeTempFile("font.txt", map).string(), false);
    return font;
  }
};

TEST_F(CustomFontTest, ReadsTheMapAndThe32BitImage) {
  CustomFont font;
  ASSERT_TRUE(font.set(fixturePath("assets/font.tga"), fixturePath("assets/font.txt"), true));
  EXPECT_EQ(newLogText(), "");
  EXPECT_EQ(font.glyphCount(), 128);
  EXPECT_EQ(font.imageWidth(), 32);
  EXPECT_EQ(font.imageHeight(), 16);
  ASSERT_TRUE(font.hasImage());
  EXPECT_TRUE(font.localized());
  // The right edge is exclusive: columns 8 to 15 belong to this cell, which makes it 8 pixels
  // wide.
  const GlyphRectangle a = font.glyphFor('A');
  EXPECT_EQ(a.left, 8);
  EXPECT_EQ(a.right, 16);
}

TEST_F(CustomFontTest, KeepsOnlyTheCopiedPixelsOfEachCell) {
  const std::string image = fixturePath("assets/font.tga");
  // The fixture inked in one colour: the font keeps the alpha alone.
  auto oneColourBytes = readBytes(image);
  // Pixels follow the 18-byte TGA header as blue, green, red and alpha. Only the first three are
  // overwritten, so the glyph shapes survive in the alpha.
  for (std::size_t at = 18; at + 4 <= oneColourBytes.size(); at += 4) {
    oneColourBytes[at] = 12;
    oneColourBytes[at + 1] = 18;
    oneColourBytes[at + 2] = 26;
  }
  const auto oneColour = tempFolder() / "one-colour.tga";
  writeBytes(oneColour, oneColourBytes);
  struct Case {
    const char* what;
    std::string image;
    std::string map;
    // Memory expected for the pixels. The overlapping cells are 32, 31, 31 and 30 wide, and with
    // 12 copied rows each they come to 124 * 12 = 1488 pixels, while the whole image has only 512.
    std::size_t keptBytes;
  } cases[] = {
      // Three distinct cells, each 8 pixels by its 12 copied rows; black and white, so 4 bytes
      // a pixel.
      {"two colours", image, fixturePath("assets/font.txt"), 3u * 8u * 12u * 4u},
      {"one colour", oneColour.string(), fixturePath("assets/font.txt"), 3u * 8u * 12u},
      // Cells overlapping so much that they add up to more than the image: the whole image.
      {"overlapping cells", image,
       writeTempFile("overlap.txt", "4\n0 0 32 16\n0 0 31 16\n1 0 32 16\n0 0 30 16\n").string(),
       32u * 16u * 4u},
  };
  for (const auto& c : cases) {
    CustomFont font;
    ASSERT_TRUE(font.set(c.image, c.map, false)) << c.what;
    EXPECT_EQ(font.keptImageBytes(), c.keptBytes) << c.what;
    const auto original = readTgaImage(c.image);
    ASSERT_TRUE(original) << c.what;
    // The length of 6 is passed because the text starts with a zero byte, which would otherwise
    // end it. The literal is split because A and B are hex digits and would be read as part of the
    // \x03 escape.
    const auto copies = font.layoutString(0, 0,
                                          std::string("\x00\x01\x02\x03"
                                                      "AB",
                                                      6),
                                          1.0f, {256, 64});
    ASSERT_EQ(copies.size(), 6u) << c.what;
    std::vector<uint8_t> texels;
    for (const GlyphCopy& copy : copies) {
      // Texels come out at four bytes a pixel however the font keeps them, so the one-colour case
      // also proves that the colour is put back beside the alpha.
      ASSERT_TRUE(font.copyPixels(copy, texels)) << c.what;
      ASSERT_EQ(texels.size(), static_cast<std::size_t>(copy.width * copy.height * 4)) << c.what;
      for (int32_t row = 0; row < copy.height; ++row) {
        // Offset of the copy's row in the full image, in bytes. For a copy from column 16 and row
        // 3 of the 32-pixel-wide image, row 0 starts at (3 * 32 + 16) * 4 = 448.
        const auto from = original->pixels.begin() +
                          ((copy.sourceTop + row) * original->header.width + copy.sourceLeft) * 4;
        EXPECT_TRUE(std::equal(from, from + copy.width * 4, texels.begin() + row * copy.width * 4))
            << c.what << " glyph " << copy.glyph << " row " << row;
      }
    }
    // A copy this font never made gives nothing.
    GlyphCopy forged = copies.front();
    forged.height += 1;
    EXPECT_FALSE(font.copyPixels(forged, texels)) << c.what;
    // The buffer still held the last good copy, so this shows that a refused copy clears it.
    EXPECT_TRUE(texels.empty()) << c.what;
    forged = copies.front();
    forged.glyph = 1000;
    EXPECT_FALSE(font.copyPixels(forged, texels)) << c.what;
  }
  newLogText();
}

TEST_F(CustomFontTest, MeasuresUtf8TextGlyphByGlyph) {
  CustomFont font;
  ASSERT_TRUE(font.set(fixturePath("assets/font.tga"), fixturePath("assets/font.txt"), false));
  // The cells reached here are all 8 pixels wide, so a width divided by 8 is the number of
  // characters counted. The cut-short case has A and two stray bytes: 3 * 8 = 24.
  struct Case {
    std::string text;
    int32_t width;
  } cases[] = {
      {"AB", 16},
      {"A\nB", 8},              // a line feed ends the text
      {"Z", 8},                 // an empty glyph draws glyph 0
      {"\xC3\xA9", 8},          // U+00E9 lies beyond the 128 glyphs
      {"\xF0\x9F\x94\xA7", 8},  // a four-byte sequence is one character
      {"A\xE2\x82", 24},        // a cut-short sequence counts byte by byte
      {"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(font.stringWidth(c.text), c.width) << c.text;
  }
  // Sequences of two, three and four bytes each become one code point: C3 A9 gives 3 * 64 + 0x29 =
  // 0xE9. The lead byte at the very end has nothing after it and comes back as its own value.
  EXPECT_EQ(CustomFont::decodeText("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x94\xA7\xC3"),
            (std::vector<uint32_t>{'a', 0xE9, 0x20AC, 0x1F527, 0xC3}));
}

TEST_F(CustomFontTest, AnEarlyEndLeavesTheRestEmpty) {
  // The count promises 128 cells but only 100 lines follow. Glyph 0 gets a different cell from the
  // others, so that a fallback to it can be recognised.
  std::string map = "128\n";
  for (int glyph = 0; glyph < 100; ++glyph) {
    map += glyph == 0 ? "0 0 8 16\n" : "8 0 16 16\n";
  }
  CustomFont font = fontWithMap(map);
  EXPECT_EQ(newLogText(), "Warning: Unexpected end of file while reading " +
                              (tempFolder() / "font.txt").string() + "\n");
  EXPECT_EQ(font.glyphFor(99).left, 8);
  // Glyph 100 is the first without a line. It and the glyphs after it answer with glyph 0's cell,
  // from 0 to 8.
  EXPECT_EQ(font.glyphFor(100).left, 0);
  EXPECT_EQ(font.glyphFor(127).right, 8);

  // A count far beyond the file allocates nothing for the glyphs that are not there.
  CustomFont huge = fontWithMap("2147483647\n0 0 8 16\n");
  // The count is reported as the map declares it, although only one cell was read; the three
  // letters below all fall back to that cell, 3 * 8 = 24.
  EXPECT_EQ(huge.glyphCount(), 2147483647);
  EXPECT_EQ(huge.stringWidth("xyz"), 24);
}

TEST_F(CustomFontTest, FitScaleShrinksWideTextToHalfAtMost) {
  // Cells 0 to 64 are empty, which makes the 100-pixel cell number 65, the code of A.
  std::string map = "66\n";
  for (int glyph = 0; glyph < 65; ++glyph) {
    map += "0 0 0 0\n";
  }
  map += "0 0 100 16\n";
  const CustomFont font = fontWithMap(map);
  ASSERT_EQ(font.stringWidth("AAA"), 300);
  // The scale is the room divided by the width, 200 / 300. The next line would give 1/3 and is
  // raised to 0.5, and the last would give 4/3 and is held at 1.
  EXPECT_FLOAT_EQ(font.fitScale("AAA", 200), 2.0f / 3.0f);
  EXPECT_FLOAT_EQ(font.fitScale("AAA", 100), 0.5f);
  EXPECT_FLOAT_EQ(font.fitScale("AAA", 400), 1.0f);
}

TEST_F(CustomFontTest, LayoutCopiesOnlyGlyphsThatFit) {
  // Glyph 0 is 8 by 20 pixels and starts at the image's top; it is the only one in the map.
  std::string map = "1\n0 0 8 20\n";
  const auto tall = writeTempFile("tall.txt", map);
  CustomFont font;
  ASSERT_TRUE(font.set(fixturePath("assets/font.tga"), tall.string(), false));
  // The 16-row image cannot hold that cell: it is never copied.
  EXPECT_EQ(newLogText(), "Warning: 1 glyphs of " + tall.string() +
                              " lie outside the font image and are not drawn\n");
  // The letter x lies beyond the one-glyph map and falls back to glyph 0, so the text does reach
  // the refused cell. The empty result is due to that cell, not to an unknown character.
  EXPECT_TRUE(font.layoutString(0, 0, "x", 1.0f, {64, 64}).empty());

  CustomFont fixture;
  ASSERT_TRUE(fixture.set(fixturePath("assets/font.tga"), fixturePath("assets/font.txt"), false));
  const TextTarget target{20, 32};
  auto copies = fixture.layoutString(-1, 2, "ABA", 1.0f, target);
  // The first glyph starts left of the target: skipped, but the pen still moves past it. The
  // third would end at 23, beyond the target's 20 pixels.
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].x, 7);
  // Copies land 4 pixels below the y that was passed in, 2 + 4, and their rows are read from image
  // row 3 on.
  EXPECT_EQ(copies[0].y, 6);
  EXPECT_EQ(copies[0].width, 8);
  EXPECT_EQ(copies[0].height, 12);
  EXPECT_EQ(copies[0].sourceLeft, 16);
  EXPECT_EQ(copies[0].sourceTop, 3);

  copies = fixture.layoutString(0, 0, "AAA", 0.5f, {64, 64});
  ASSERT_EQ(copies.size(), 3u);
  // The pen moves by the scaled width, 8 * 0.5 = 4 pixels a glyph.
  EXPECT_EQ(copies[1].x, 4);
  EXPECT_EQ(copies[2].x, 8);
  // The glyph would end at 17 + 4 + 12 = 33, one row past the target's 32, and is dropped whole
  // instead of being clipped.
  EXPECT_TRUE(fixture.layoutString(0, 17, "A", 1.0f, {64, 32}).empty());

  // A cell of four rows holds nothing to copy once its spacing rows are left out.
  CustomFont flat = fontWithMap("2\n0 0 8 4\n8 0 16 16\n");
  // The x falls back to the flat glyph 0, which copies nothing yet still moves the pen by its 8
  // pixels, so glyph 1 lands at x = 8.
  copies = flat.layoutString(0, 0, "x\x01", 1.0f, {64, 64});
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(copies[0].x, 8);
  EXPECT_EQ(copies[0].sourceLeft, 8);
}

TEST_F(CustomFontTest, DamagedImagesAndMapsOnlyCopyFromInsideTheImage) {
  const auto image = tempFolder() / "damaged.tga";
  const auto map = tempFolder() / "damaged.txt";
  const auto goodImage = readBytes(fixturePath("assets/font.tga"));
  const auto goodMap = readBytes(fixturePath("assets/font.txt"));
  // Loads one damaged pair and requires each copy to stay inside the image. The result of set is
  // not checked, since damage may rightly make it fail. A failed ASSERT leaves only this lambda,
  // and the loops below carry on with the next pair.
  auto check = [&](const std::vector<uint8_t>& imageBytes, const std::vector<uint8_t>& mapBytes) {
    writeBytes(image, imageBytes);
    writeBytes(map, mapBytes);
    CustomFont font;
    font.set(image.string(), map.string(), false);
    if (!font.hasImage()) {
      return;
    }
    std::vector<uint8_t> texels;
    for (const GlyphCopy& copy : font.layoutString(0, 0, "AB\x01Z", 1.0f, {64, 64})) {
      ASSERT_GE(copy.sourceLeft, 0);
      ASSERT_GE(copy.sourceTop, 0);
      ASSERT_LE(copy.sourceLeft + copy.width, font.imageWidth());
      ASSERT_LE(copy.sourceTop + copy.height, font.imageHeight());
      ASSERT_TRUE(font.copyPixels(copy, texels));
      ASSERT_EQ(texels.size(), static_cast<std::size_t>(copy.width * copy.height * 4));
    }
  };
  // Only the first 40 bytes are damaged: the 18-byte header and a few pixels. The limit of 0 turns
  // the cuts off, and the untouched rest is put back so that the file keeps its length.
  for (const auto& bytes :
       damagedCopies(std::vector<uint8_t>(goodImage.begin(), goodImage.begin() + 40), 0)) {
    auto whole = bytes;
    whole.insert(whole.end(), goodImage.begin() + 40, goodImage.end());
    check(whole, goodMap);
  }
  // The map is also cut short, at each length from 0 up to the default limit, so an empty map is
  // among the cases.
  for (const auto& bytes : damagedCopies(goodMap)) {
    check(goodImage, bytes);
  }
  newLogText();
}

TEST_F(CustomFontTest, BadFilesAreLoggedAndDrawNothing) {
  const std::string map = fixturePath("assets/font.txt");
  const std::string brokenImage = (tempFolder() / "broken.tga").string();
  const auto good = readBytes(fixturePath("assets/font.tga"));
  const std::string randomMap = (tempFolder() / "random.txt").string();
  writeBytes(randomMap, {0x9c, 0x3f, 0xe1, 0x07, 0x55, 0xd2, '\n', 0x81, 0x00, 0x6a});
  const std::string emptyMap = (tempFolder() / "empty.txt").string();
  // This map is not an empty file; it holds the count -2 and nothing else.
  writeBytes(emptyMap, {'-', '2', '\n'});
  struct Case {
    const char* what;
    std::string image;
    std::string mapPath;
    std::vector<uint8_t> imageBytes;
    // What set returns: false where the map cannot be used, true where only the image is refused.
    // In both cases the font ends up without an image.
    bool result;
    std::string messages;
  } cases[] = {
      {"missing map",
       fixturePath("assets/font.tga"),
       "nowhere.txt",
       {},
       false,
       "Error loading font character map nowhere.txt\n"},
      {"not a .txt map",
       fixturePath("assets/font.tga"),
       fixturePath("assets/font.tga"),
       {},
       false,
       "Error: Unrecognized file extension in CustomFont::set\n"},
      {"24-bit image",
       fixturePath("assets/rgb24.tga"),
       map,
       {},
       true,
       "ERROR: Expected 32-bit font texture, found 24: " + fixturePath("assets/rgb24.tga") + ".\n"},
      {"run-length image",
       fixturePath("assets/rle.tga"),
       map,
       {},
       true,
       "Unexpected file parameters for font image " + fixturePath("assets/rle.tga") + ".\n"},
      {"short pixels", brokenImage, map, std::vector<uint8_t>(good.begin(), good.end() - 4), true,
       "Error reading image data for " + brokenImage + ".\n"},
      {"missing image", "nowhere.tga", map, {}, true, "Error opening font image nowhere.tga.\n"},
      {"random bytes for a map",
       fixturePath("assets/font.tga"),
       randomMap,
       {},
       false,
       "Error: Font character map " + randomMap + " does not begin with its glyph count\n"},
      {"a count of none",
       fixturePath("assets/font.tga"),
       emptyMap,
       {},
       false,
       "Error: Font character map " + emptyMap + " holds a glyph count of -2\n"},
  };
  for (const auto& c : cases) {
    // Only the short-pixels case brings bytes, its image lacking the last pixel; the other cases
    // name a file that already exists or is meant to be missing.
    if (!c.imageBytes.empty()) {
      writeBytes(brokenImage, c.imageBytes);
    }
    CustomFont font;
    EXPECT_EQ(font.set(c.image, c.mapPath, false), c.result) << c.what;
    EXPECT_EQ(newLogText(), c.messages) << c.what;
    EXPECT_FALSE(font.hasImage()) << c.what;
  }
  // A count of 0 leaves not even a glyph 0 to fall back to, so text has no width.
  CustomFont empty = fontWithMap("0\n");
  EXPECT_EQ(empty.glyphCount(), 0);
  EXPECT_EQ(empty.stringWidth("AB"), 0);
}

TEST_F(CustomFontTest, GlyphsBeyondAnyImageAreEmptyAndWidthsNeverOverflow) {
  const std::string map = fixturePath("fuzz/font-glyph-past-any-image.txt");
  CustomFont font;
  ASSERT_TRUE(font.set(fixturePath("assets/font.tga"), map, false));
  EXPECT_EQ(newLogText(),
            "Warning: Glyphs in " + map + " lie outside any image and are left empty\n");
  EXPECT_TRUE(font.glyphFor(0).empty());
  EXPECT_TRUE(font.glyphFor(1).empty());
  EXPECT_EQ(font.glyphFor(2).right, 8);
  // Glyph 1 is empty and so is its fallback, glyph 0, so the sum is 0 + 0 + 8 + 8.
  EXPECT_EQ(font.stringWidth(std::string("\x01\x01\x02\x02", 4)), 16);

  // 40000 glyphs of the widest kept width sum past 32 bits.
  CustomFont wide = fontWithMap("1\n0 0 65536 16\n");
  newLogText();
  // 40000 * 65536 is 2621440000, above the 32-bit maximum of 2147483647, so the width stops there
  // instead of wrapping to a negative number.
  EXPECT_EQ(wide.stringWidth(std::string(40000, 'x')), INT32_MAX);
  EXPECT_FLOAT_EQ(wide.fitScale(std::string(40000, 'x'), 100), 0.5f);
}

}  // namespace
