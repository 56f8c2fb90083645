#include "content/SteamSymbols.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int PlateSize = 128;

using ColourMatrix = std::array<std::array<float, 3>, 3>;

// Full dichromacy as the screen's red, green and blue are seen without one kind of cone, from
// the simulation of Machado, Oliveira and Fernandes (2009) at full severity.
constexpr ColourMatrix Protanopia = {{{0.152286f, 1.052583f, -0.204868f},
                                      {0.114503f, 0.786281f, 0.099216f},
                                      {-0.003882f, -0.048116f, 1.051998f}}};
constexpr ColourMatrix Deuteranopia = {{{0.367322f, 0.860646f, -0.227968f},
                                        {0.280085f, 0.672501f, 0.047413f},
                                        {-0.011820f, 0.042940f, 0.968881f}}};
constexpr ColourMatrix NormalSight = {{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}}};

// Which pixels of the plate read as the stamped mark to an eye that sees through the matrix:
// those much darker than the brass once the matrix has been applied.
std::vector<bool> markSeenThrough(const Image& plate, const ColourMatrix& matrix) {
  std::vector<bool> mark;
  for (int y = 0; y < plate.height(); ++y) {
    for (int x = 0; x < plate.width(); ++x) {
      const Colour pixel = plate.at(x, y);
      const std::array<float, 3> seen = {
          matrix[0][0] * pixel.r + matrix[0][1] * pixel.g + matrix[0][2] * pixel.b,
          matrix[1][0] * pixel.r + matrix[1][1] * pixel.g + matrix[1][2] * pixel.b,
          matrix[2][0] * pixel.r + matrix[2][1] * pixel.g + matrix[2][2] * pixel.b};
      const float lightness = 0.2126f * seen[0] + 0.7152f * seen[1] + 0.0722f * seen[2];
      mark.push_back(lightness < 0.3f);
    }
  }
  return mark;
}

// The share of the plate's round face (inside its rim) where the two marks differ.
float shapeDifference(const std::vector<bool>& first, const std::vector<bool>& second) {
  int differing = 0;
  for (std::size_t index = 0; index < first.size(); ++index) {
    differing += first[index] != second[index] ? 1 : 0;
  }
  const float faceRadius = 0.45f * static_cast<float>(PlateSize);
  return static_cast<float>(differing) / (3.14159265f * faceRadius * faceRadius);
}

// Every steam colour a shipped level can show: each source's colour, each mix of its sources'
// colours that steam can carry to a pipe, and each colour a gauge wants.
std::set<int> shippedSteamColours() {
  std::set<int> colours;
  for (const auto& entry : std::filesystem::directory_iterator(
           std::filesystem::path(TARN_GAME_FOLDER) / "data/puzzles")) {
    std::ifstream file(entry.path());
    std::vector<int> sources;
    std::string word;
    while (file >> word) {
      int colour = 0;
      if ((word == "COLOR" || word == "MATCHCOLOR") && file >> colour) {
        colours.insert(colour);
        if (word == "COLOR") {
          sources.push_back(colour);
        }
      }
    }
    for (std::size_t set = 1; set < (std::size_t{1} << sources.size()); ++set) {
      int mix = 0;
      for (std::size_t index = 0; index < sources.size(); ++index) {
        mix |= (set >> index) & 1 ? sources[index] : 0;
      }
      colours.insert(mix);
    }
  }
  return colours;
}

TEST(SteamSymbols, EveryPairOfShippedColoursDiffersInShapeThroughEachFilter) {
  const std::set<int> colours = shippedSteamColours();
  // The levels mix red, yellow and blue: all seven of their colours come up.
  ASSERT_GE(colours.size(), 7u);
  const struct {
    const char* sight;
    ColourMatrix matrix;
  } sights[] = {
      {"normal", NormalSight}, {"protanopia", Protanopia}, {"deuteranopia", Deuteranopia}};
  for (const auto& sight : sights) {
    for (int first : colours) {
      for (int second : colours) {
        if (first >= second) {
          continue;
        }
        const auto firstMark = markSeenThrough(
            paintSteamSymbolPlate(static_cast<uint8_t>(first), PlateSize), sight.matrix);
        const auto secondMark = markSeenThrough(
            paintSteamSymbolPlate(static_cast<uint8_t>(second), PlateSize), sight.matrix);
        // A whole bar is about a fifteenth of the face: told at a glance, where a part of a
        // mark drawn thinner or a stroke left out would fall short.
        EXPECT_GT(shapeDifference(firstMark, secondMark), 0.05f)
            << "colours " << first << " and " << second << " with " << sight.sight << " sight";
      }
    }
  }
}

TEST(SteamSymbols, AMixCarriesTheMarksOfTheColoursItIsMadeOf) {
  const struct {
    int first;
    int second;
  } mixes[] = {{1, 2}, {1, 4}, {2, 4}, {3, 4}, {1, 6}, {5, 2}};
  for (const auto& mix : mixes) {
    const int made = mix.first | mix.second;
    const auto first = markSeenThrough(
        paintSteamSymbolPlate(static_cast<uint8_t>(mix.first), PlateSize), NormalSight);
    const auto second = markSeenThrough(
        paintSteamSymbolPlate(static_cast<uint8_t>(mix.second), PlateSize), NormalSight);
    const auto mixed =
        markSeenThrough(paintSteamSymbolPlate(static_cast<uint8_t>(made), PlateSize), NormalSight);
    std::vector<bool> both;
    for (std::size_t index = 0; index < first.size(); ++index) {
      both.push_back(first[index] || second[index]);
    }
    // Only the stamped lip where one mark crosses another may differ.
    EXPECT_LT(shapeDifference(mixed, both), 0.01f) << mix.first << " and " << mix.second;
  }
}

TEST(SteamSymbols, NoSteamAndUnknownColoursHaveABlankPlate) {
  for (int colour : {0, 9, 12, 255}) {
    const auto mark = markSeenThrough(
        paintSteamSymbolPlate(static_cast<uint8_t>(colour), PlateSize), NormalSight);
    EXPECT_EQ(shapeDifference(mark, std::vector<bool>(mark.size(), false)), 0.0f) << colour;
  }
}

// The plate meshes take their faces from the cells steamSymbolCell names, so each cell of the
// picture must hold that colour's plate.
TEST(SteamSymbols, EachColoursCellOfThePictureHoldsItsPlate) {
  const Image atlas = paintSteamSymbols(PlateSize);
  ASSERT_EQ(atlas.width(), SteamSymbolColumns * PlateSize);
  ASSERT_EQ(atlas.height(), SteamSymbolRows * PlateSize);
  for (int colour = 1; colour <= 8; ++colour) {
    const Image plate = paintSteamSymbolPlate(static_cast<uint8_t>(colour), PlateSize);
    const std::array<float, 4> cell = steamSymbolCell(static_cast<uint8_t>(colour));
    const int left = static_cast<int>(cell[0] * static_cast<float>(atlas.width()) + 0.5f);
    const int top = static_cast<int>(cell[1] * static_cast<float>(atlas.height()) + 0.5f);
    ASSERT_LE(left + PlateSize, atlas.width());
    ASSERT_LE(top + PlateSize, atlas.height());
    int differing = 0;
    for (int y = 0; y < PlateSize; ++y) {
      for (int x = 0; x < PlateSize; ++x) {
        const Colour expected = plate.at(x, y);
        const Colour found = atlas.at(left + x, top + y);
        differing += expected.r != found.r || expected.g != found.g ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0) << "colour " << colour;
  }
}

}  // namespace
