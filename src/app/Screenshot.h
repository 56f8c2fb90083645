#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/WindowGeometry.h"

// An image of red, green and blue bytes, rows from the top.
struct RgbImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;  // 3 bytes a pixel, width * height pixels
};

// Writes the image as an 8-bit RGB PNG file; false, with "Error writing screenshot %s\n", when
// the file cannot be made or written (a partly written file is removed).
bool writePng(const std::filesystem::path& path, const RgbImage& image);

// Where a screenshot taken at the local time goes: "Tarn Vee" in the pictures folder
// ($XDG_PICTURES_DIR, else ~/Pictures), named "tarnvee-YYYY-MM-DD-HHMMSS.png", with "-2",
// "-3" ... added when that name is taken. Nothing when no pictures folder is known.
std::optional<std::filesystem::path> screenshotPath(const std::tm& localTime);

// Writes the frame drawn so far (the viewport of the buffer being drawn) into the screenshot
// folder, named by the date and time, and logs "Screenshot saved to %s\n". A failure is
// logged ("Error: no folder for screenshots, HOME is not set.\n", "Error creating folder
// %s\n" or the writer's line) and the game goes on; the path written, or nothing.
std::optional<std::filesystem::path> takeScreenshot(const platform::Viewport& viewport);
