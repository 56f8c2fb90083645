#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/CustomFont.h"
#include "core/Preferences.h"
#include "ui/UIWidgetCanvas.h"

// A line of a canvas as a test writes what it expects of one.
struct ExpectedLine {
  std::string text;
  int32_t x;
  int32_t y;
  float scale;
};

// The canvas holds exactly the lines, in order, each centred and with a font.
inline void expectLines(const UIWidgetCanvas& canvas, const std::vector<ExpectedLine>& expected) {
  ASSERT_EQ(canvas.lines().size(), expected.size());
  for (std::size_t index = 0; index < expected.size(); ++index) {
    const UIWidgetCanvas::Line& line = canvas.lines()[index];
    EXPECT_EQ(line.text, expected[index].text) << index;
    EXPECT_EQ(line.x, expected[index].x) << line.text;
    EXPECT_EQ(line.y, expected[index].y) << line.text;
    EXPECT_FLOAT_EQ(line.scale, expected[index].scale) << line.text;
    EXPECT_EQ(line.alignment, 1) << line.text << " is centred";
    EXPECT_NE(line.font, nullptr);
  }
}

// Reads one of the interface's fonts in the preferences' language, as a test measures texts
// with it; false when it cannot be read.
inline bool loadInterfaceFont(CustomFont& font, const FontFiles& files,
                              const Preferences& preferences) {
  return font.set(preferences.localPath(files.image), preferences.localPath(files.characterMap),
                  true);
}
