/*
 * Tests the parts of texture loading that need no graphics context: reading a TEXTURE block from
 * asset text, and decoding TGA and DDS files into memory. Inputs are small fixture images, headers
 * built byte by byte, or good files with a few bytes changed or cut off, written to a temporary
 * folder and read back through the normal readers. The results are checked against sizes worked
 * out from the image dimensions and, where messages matter, against the log. Images that do not
 * fit their own file have to be refused or trimmed.
 */
#include "assets/Texture.h"

#include <gtest/gtest.h>

#include <numeric>

#include "AssetTestFiles.h"
#include "assets/DdsTexture.h"
#include "assets/TgaImage.h"
#include "core/Preferences.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class TextureTest : public LogPieces<> {
 protected:
  // Reads one TEXTURE block from the text; the texture read and whether the block was taken.
  bool readBlock(const std::string& text, Texture& texture) {
    // Holds the open file for as long as the block is being read; the texture is filled through
    // the caller's reference.
    OpenTextFile source(writeTempFile("block.txt", text));
    return texture.readBlock(source.reader);
  }
};

TEST_F(TextureTest, BlockSetsPathNameAndFlags) {
  Texture texture;
  // A comment line, properties in free order and the start of another block right after must not
  // disturb the result.
  ASSERT_TRUE(
      readBlock("TEXTURE {\n  # the walnut board\n  TXFILE data/textures/walnut.tga\n"
                "  NAME txWalnut CUBEMAP VOLUME\n}\nTEXTURE {",
                texture));
  EXPECT_EQ(texture.file(), "data/textures/walnut.tga");
  EXPECT_TRUE(texture.isNamed("txWalnut"));
  EXPECT_TRUE(texture.cubeMap());
  EXPECT_TRUE(texture.volume());
  EXPECT_FALSE(texture.localized());
  // Reading a block only records the path and flags; no image is loaded.
  EXPECT_FALSE(texture.hasGlTexture());
  EXPECT_EQ(loggedText(), "");
}

TEST_F(TextureTest, MalformedBlocksAreRejected) {
  // Only the unknown property is logged. A wrong or incomplete block start is refused in silence.
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"TEXTUR {\n}\n", ""},
      {"TEXTURE\n", ""},
      {"MATERIAL {\n}\n", ""},
      {"TEXTURE {\n  TXFILE a.tga\n  SHINY\n}\n", "Unrecognized texture property, SHINY"},
  };
  for (const auto& c : cases) {
    Texture texture;
    EXPECT_FALSE(readBlock(c.text, texture)) << c.text;
    EXPECT_EQ(newLogText(), c.message) << c.text;
  }
}

TEST_F(TextureTest, LocalizedPathTakesTheLanguageAsPlainText) {
  Texture english;
  // No preferences are set yet, so the language falls back to English.
  ASSERT_TRUE(readBlock("TEXTURE { LOCALIZED TXFILE data/loc/%s/title.tga }", english));
  EXPECT_EQ(english.file(), "data/loc/english/title.tga");

  Preferences preferences;
  ASSERT_TRUE(preferences.setLanguage("deutsch"));
  // The language is looked up while a block is read, so this must precede the blocks below; the
  // path read above is already fixed.
  processObjects().preferences = &preferences;
  // A second placeholder or a conversion in the path stays text: it never reaches a format.
  Texture german;
  ASSERT_TRUE(readBlock("TEXTURE { TXFILE data/loc/%s/%d%n%s.tga LOCALIZED }", german));
  EXPECT_EQ(german.file(), "data/loc/deutsch/%d%n%s.tga");

  // Paths longer than 128 characters are kept whole.
  const std::string longName(200, 'x');
  Texture longPath;
  // LOCALIZED works before or after TXFILE: the placeholder is filled in both orders.
  ASSERT_TRUE(readBlock("TEXTURE { LOCALIZED TXFILE data/loc/%s/" + longName + ".tga }", longPath));
  EXPECT_EQ(longPath.file(), "data/loc/deutsch/" + longName + ".tga");
}

