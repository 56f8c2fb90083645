// The sound measurer: it must see a click where a loop's ends do not meet, pass a loop that
// joins, and read back the generator's own WAV files and refuse broken ones.
#include "content/SoundLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "content/SoundFiles.h"
#include "content/Synth.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// A sine at the level over the samples, with the cycles it makes in them.
DecodedSound sineLoop(int samples, double cycles, float level) {
  DecodedSound sound;
  sound.sampleRate = SampleRate;
  sound.channels.emplace_back(static_cast<std::size_t>(samples));
  for (int index = 0; index < samples; ++index) {
    sound.channels[0][static_cast<std::size_t>(index)] =
        level * static_cast<float>(std::sin(TwoPi * cycles * index / samples));
  }
  return sound;
}

using SoundLevelsTest = ProcessObjectsTest;

TEST_F(SoundLevelsTest, ALoopThatJoinsPassesAndOneCutMidCycleClicks) {
  const SoundMeasure joined = measureSound(sineLoop(22050, 220.0, 0.5f));
  EXPECT_NEAR(decibels(joined.peak), -6.02, 0.05);
  EXPECT_NEAR(decibels(joined.rms), -9.03, 0.05);
  EXPECT_TRUE(brokenLimits(joined, true, false).empty());

  // A quarter cycle short: the end stands at the top of the wave while the start is at zero.
  const SoundMeasure cut = measureSound(sineLoop(22050, 220.25, 0.5f));
  const std::vector<std::string> broken = brokenLimits(cut, true, false);
  ASSERT_FALSE(broken.empty());
  EXPECT_NE(broken[0].find("seam"), std::string::npos);
  // As a one-shot sound the same samples are fine.
  EXPECT_TRUE(brokenLimits(cut, false, false).empty());
}

TEST_F(SoundLevelsTest, LevelsAndTrackLengthsOutsideTheLimitsAreReported) {
  struct Case {
    float level;
    int samples;
    bool track;
    const char* words;
  };
  const std::vector<Case> cases = {{1.0f, 22050, false, "above"},
                                   {0.1f, 22050, false, "below"},
                                   {0.5f, 22050 * 30, true, "shorter"}};
  for (const Case& test : cases) {
    const std::vector<std::string> broken =
        brokenLimits(measureSound(sineLoop(test.samples, 441.0, test.level)), true, test.track);
    ASSERT_EQ(broken.size(), 1u) << test.words;
    EXPECT_NE(broken[0].find(test.words), std::string::npos) << broken[0];
  }
}

TEST_F(SoundLevelsTest, WavFilesReadBackAndBrokenOnesAreRefused) {
  Sound sound(0.1f);
  for (int index = 0; index < sound.size(); ++index) {
    sound.at(index) = 0.25f * std::sin(0.1f * static_cast<float>(index));
  }
  const std::vector<uint8_t> bytes = encodeWav(sound);
  const std::string whole = (tempFolder() / "whole.wav").string();
  const std::string cut = (tempFolder() / "cut.wav").string();
  std::ofstream(whole, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  std::ofstream(cut, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size() / 2));

  std::string error;
  const std::optional<DecodedSound> read = readWavSamples(whole, error);
  ASSERT_TRUE(read.has_value()) << error;
  ASSERT_EQ(read->channels.size(), 1u);
  ASSERT_EQ(read->channels[0].size(), static_cast<std::size_t>(sound.size()));
  EXPECT_NEAR(read->channels[0][100], sound.at(100), 1e-4);

  EXPECT_FALSE(readWavSamples(cut, error).has_value());
  EXPECT_NE(error.find("past the end"), std::string::npos);
  EXPECT_FALSE(readOggSamples(whole, error).has_value());
}

}  // namespace
