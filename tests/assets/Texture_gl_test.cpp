/*
 * Checks how image files become GL textures: which files are refused or skipped, which format,
 * size and filters an upload gets, and how a whole library of textures is loaded and released. A
 * test sets a file on a texture, calls load(), then queries GL about whatever is bound to
 * GL_TEXTURE_2D, so these checks rely on load() leaving its texture bound. The log is compared
 * too, piece by piece: each newLogText() call takes what was written since the one before. Tests
 * of compressed files are skipped where the driver lacks S3TC.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AssetTestFiles.h"
#include "assets/AssetLibrary.h"
#include "assets/Texture.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "support/GlContext.h"

namespace {

class TextureGlTest : public LogPieces<GlContextTest> {
 protected:
  // Reads from the bound texture, not from a given Texture object. The zero start value stays in
  // place if GL rejects the query, so a failed call shows up as a mismatch.
  static GLint parameter(GLenum name) {
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
  }
  static GLint levelParameter(GLint level, GLenum name) {
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &value);
    return value;
  }
};

// Loading paths that never reach GL: they need no context, so this fixture makes none.
class TextureLoadTest : public LogPieces<> {};

TEST_F(TextureLoadTest, LoadFailsAndSkipsWithoutTouchingGl) {
  // The normal and bump files give true without a message or a GL texture, so a true result alone
  // does not mean there is something to bind. The upper-case TGA extension counts as unsupported,
  // because the match is case-sensitive.
  struct Case {
    std::optional<std::string> path;
    bool result;
    std::string messages;
  } cases[] = {
      {std::nullopt, false, ""},
      {"data/textures/brass-normal.dds", true, ""},
      {"data/textures/brass-bump.bmp", true, ""},
      {"data/textures/brass.TGA", false,
       "Warning: Unsupported texture format for data/textures/brass.TGA\n"
       "Error loading texture data/textures/brass.TGA\n"},
      {fixturePath("assets/rle.tga"), false,
       "Error loading targa file " + fixturePath("assets/rle.tga") + "\n."},
      {"missing.tga", false, "Error loading targa file missing.tga\n."},
      {"missing.dds", false,
       "loadDDSTextureFile couldn't find, or failed to load \"missing.dds\"\n"
       "Error loading texture missing.dds\n"},
  };
  for (const auto& c : cases) {
    Texture texture;
    // Without a path no file is set at all, and load() then fails without logging.
    if (c.path) {
      texture.setFile(*c.path);
    }
    EXPECT_EQ(texture.load(), c.result) << c.path.value_or("(none)");
    EXPECT_FALSE(texture.hasGlTexture());
    EXPECT_EQ(newLogText(), c.messages) << c.path.value_or("(none)");
  }
}

TEST_F(TextureGlTest, TgaFilesUploadAsRgbAndRgba) {
  struct Case {
    const char* file;
    GLint format;
    GLenum readFormat;
    std::vector<uint8_t> firstPixel;
  } cases[] = {
      {"assets/rgb24.tga", GL_RGB, GL_RGB, {255, 0, 0}},
      {"assets/rgba32.tga", GL_RGBA, GL_RGBA, {255, 0, 0, 255}},
  };
  for (const auto& c : cases) {
    Texture texture;
    texture.setFile(fixturePath(c.file));
    ASSERT_TRUE(texture.load()) << c.file;
    EXPECT_EQ(newLogText(), "Successfully loaded texture " + fixturePath(c.file) + "\n");
    ASSERT_TRUE(texture.hasGlTexture());
    EXPECT_EQ(texture.width(), 2);
    EXPECT_EQ(texture.height(), 2);
    EXPECT_EQ(levelParameter(0, GL_TEXTURE_INTERNAL_FORMAT), c.format) << c.file;
    // GL's default minification filter expects mipmaps, and a texture with a single level would be
    // incomplete under it, so a plain linear filter has to be set.
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
    EXPECT_EQ(parameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
    // Room for 2 x 2 pixels of four bytes, the larger of the two formats. Pack alignment 1 keeps
    // RGB rows at 6 bytes instead of padding them to 8.
    std::vector<uint8_t> pixels(16, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, c.readFormat, GL_UNSIGNED_BYTE, pixels.data());
    // Cuts the buffer to the first pixel, three or four bytes, so it can be compared as a whole.
    pixels.resize(c.firstPixel.size());
    EXPECT_EQ(pixels, c.firstPixel) << c.file;
    EXPECT_TRUE(noGlError());

    // The name is saved first so that GL can still be asked about it once the texture has been
    // released.
    const uint32_t first = texture.glName();
    texture.release();
    EXPECT_FALSE(texture.hasGlTexture());
    EXPECT_EQ(glIsTexture(first), GL_FALSE);
    // Release keeps the file path, so the same object can load again.
    ASSERT_TRUE(texture.load());
    // Discards the message of the reload, which would otherwise turn up in the next case's log
    // check.
    newLogText();
  }
}

TEST_F(TextureGlTest, DdsLevelsUploadDownToTheCountGiven) {
  if (!GLEW_EXT_texture_compression_s3tc) {
    GTEST_SKIP() << "no S3TC support";
  }
  // S3TC stores blocks of 4 x 4 pixels, 8 bytes each in DXT1 and 16 in DXT5. An 8 x 8 level has
  // four blocks, hence 32 and 64 bytes.
  struct Case {
    const char* file;
    GLint minFilter;
    GLint lastLevel;
    GLint firstLevelBytes;
  } cases[] = {
      {"assets/dxt1.dds", GL_LINEAR, 0, 32},
      {"assets/dxt1-mipmaps.dds", GL_LINEAR_MIPMAP_LINEAR, 3, 32},
      {"assets/dxt5.dds", GL_LINEAR, 0, 64},
      {"assets/dxt5-mipmaps.dds", GL_LINEAR_MIPMAP_LINEAR, 3, 64},
  };
  for (const auto& c : cases) {
    Texture texture;
    texture.setFile(fixturePath(c.file));
    ASSERT_TRUE(texture.load()) << c.file;
    EXPECT_EQ(newLogText(), "Successfully loaded texture " + fixturePath(c.file) + "\n");
    EXPECT_EQ(texture.width(), 8);
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), c.minFilter) << c.file;
    EXPECT_EQ(levelParameter(0, GL_TEXTURE_COMPRESSED_IMAGE_SIZE), c.firstLevelBytes) << c.file;
    // Level 3 of an 8 pixel side is 8 >> 3 = 1 pixel wide, the end of the chain.
    EXPECT_EQ(levelParameter(c.lastLevel, GL_TEXTURE_WIDTH), 8 >> c.lastLevel) << c.file;
    EXPECT_TRUE(noGlError()) << c.file;
  }
}

TEST_F(TextureGlTest, EnableFiltersChoosesTrilinearOrBilinearMinification) {
  if (!GLEW_EXT_texture_compression_s3tc) {
    GTEST_SKIP() << "no S3TC support";
  }
  struct Case {
    std::optional<bool> filters;  // no preferences at all when absent
    const char* file;
    GLint minFilter;
  } cases[] = {
      {true, "assets/dxt1-mipmaps.dds", GL_LINEAR_MIPMAP_LINEAR},
      {false, "assets/dxt1-mipmaps.dds", GL_LINEAR_MIPMAP_NEAREST},
      {std::nullopt, "assets/dxt5-mipmaps.dds", GL_LINEAR_MIPMAP_LINEAR},
      {false, "assets/dxt5.dds", GL_LINEAR},
      {false, "assets/rgb24.tga", GL_LINEAR},
  };
  for (const auto& c : cases) {
    Preferences preferences;
    if (c.filters) {
      preferences.filters = *c.filters;
      // Has to be in place before load(), which picks the filter.
      processObjects().preferences = &preferences;
    }
    Texture texture;
    texture.setFile(fixturePath(c.file));
    ASSERT_TRUE(texture.load()) << c.file;
    newLogText();
    EXPECT_EQ(parameter(GL_TEXTURE_MIN_FILTER), c.minFilter)
        << c.file << " filters " << c.filters.value_or(true);
    EXPECT_EQ(parameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR) << c.file;
    EXPECT_TRUE(noGlError()) << c.file;
    // The preferences live only for this pass of the loop, so the shared pointer must not outlast
    // them; the case without preferences also needs it to be null.
    processObjects().preferences = nullptr;
  }
}

TEST_F(TextureGlTest, WideDdsLevelsHalveEachSideDownToOne) {
  if (!GLEW_EXT_texture_compression_s3tc) {
    GTEST_SKIP() << "no S3TC support";
  }
  Texture texture;
  texture.setFile(fixturePath("assets/dxt1-wide.dds"));
  ASSERT_TRUE(texture.load());
  EXPECT_EQ(newLogText(),
            "Successfully loaded texture " + fixturePath("assets/dxt1-wide.dds") + "\n");
  EXPECT_EQ(texture.width(), 16);
  EXPECT_EQ(texture.height(), 4);
  // The height reaches 1 first and stays there while the width goes on halving. Sizes round up to
  // whole blocks of 8 bytes: 8 x 2 pixels take two blocks, and 2 x 1 or 1 x 1 still take one.
  struct Level {
    GLint width;
    GLint height;
    GLint bytes;
  } levels[] = {{16, 4, 32}, {8, 2, 16}, {4, 1, 8}, {2, 1, 8}, {1, 1, 8}};
  for (GLint level = 0; level < 5; ++level) {
    const Level& expected = levels[level];
    EXPECT_EQ(levelParameter(level, GL_TEXTURE_WIDTH), expected.width) << level;
    EXPECT_EQ(levelParameter(level, GL_TEXTURE_HEIGHT), expected.height) << level;
    EXPECT_EQ(levelParameter(level, GL_TEXTURE_COMPRESSED_IMAGE_SIZE), expected.bytes) << level;
  }
  // This is the index of the last level, not the count: five levels end at 4.
  EXPECT_EQ(parameter(GL_TEXTURE_MAX_LEVEL), 4);
  EXPECT_TRUE(noGlError());
}

TEST_F(TextureGlTest, TheLibraryLoadsEveryTextureItCan) {
  // The entry that cannot be loaded sits in the middle, so the third texture shows that loading
  // carries on past a failure.
  const auto file = writeTempFile("assetLibrary.txt",
                                  "MODELCOUNT 0\nTEXTURECOUNT 3\n"
                                  "TEXTURE { NAME txA TXFILE " +
                                      fixturePath("assets/rgb24.tga") +
                                      " }\n"
                                      "TEXTURE { NAME txB TXFILE missing.tga }\n"
                                      "TEXTURE { NAME txC TXFILE " +
                                      fixturePath("assets/rgba32.tga") +
                                      " }\n"
                                      "MATERIALCOUNT 0\n");
  AssetLibrary library;
  ASSERT_TRUE(library.load(file.string()));
  // The result is true although txB fails, so a missing texture does not stop the library and has
  // to be found through hasGlTexture().
  EXPECT_TRUE(library.initGL());
  EXPECT_TRUE(library.textures()[0].hasGlTexture());
  EXPECT_FALSE(library.textures()[1].hasGlTexture());
  EXPECT_TRUE(library.textures()[2].hasGlTexture());
  // Messages come in the order of the list. The targa error ends with a full stop after its line
  // break, so the next message continues on that line.
  EXPECT_EQ(newLogText(),
            "Successfully loaded texture " + fixturePath("assets/rgb24.tga") +
                "\nError loading targa file missing.tga\n.Successfully loaded texture " +
                fixturePath("assets/rgba32.tga") + "\n");
  library.releaseGL();
  EXPECT_FALSE(library.textures()[0].hasGlTexture());
  EXPECT_FALSE(library.textures()[2].hasGlTexture());
  EXPECT_TRUE(noGlError());
}

}  // namespace