TEST_F(TextureTest, TgaFilesFromImageMagickReadWithRedAndBlueSwapped) {
  auto rgb = readTgaImage(fixturePath("assets/rgb24.tga"));
  ASSERT_TRUE(rgb);
  EXPECT_EQ(rgb->header.width, 2);
  EXPECT_EQ(rgb->header.height, 2);
  EXPECT_EQ(rgb->header.bitsPerPixel, 24);
  // The file stores blue, green, red; rows stay in file order (red, green, then blue, white).
  const std::vector<uint8_t> rgbPixels = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255};
  EXPECT_EQ(rgb->pixels, rgbPixels);

  auto rgba = readTgaImage(fixturePath("assets/rgba32.tga"));
  ASSERT_TRUE(rgba);
  EXPECT_EQ(rgba->header.bitsPerPixel, 32);
  // Four pixels of four bytes; this must hold before the element accesses below.
  ASSERT_EQ(rgba->pixels.size(), 16u);
  EXPECT_EQ(std::vector<uint8_t>(rgba->pixels.begin(), rgba->pixels.begin() + 4),
            (std::vector<uint8_t>{255, 0, 0, 255}));
  EXPECT_EQ(rgba->pixels[15], 0);  // the clear white corner keeps its alpha

  // A run-length encoded file is refused rather than read as plain pixels.
  EXPECT_FALSE(readTgaImage(fixturePath("assets/rle.tga")));
}

// Rows of every width up to a few dozen pixels, and one of a few hundred, each pixel's bytes
// counting up from its place: red and blue trade places in every pixel, whatever the number of
// pixels before the last few.
TEST_F(TextureTest, TgaPixelsOfEveryRunLengthSwapRedAndBlue) {
  std::vector<int> widths(40);
  std::iota(widths.begin(), widths.end(), 1);
  // Needs both bytes of the width field: 333 is stored as 77 and 1.
  widths.push_back(333);
  for (const int bits : {24, 32}) {
    for (const int width : widths) {
      const int pixelBytes = bits / 8;
      // The fixed start of the 18-byte header; width, height, bits per pixel and one more byte are
      // appended below.
      std::vector<uint8_t> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
      // Width, then a height of two rows, both stored low byte first.
      for (const int field : {width, 2}) {
        bytes.push_back(static_cast<uint8_t>(field));
        bytes.push_back(static_cast<uint8_t>(field >> 8));
      }
      bytes.push_back(static_cast<uint8_t>(bits));
      bytes.push_back(0);
      const int pixelCount = width * 2;
      for (int at = 0; at < pixelCount * pixelBytes; ++at) {
        // The cast wraps at 256, and as 7 is odd the pattern repeats only after 256 bytes, so a
        // byte taken from a nearby place is noticed.
        bytes.push_back(static_cast<uint8_t>(at * 7));
      }
      const auto path = tempFolder() / "run.tga";
      writeBytes(path, bytes);
      const auto image = readTgaImage(path.string());
      ASSERT_TRUE(image) << bits << " " << width;
      // Rows follow one another without padding, whatever their width.
      ASSERT_EQ(image->pixels.size(), static_cast<std::size_t>(pixelCount * pixelBytes));
      for (int pixel = 0; pixel < pixelCount; ++pixel) {
        const int start = pixel * pixelBytes;
        for (int part = 0; part < pixelBytes; ++part) {
          // Bytes 0 and 2 swap, byte 1 and the alpha byte stay. In 24 bits, pixel 1 starts at byte
          // 3, so its first byte must come from byte 5, which holds 35.
          const int from = part == 0 ? 2 : part == 2 ? 0 : part;
          ASSERT_EQ(image->pixels[static_cast<std::size_t>(start + part)],
                    static_cast<uint8_t>((start + from) * 7))
              << bits << " bits, width " << width << ", pixel " << pixel << ", byte " << part;
        }
      }
    }
  }
}

TEST_F(TextureTest, TgaHeadersThatDoNotMatchTheirFileAreRefused) {
  const auto good = readBytes(fixturePath("assets/rgb24.tga"));
  // Changes only the size fields in a copy of the good file, so the pixel data no longer matches
  // what the header claims.
  auto withHeader = [&](int width, int height, int bits) {
    auto bytes = good;
    bytes[12] = static_cast<uint8_t>(width);
    bytes[13] = static_cast<uint8_t>(width >> 8);
    bytes[14] = static_cast<uint8_t>(height);
    bytes[15] = static_cast<uint8_t>(height >> 8);
    bytes[16] = static_cast<uint8_t>(bits);
    return bytes;
  };
  // The largest size claims 65535 x 65535 x 4 bytes, about 17 thousand million, which does not fit
  // 32 bits, so a wrapped product could look small enough. The extra row claims 18 bytes of pixels
  // where 12 are stored, and the cut header ends before its 18 bytes are complete.
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"largest dimensions", withHeader(65535, 65535, 32)},
      {"one row too many", withHeader(2, 3, 24)},
      {"zero width", withHeader(0, 2, 24)},
      {"16 bits", withHeader(2, 2, 16)},
      {"truncated pixels", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"truncated header", std::vector<uint8_t>(good.begin(), good.begin() + 15)},
      {"empty", {}},
  };
  for (const auto& c : cases) {
    const auto path = tempFolder() / "broken.tga";
    writeBytes(path, c.bytes);
    EXPECT_FALSE(readTgaImage(path.string())) << c.what;
  }
}

