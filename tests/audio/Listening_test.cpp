// Plays a sound and a music track through OpenAL Soft's wave-file output and checks what the
// device wrote: the sound at the level its volume asks for, and the music running on across
// its loop points and its buffer refills without a gap or a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "AudioTestSupport.h"
#include "audio/SoundIds.h"
#include "audio/SoundManager.h"
#include "audio/SoundStartup.h"
#include "audio/WaveFile.h"
#include "core/Timing.h"
#include "platform/Clock.h"
#include "platform/openal/OpenAlAudioBackend.h"
#include "support/ProcessObjectsFixture.h"

namespace {

constexpr double SampleRate = 22050.0;
// The fixtures' tones peak at half of full scale.
constexpr double TonePeak = 0.5 * 32767.0;

class ListeningTest : public ProcessObjectsTest {
 protected:
  // Points OpenAL Soft at a configuration that writes its output to a wave file. Only works
  // before the process first touches OpenAL, which is why this test is a program of its own.
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    recording = tempFolder() / "heard.wav";
    std::ofstream config(tempFolder() / "alsoft.conf");
    config << "[general]\ndrivers = wave\nfrequency = 22050\nchannels = stereo\n"
              "sample-type = int16\ndither = false\noutput-limiter = false\nhrtf = false\n"
              "[wave]\nfile = "
           << recording.string() << "\n";
    config.close();
    setenv("ALSOFT_CONF", (tempFolder() / "alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    writeGameSoundFolder(tempFolder() / "sounds");
  }

  // Runs the manager's tick for the time, as the main loop does, about every 10 ms.
  static void runFor(SoundManager& manager, int32_t milliseconds) {
    int64_t previous = platform::readCounter();
    int32_t passed = 0;
    while (passed < milliseconds) {
      platform::sleepMs(10);
      const int64_t now = platform::readCounter();
      const int32_t step = elapsedMs(previous, now);
      previous = now;
      passed += step;
      manager.tick(step);
    }
  }

  // The left channel of the recording, in sample values.
  std::vector<double> heardLeftChannel() {
    WaveFile file;
    EXPECT_TRUE(file.open(recording.string()));
    const auto& format = file.format().pcm;
    EXPECT_EQ(format.samplesPerSecond, 22050u);
    EXPECT_EQ(format.bitsPerSample, 16u);
    std::vector<uint8_t> bytes(file.dataSize());
    bytes.resize(file.read(bytes.data(), bytes.size()));
    std::vector<double> left;
    const std::size_t frameBytes = format.blockAlign;
    for (std::size_t offset = 0; frameBytes > 0 && offset + frameBytes <= bytes.size();
         offset += frameBytes) {
      int16_t sample = 0;
      std::memcpy(&sample, bytes.data() + offset, sizeof sample);
      left.push_back(sample);
    }
    return left;
  }

  std::filesystem::path recording;
};

std::size_t firstSoundAfter(const std::vector<double>& samples, std::size_t start) {
  for (std::size_t index = start; index < samples.size(); ++index) {
    if (std::abs(samples[index]) > 200.0) {
      return index;
    }
  }
  return samples.size();
}

double peakOf(const std::vector<double>& samples, std::size_t from, std::size_t to) {
  double peak = 0.0;
  for (std::size_t index = from; index < to && index < samples.size(); ++index) {
    peak = std::max(peak, std::abs(samples[index]));
  }
  return peak;
}

TEST_F(ListeningTest, SoundAtItsLevelAndMusicWithoutASeam) {
  {
    auto sound =
        initializeSound(platform::createOpenAlBackend(), (tempFolder() / "sounds").string() + "/");
    ASSERT_TRUE(sound.has_value());
    SoundManager& manager = *sound->manager;
    manager.setEffectsVolume(1.0f);
    manager.setMusicVolume(1.0f);
    runFor(manager, 200);
    // puzzleDone does not follow the effects fade; half the effects volume is -10 dB.
    manager.playSound(TableSound::PuzzleDone, false, 0.5f);
    runFor(manager, 800);
    manager.playMusic(MusicTrack::Ambient);
    // More than a whole stream buffer (about three seconds), so both halves are refilled and
    // the one-second track passes its loop point several times.
    runFor(manager, 4500);
    manager.stopMusic(MusicTrack::Ambient);
    runFor(manager, 100);
  }
  const auto heard = heardLeftChannel();
  ASSERT_GT(heard.size(), static_cast<std::size_t>(5.0 * SampleRate));

  // The sound: 0.5 s of a 1 kHz tone at -10 dB.
  const std::size_t soundStart = firstSoundAfter(heard, 0);
  ASSERT_LT(soundStart, heard.size());
  const double soundPeak =
      peakOf(heard, soundStart + 400, soundStart + static_cast<std::size_t>(0.45 * SampleRate));
  EXPECT_NEAR(soundPeak, TonePeak * std::pow(10.0, -1000.0 / 2000.0), 0.03 * TonePeak);
  const std::size_t soundEnd = soundStart + static_cast<std::size_t>(0.5 * SampleRate);
  EXPECT_LT(peakOf(heard, soundEnd + 400, soundEnd + static_cast<std::size_t>(0.2 * SampleRate)),
            200.0);

  // The music: a 441 Hz tone at full volume, looping every second.
  const std::size_t musicStart = firstSoundAfter(heard, soundEnd + 400);
  const std::size_t musicEnd = musicStart + static_cast<std::size_t>(4.3 * SampleRate);
  ASSERT_LT(musicEnd, heard.size());
  const std::size_t window = static_cast<std::size_t>(0.01 * SampleRate);
  double largestStep = 0.0;
  for (std::size_t from = musicStart + 400; from + window < musicEnd; from += window) {
    EXPECT_NEAR(peakOf(heard, from, from + window), TonePeak, 0.05 * TonePeak)
        << "gap near " << static_cast<double>(from) / SampleRate << " s";
  }
  for (std::size_t index = musicStart + 400; index < musicEnd; ++index) {
    largestStep = std::max(largestStep, std::abs(heard[index] - heard[index - 1]));
  }
  // A sine moves at most peak * 2 pi f / rate from one sample to the next; a seam jumps more.
  const double smoothStep = TonePeak * 2.0 * M_PI * 441.0 / SampleRate;
  EXPECT_LT(largestStep, 1.25 * smoothStep);
  EXPECT_GT(largestStep, 0.9 * smoothStep);
}

}  // namespace
