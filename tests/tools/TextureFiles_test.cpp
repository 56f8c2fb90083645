#include "content/TextureFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/TgaImage.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class TextureFilesTest : public ProcessObjectsTest {};

// What the one TGA writer writes, the game's reader reads back pixel for pixel with the
// picture's top row first, with and without alpha, and as wide and tall as asked beyond 255.
TEST_F(TextureFilesTest, TheGameReadsBackTheTgaPixelsTopRowFirst) {
  struct Case {
    int width;
    int height;
    int bitsPerPixel;
  };
  const Case cases[] = {{3, 2, 24}, {3, 2, 32}, {300, 1, 24}, {1, 260, 32}};
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.width) + " x " + std::to_string(test.height) + " at " +
                 std::to_string(test.bitsPerPixel));
    std::vector<uint8_t> rgba;
    for (int pixel = 0; pixel < test.width * test.height; ++pixel) {
      rgba.insert(rgba.end(), {static_cast<uint8_t>(pixel), static_cast<uint8_t>(pixel * 7),
                               static_cast<uint8_t>(255 - pixel), static_cast<uint8_t>(pixel * 3)});
    }
    const std::vector<uint8_t> bytes = encodeTga(test.width, test.height, rgba, test.bitsPerPixel);
    const auto path = writeTempFile(
        "picture.tga", std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    const auto image = readTgaImage(path.string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->header.width, test.width);
    EXPECT_EQ(image->header.height, test.height);
    EXPECT_EQ(image->header.bitsPerPixel, test.bitsPerPixel);
    std::vector<uint8_t> expected;
    for (std::size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
      const std::size_t channels = test.bitsPerPixel == 32 ? 4 : 3;
      expected.insert(expected.end(), rgba.begin() + static_cast<std::ptrdiff_t>(pixel),
                      rgba.begin() + static_cast<std::ptrdiff_t>(pixel + channels));
    }
    EXPECT_EQ(image->pixels, expected);
    // The descriptor says the rows run from the top, and the alpha bits, for other programs.
    EXPECT_EQ(bytes[17], test.bitsPerPixel == 32 ? 0x28 : 0x20);
  }
}

}  // namespace
