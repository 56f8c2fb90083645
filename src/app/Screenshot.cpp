/*
 * Reads the viewport's pixels back from OpenGL and stores them as a PNG file under a name built
 * from the local time. takeScreenshot() settles the path and creates the folder before it reads
 * any pixels, flips the rows and hands the image to writePng(), which checks its size and has
 * writeRows() drive libpng. A failure at any of these steps is logged and ends in an empty result.
 */
#include "app/Screenshot.h"

#include <GL/glew.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "core/Log.h"
#include "platform/UserFolders.h"

namespace {

// The folder the game's screenshots go into, inside the pictures folder.
constexpr const char* ScreenshotFolder = "Tarn Vee";

// Lets unique_ptr own a C file; it calls the deleter only for a non-null pointer, so a failed
// fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes the rows; false on any libpng error, which libpng reports by a long jump back here,
// so nothing with a destructor lives in this function.
bool writeRows(std::FILE* file, const RgbImage& image) {
  // The null handlers select libpng's own, whose error handler jumps to the setjmp point below.
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (writer == nullptr) {
    return false;
  }
  png_infop info = png_create_info_struct(writer);
  if (info == nullptr) {
    // The write struct already exists here and has to be freed by itself.
    png_destroy_write_struct(&writer, nullptr);
    return false;
  }
  // NOLINTNEXTLINE(cert-err52-cpp): libpng reports its errors only through setjmp.
  if (setjmp(png_jmpbuf(writer)) != 0) {
    // Both pointers were set before setjmp and not changed since, so they still hold their values
    // after the jump.
    png_destroy_write_struct(&writer, &info);
    return false;
  }
  png_init_io(writer, file);
  png_set_IHDR(writer, info, static_cast<png_uint_32>(image.width),
               static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(writer, info);
  // Rows are packed without padding: a width of 5 gives 15 bytes a row.
  const auto rowBytes = static_cast<std::size_t>(image.width) * 3;
  for (int32_t row = 0; row < image.height; ++row) {
    png_write_row(writer, image.pixels.data() + static_cast<std::size_t>(row) * rowBytes);
  }
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  return true;
}

}  // namespace

bool writePng(const std::filesystem::path& path, const RgbImage& image) {
  // writeRows() trusts width and height when it steps through the pixels, so a buffer of another
  // size would be read past its end.
  const bool sized = image.width > 0 && image.height > 0 &&
                     image.pixels.size() == static_cast<std::size_t>(image.width) *
                                                static_cast<std::size_t>(image.height) * 3;
  bool written = false;
  if (sized) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (file) {
      written = writeRows(file.get(), image);
      // Closing flushes the buffered bytes, so a full disk may show only here. fclose stands left
      // of && to run even after a failed write, and release() keeps the deleter from closing the
      // file twice.
      written = std::fclose(file.release()) == 0 && written;
      if (!written) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
      }
    }
  }
  if (!written) {
    logError("Error writing screenshot %s\n", path.c_str());
  }
  return written;
}

std::optional<std::filesystem::path> screenshotPath(const std::tm& localTime) {
  const auto pictures = platform::userFolderRoot(platform::UserFolder::Pictures);
  if (!pictures) {
    return std::nullopt;
  }
  std::array<char, 64> stamp{};
  std::strftime(stamp.data(), stamp.size(), "tarnvee-%Y-%m-%d-%H%M%S", &localTime);
  const std::filesystem::path folder = *pictures / ScreenshotFolder;
  std::filesystem::path path = folder / (std::string(stamp.data()) + ".png");
  std::error_code ignored;
  // On an error exists() returns false, which ends the search with the current name instead of
  // throwing.
  for (int32_t copy = 2; std::filesystem::exists(path, ignored); ++copy) {
    path = folder / (std::string(stamp.data()) + "-" + std::to_string(copy) + ".png");
  }
  return path;
}

std::optional<std::filesystem::path> takeScreenshot(const platform::Viewport& viewport) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm localTime{};
  localtime_r(&now, &localTime);
  const auto path = screenshotPath(localTime);
  if (!path) {
    logError("Error: no folder for screenshots, HOME is not set.\n");
    return std::nullopt;
  }
  std::error_code failure;
  // A folder that already exists is no failure.
  std::filesystem::create_directories(path->parent_path(), failure);
  if (failure) {
    logError("Error creating folder %s\n", path->parent_path().c_str());
    return std::nullopt;
  }

  RgbImage image;
  image.width = viewport.width;
  image.height = viewport.height;
  // A negative size counts as 0 here, giving an empty buffer that writePng() then refuses.
  const auto rowBytes = static_cast<std::size_t>(std::max(viewport.width, 0)) * 3;
  std::vector<uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(std::max(viewport.height, 0)));
  // With the default alignment of 4, a 15-byte row would take 16 bytes and the read would overrun
  // the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(viewport.x, viewport.y, viewport.width, viewport.height, GL_RGB, GL_UNSIGNED_BYTE,
               bottomUp.data());
  // GL's rows run from the bottom, a PNG's from the top.
  image.pixels.resize(bottomUp.size());
  for (int32_t row = 0; row < viewport.height; ++row) {
    // With a height of 3, row 0 is copied from GL row 2 and row 2 from GL row 0.
    const auto from = static_cast<std::size_t>(viewport.height - 1 - row) * rowBytes;
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                image.pixels.begin() +
                    static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes));
  }
  if (!writePng(*path, image)) {
    return std::nullopt;
  }
  logInfo("Screenshot saved to %s\n", path->c_str());
  return path;
}
