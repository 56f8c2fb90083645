#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "OffscreenFrame.h"
#include "app/Screenshot.h"
#include "support/GlContext.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// 7 May 2024, 09:05:03: the moment the names below are made for.
std::tm morningOfMaySeventh() {
  std::tm time{};
  time.tm_year = 2024 - 1900;
  time.tm_mon = 4;
  time.tm_mday = 7;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 3;
  return time;
}

// The pixels of an 8-bit RGB PNG, rows from the top; empty when it is not one.
RgbImage readPng(const std::filesystem::path& path) {
  RgbImage image;
  // libpng's simplified reader needs the struct zeroed and its version set before the first call.
  png_image reader{};
  reader.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&reader, path.c_str()) == 0) {
    return image;
  }
  // PNG_IMAGE_SIZE works from the format, so this comes before the buffer is sized: 80 x 60 at 3
  // bytes a pixel is 14400 bytes.
  reader.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(reader));
  if (png_image_finish_read(&reader, nullptr, pixels.data(), 0, nullptr) == 0) {
    return image;
  }
  image.width = static_cast<int32_t>(reader.width);
  image.height = static_cast<int32_t>(reader.height);
  image.pixels = std::move(pixels);
  return image;
}

// Rows are packed, so pixel (40, 59) of an 80-wide image starts at (59 x 80 + 40) x 3 = 14280.
// Nothing checks the range: assert the image's size first.
std::array<int, 3> pixelAt(const RgbImage& image, int32_t x, int32_t y) {
  const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                   static_cast<std::size_t>(x)) *
                  3;
  return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2]};
}

TEST_F(GlContextTest, TheScreenshotKeyWritesTheFrameAsAPngNamedByTheTime) {
  OffscreenFrame frame(80, 60);
  if (!frame.ready()) {
    GTEST_SKIP() << "no framebuffer objects";
  }
  // Blue over the top half, red below it.
  glViewport(0, 0, 80, 60);
  // glClear ignores the viewport but obeys the scissor box. GL counts y from the bottom, so the
  // box at y = 0 is the lower half.
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 80, 30);
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glScissor(0, 30, 80, 30);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);

  const auto first = takeScreenshot({0, 0, 80, 60});
  ASSERT_TRUE(first.has_value()) << loggedText();
  EXPECT_EQ(first->parent_path(), tempFolder() / "pictures" / "Tarn Vee");
  EXPECT_TRUE(first->filename().string().starts_with("tarnvee-"));
  EXPECT_TRUE(logged("Screenshot saved to " + first->string() + "\n"));
  const RgbImage image = readPng(*first);
  ASSERT_EQ(image.width, 80);
  ASSERT_EQ(image.height, 60);
  // GL's highest row must become PNG row 0; without the flip these two colours would change
  // places.
  EXPECT_EQ(pixelAt(image, 40, 0), (std::array<int, 3>{0, 0, 255})) << "the top row first";
  EXPECT_EQ(pixelAt(image, 40, 59), (std::array<int, 3>{255, 0, 0}));

  // A second shot in the same second does not replace the first.
  const auto second = takeScreenshot({0, 0, 80, 60});
  ASSERT_TRUE(second.has_value());
  EXPECT_NE(*first, *second);
  EXPECT_TRUE(std::filesystem::exists(*first));
  EXPECT_TRUE(noGlError());
}

TEST_F(GlContextTest, AScreenshotThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
  // The pictures folder is a file, so no folder can be made in it.
  setenv("XDG_PICTURES_DIR", writeTempFile("pictures-file", "x").c_str(), 1);
  EXPECT_FALSE(takeScreenshot({0, 0, 8, 8}).has_value());
  EXPECT_EQ(loggedText(), "Error creating folder " +
                              (tempFolder() / "pictures-file" / "Tarn Vee").string() + "\n");
}

// Screenshot names in a pictures folder of the test's own.
class ScreenshotNameTest : public ProcessObjectsTest {};

// A name already taken, by an earlier shot in the same second or anything else there, gets the
// first free number from 2 on; a gap left by a removed shot is taken again.
TEST_F(ScreenshotNameTest, ANameTakenGetsTheFirstFreeNumber) {
  const std::tm time = morningOfMaySeventh();
  const std::filesystem::path folder = tempFolder() / "pictures" / "Tarn Vee";
  std::filesystem::create_directories(folder);
  const struct {
    std::vector<const char*> taken;
    const char* given;
  } cases[] = {
      {{}, "tarnvee-2024-05-07-090503.png"},
      {{"tarnvee-2024-05-07-090503.png"}, "tarnvee-2024-05-07-090503-2.png"},
      {{"tarnvee-2024-05-07-090503.png", "tarnvee-2024-05-07-090503-2.png"},
       "tarnvee-2024-05-07-090503-3.png"},
      {{"tarnvee-2024-05-07-090503.png", "tarnvee-2024-05-07-090503-3.png"},
       "tarnvee-2024-05-07-090503-2.png"},
      // A shot of the second before does not take this second's name.
      {{"tarnvee-2024-05-07-090502.png"}, "tarnvee-2024-05-07-090503.png"},
  };
  for (const auto& [taken, given] : cases) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* name : taken) {
      writeTempFile(std::string("pictures/Tarn Vee/") + name, "x");
    }
    const auto path = screenshotPath(time);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, folder / given) << taken.size();
  }
}

TEST(ScreenshotTest, NamesFollowTheDateAndTime) {
  const std::tm time = morningOfMaySeventh();
  const char* pictures = std::getenv("XDG_PICTURES_DIR");
  const auto path = screenshotPath(time);
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(path->filename(), "tarnvee-2024-05-07-090503.png");
  if (pictures != nullptr && pictures[0] == '/') {
    EXPECT_EQ(path->parent_path(), std::filesystem::path(pictures) / "Tarn Vee");
  }
}

}  // namespace