TEST_F(TextureTest, DamagedImagesAreReadWithinTheirFiles) {
  const auto tgaPath = tempFolder() / "damaged.tga";
  for (const auto& bytes : damagedCopies(readBytes(fixturePath("assets/rgba32.tga")))) {
    writeBytes(tgaPath, bytes);
    // A damaged copy may be refused; one that is accepted must hold exactly the bytes its header
    // claims, and no more than the file had after its 18 header bytes.
    if (auto image = readTgaImage(tgaPath.string())) {
      ASSERT_EQ(image->pixels.size(), image->header.pixelBytes());
      ASSERT_LE(image->pixels.size() + 18, bytes.size());
    }
  }
  const auto ddsPath = tempFolder() / "damaged.dds";
  for (const auto& bytes : damagedCopies(readBytes(fixturePath("assets/dxt5-mipmaps.dds")), 160)) {
    writeBytes(ddsPath, bytes);
    if (auto dds = loadDDSTextureFile(ddsPath.string())) {
      // The levels that will be uploaded lie inside the data read.
      uint64_t levels = 0;
      for (int32_t level = 0; level < dds->completeLevels; ++level) {
        // Sides are halved by shifting and held at 1, as narrow images reach zero on one side
        // first.
        levels += ddsLevelBytes(std::max(dds->width >> level, 1), std::max(dds->height >> level, 1),
                                dds->blockBytes);
      }
      ASSERT_LE(levels, dds->data.size());
      // The image data starts 128 bytes into the file: a 4-byte mark and the header after it.
      ASSERT_LE(dds->data.size() + 128, bytes.size());
    }
  }
  // Discards the log of the damaged copies, whose messages are not compared.
  newLogText();
}

TEST_F(TextureTest, DdsFilesFromImageMagickRead) {
  struct Case {
    const char* file;
    DxtCompression compression;
    int32_t blockBytes;
    int32_t mipmaps;
    // Whole blocks over all levels: DXT5 with mipmaps has 64 + 16 + 16 + 16 = 112 bytes, because
    // levels below 4 x 4 still fill one block.
    std::size_t dataBytes;
  } cases[] = {
      {"assets/dxt1.dds", DxtCompression::Dxt1, 8, 1, 32},
      // Four DXT1 levels need 32 + 8 + 8 + 8 bytes: more than the file's linear-size estimate.
      {"assets/dxt1-mipmaps.dds", DxtCompression::Dxt1, 8, 4, 56},
      {"assets/dxt5.dds", DxtCompression::Dxt5, 16, 1, 64},
      {"assets/dxt5-mipmaps.dds", DxtCompression::Dxt5, 16, 4, 112},
  };
  for (const auto& c : cases) {
    auto dds = loadDDSTextureFile(fixturePath(c.file));
    ASSERT_TRUE(dds) << c.file;
    EXPECT_EQ(dds->width, 8);
    EXPECT_EQ(dds->height, 8);
    EXPECT_EQ(dds->compression, c.compression) << c.file;
    EXPECT_EQ(dds->blockBytes, c.blockBytes);
    EXPECT_EQ(dds->mipmapCount, c.mipmaps) << c.file;
    // The file holds as many levels as its header promises, so both counts agree.
    EXPECT_EQ(dds->completeLevels, c.mipmaps) << c.file;
    EXPECT_EQ(dds->data.size(), c.dataBytes) << c.file;
    EXPECT_FALSE(dds->cubeMap);
  }
  EXPECT_EQ(loggedText(), "");
}

// The header gives the height before the width; a square image could not tell them apart.
TEST_F(TextureTest, WideDdsKeepsItsWidthAndHeightApart) {
  auto dds = loadDDSTextureFile(fixturePath("assets/dxt1-wide.dds"));
  ASSERT_TRUE(dds);
  EXPECT_EQ(dds->width, 16);
  EXPECT_EQ(dds->height, 4);
  EXPECT_EQ(dds->mipmapCount, 5);
  EXPECT_EQ(dds->completeLevels, 5);
  // The five levels take 32 + 16 + 8 + 8 + 8 bytes.
  EXPECT_EQ(dds->data.size(), 72u);
  EXPECT_EQ(loggedText(), "");
}

TEST_F(TextureTest, LevelSizesCountWholeBlocks) {
  EXPECT_EQ(ddsLevelBytes(2, 2, 8), 8u);
  // Five pixels across need two blocks and three down need one: 2 x 1 x 16 = 32.
  EXPECT_EQ(ddsLevelBytes(5, 3, 16), 32u);
  // Sides of zero still count as one block.
  EXPECT_EQ(ddsLevelBytes(0, 0, 8), 8u);
  EXPECT_EQ(ddsLevelBytes(8, 8, 16), 64u);
}

TEST_F(TextureTest, BrokenDdsFilesAreRefusedOrTrimmed) {
  const auto good = readBytes(fixturePath("assets/dxt1-mipmaps.dds"));
  // Offsets count from the end of the 4-byte mark at the start of the file, and the value is
  // written low byte first into a copy.
  auto patched = [&](std::size_t offset, uint32_t value) {
    auto bytes = good;
    for (int shift = 0; shift < 4; ++shift) {
      bytes[4 + offset + static_cast<std::size_t>(shift)] =
          static_cast<uint8_t>(value >> (8 * shift));
    }
    return bytes;
  };
  const std::string path = (tempFolder() / "broken.dds").string();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool loads;
    // Compared only for files that load. Levels are counted by what fits in the data: with one
    // byte missing from 56, the fourth level is incomplete and three remain. A linear size of zero
    // or a huge one changes nothing, since sizes come from the dimensions, and a mip count too
    // large for a signed number is reported as the largest one.
    int32_t levels;
    std::string messages;
  } cases[] = {
      {"not a dds", std::vector<uint8_t>(good.begin() + 1, good.end()), false, 0,
       "The file \"" + path + "\" doesn't appear to be a valid .dds file!\n"},
      {"header cut short", std::vector<uint8_t>(good.begin(), good.begin() + 60), false, 0,
       "The file \"" + path + "\" doesn't appear to be a valid .dds file!\n"},
      {"other compression", patched(80, 0x31545844u /* "DXT1" */ + 0x01000000u), false, 0,
       "The file \"" + path + "\" doesn't appear to be compressed\nusing DXT1, DXT3, or DXT5!\n"},
      {"volume",
       [&] {
         // The volume case sets the flag here and a depth of 4 on the next line.
         auto bytes = patched(108, 0x200000u);
         bytes[4 + 20] = 4;
         return bytes;
       }(),
       false, 0, "Warning: Attempting to load 3D texture with wrong function.\n"},
      {"zero linear size", patched(16, 0), true, 4,
       "dwLinearSize is 0 for texture " + path + "!\n"},
      {"huge linear size", patched(16, 0xFFFFFFFFu), true, 4, ""},
      {"huge mip count", patched(24, 0xFFFFFFFFu), true, 4,
       "Warning: " + path + " holds 4 of its 2147483647 mipmap levels.\n"},
      {"last level cut off", std::vector<uint8_t>(good.begin(), good.end() - 1), true, 3,
       "Warning: " + path + " holds 3 of its 4 mipmap levels.\n"},
      {"huge dimensions", patched(12, 0x7FFFFFFFu), false, 0,
       "The file \"" + path + "\" is too short for its image data!\n"},
      {"no data", std::vector<uint8_t>(good.begin(), good.begin() + 128), false, 0,
       "The file \"" + path + "\" is too short for its image data!\n"},
  };
  // A cube map keeps its first face's levels; the other faces are never used.
  writeBytes(path, patched(108, 0x200u));
  auto cube = loadDDSTextureFile(path);
  ASSERT_TRUE(cube);
  EXPECT_TRUE(cube->cubeMap);
  EXPECT_EQ(cube->completeLevels, 4);
  // Empties the log before the cases below, which reuse the same path and compare their messages
  // exactly.
  EXPECT_EQ(newLogText(), "");

  for (const auto& c : cases) {
    writeBytes(path, c.bytes);
    auto dds = loadDDSTextureFile(path);
    EXPECT_EQ(dds != nullptr, c.loads) << c.what;
    if (dds) {
      EXPECT_EQ(dds->completeLevels, c.levels) << c.what;
      // Even an exaggerated header may not yield more data than the file has after its first 128
      // bytes.
      EXPECT_LE(dds->data.size(), c.bytes.size() - 128) << c.what;
    }
    EXPECT_EQ(newLogText(), c.messages) << c.what;
  }
}

}  // namespace
