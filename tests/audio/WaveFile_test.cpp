/*
 * Checks the reading of wave files and the sounds built from them. The first tests open fixture
 * files directly and compare format, data size and reads, then feed in broken, cut and corrupted
 * files that must be refused or stay within bounds. The later tests go through a sound device to
 * make CSound objects and follow their playing position. Those run once for each of two backends,
 * one of which plays in real time while the other is stepped by the test.
 */
#include "audio/WaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "audio/CSound.h"
#include "audio/SoundDevice.h"
#include "platform/Clock.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// Counts this process's open descriptors through the Linux /proc listing. The directory iterator
// holds a descriptor of its own, but it does so in each call, so two counts can still be compared.
std::size_t openFileCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

TEST(WaveFile, ReadsTheFormatAndDataOfEachKind) {
  struct Case {
    const char* fixture;
    uint16_t tag;
    uint16_t channels;
    uint32_t rate;
    uint16_t bits;
    std::size_t storedFormatBytes;
    uint32_t dataBytes;
  };
  // The data sizes follow from the formats: 22050 samples of 2 channels and 2 bytes are 88200
  // bytes a second, so 44100 bytes are half a second of sound.
  const std::vector<Case> cases = {
      {"tone_s16_stereo_22k.wav", 1, 2, 22050, 16, 18, 44100},
      {"tone_u8_mono_11k.wav", 1, 1, 11025, 8, 18, 2205},
      {"tone_s16_mono_44k.wav", 1, 1, 44100, 16, 18, 8820},
      // IMA ADPCM carries two extra bytes (samples per block): a 20-byte format.
      {"tone_ima_adpcm.wav", 0x11, 1, 22050, 4, 20, 1280},
      {"chunks_before_format.wav", 1, 1, 44100, 16, 18, 8820},
  };
  for (const auto& test : cases) {
    WaveFile file;
    ASSERT_TRUE(file.open(fixturePath(std::string("audio/") + test.fixture))) << test.fixture;
    const auto& format = file.format();
    EXPECT_EQ(format.pcm.formatTag, test.tag) << test.fixture;
    EXPECT_EQ(format.pcm.channels, test.channels) << test.fixture;
    EXPECT_EQ(format.pcm.samplesPerSecond, test.rate) << test.fixture;
    EXPECT_EQ(format.pcm.bitsPerSample, test.bits) << test.fixture;
    // Plain PCM gives 18 here: the 16 bytes of basic fields plus the 2-byte count of extra bytes,
    // which is zero for PCM.
    EXPECT_EQ(format.storedBytes(), test.storedFormatBytes) << test.fixture;
    EXPECT_EQ(file.dataSize(), test.dataBytes) << test.fixture;

    // Reads stop at the end of the data chunk, and a rewind starts it over.
    std::vector<uint8_t> data(test.dataBytes + 100);
    // The buffer is 100 bytes larger than the data, so a full read has to come back short: 1280 of
    // 1380 bytes for the ADPCM file.
    EXPECT_EQ(file.read(data.data(), data.size()), test.dataBytes) << test.fixture;
    EXPECT_EQ(file.read(data.data(), data.size()), 0u) << test.fixture;
    // Copied out now because the read after the rewind goes into the same buffer.
    const std::vector<uint8_t> first(data.begin(), data.begin() + 16);
    ASSERT_TRUE(file.rewind());
    EXPECT_EQ(file.read(data.data(), 16), 16u);
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.begin() + 16), first) << test.fixture;
  }
}

TEST(WaveFile, RefusesBrokenFilesAndClosesThem) {
  // Taken before the loop, as the baseline that the count must return to after each refused file.
  const std::size_t openBefore = openFileCount();
  for (const char* fixture : {"fmt_14_bytes.wav", "data_past_end.wav", "extra_past_chunk.wav",
                              "music_loop.ogg", "no_such_file.wav"}) {
    WaveFile file;
    EXPECT_FALSE(file.open(fixturePath(std::string("audio/") + fixture))) << fixture;
    EXPECT_EQ(file.dataSize(), 0u) << fixture;
    // The WaveFile is still alive here, so the descriptor must have been released by the failed
    // open and not by the destructor.
    EXPECT_EQ(openFileCount(), openBefore) << fixture;
  }
}

class DamagedWaveFileTest : public ProcessObjectsTest {};

// Every cut of a file and every header byte set to 0xFF is either read within its data chunk
// or refused; nothing reads past the file.
TEST_F(DamagedWaveFileTest, CutsAndCorruptHeadersAreReadSafelyOrRefused) {
  for (const char* fixture : {"tone_ima_adpcm.wav", "chunks_before_format.wav"}) {
    const std::string whole = readFileBytes(fixturePath(std::string("audio/") + fixture));
    std::vector<std::string> damaged;
    // The cuts begin with an empty file and go on at 7, 14, 21 bytes, so they also fall in the
    // middle of header fields. The undamaged file is not in the list.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
      damaged.push_back(whole.substr(0, length));
    }
    // Both files hold far more than 64 bytes, so the index stays inside the string. Each copy has
    // one byte changed; in the top byte of a little-endian size, 0xFF claims over four billion
    // bytes.
    for (std::size_t offset = 0; offset < 64; ++offset) {
      std::string corrupt = whole;
      corrupt[offset] = static_cast<char>(0xFF);
      damaged.push_back(corrupt);
    }
    for (const auto& contents : damaged) {
      // The same name is used for each damaged copy. The WaveFile lives inside the loop body, so
      // it is gone before the next copy is written.
      const auto path = writeTempFile("damaged.wav", contents);
      WaveFile file;
      // A refusal is a good outcome for damaged contents; the bounds below matter once a file is
      // accepted.
      if (!file.open(path.string())) {
        continue;
      }
      EXPECT_LE(file.dataSize(), contents.size());
      // The 16 spare bytes let a read that runs past the data chunk show up in its returned count.
      std::vector<uint8_t> data(file.dataSize() + 16);
      EXPECT_LE(file.read(data.data(), data.size()), file.dataSize());
    }
  }
}

class CSoundTest : public SoundDeviceTest {};

TEST_P(CSoundTest, CreatesSoundsOnlyFromPlayableFiles) {
  struct Case {
    const char* fixture;
    int32_t flags;
    int32_t buffers;
    bool made;
  };
  const int32_t volume = platform::BufferControlVolume;
  // The ADPCM file opens as a WaveFile in the test above, yet no sound can be made from it. The
  // last row has a playable file but asks for zero buffers, which must fail as well.
  const std::vector<Case> cases = {
      {"tone_s16_stereo_22k.wav", volume, 1, true},
      {"tone_u8_mono_11k.wav", volume | platform::BufferControlPan, 1, true},
      {"tone_s16_mono_44k.wav", volume | platform::BufferControlFrequency, 3, true},
      {"tone_ima_adpcm.wav", volume, 1, false},
      {"fmt_14_bytes.wav", volume, 1, false},
      {"data_past_end.wav", volume, 1, false},
      {"tone_s16_stereo_22k.wav", volume, 0, false},
  };
  for (const auto& test : cases) {
    // A fresh pointer for each case, so a sound found in it can only come from this call.
    std::unique_ptr<CSound> sound;
    const int32_t result =
        device->createSound(fixturePath(std::string("audio/") + test.fixture),
                            static_cast<uint32_t>(test.flags), test.buffers, sound);
    EXPECT_EQ(result >= 0, test.made) << test.fixture;
    EXPECT_EQ(sound != nullptr, test.made) << test.fixture;
    if (sound != nullptr) {
      // Buffers are numbered from 0, and one past the end gives null: with 3 buffers, index 2
      // exists and index 3 does not.
      EXPECT_NE(sound->getBuffer(static_cast<std::size_t>(test.buffers - 1)), nullptr);
      EXPECT_EQ(sound->getBuffer(static_cast<std::size_t>(test.buffers)), nullptr);
      // The same arguments go to sounds made with different control flags, and play has to succeed
      // for all of them.
      EXPECT_EQ(sound->play(0, 0, -600, 30000, 2500), platform::AudioOk) << test.fixture;
      EXPECT_TRUE(sound->isPlaying()) << test.fixture;
    }
  }
  std::unique_ptr<CSound> sound;
  EXPECT_EQ(device->createSound("", platform::BufferControlVolume, 1, sound),
            platform::AudioInvalidArgument);
}

TEST_P(CSoundTest, PlayingAgainGoesOnUnlessTheSoundIsRewound) {
  std::unique_ptr<CSound> sound;
  ASSERT_GE(device->createSound(fixturePath("audio/tone_s16_stereo_22k.wav"),
                                platform::BufferControlVolume, 1, sound),
            0);
  platform::PlaybackBuffer* buffer = sound->getBuffer(0);
  // The headless backend is moved on by a call, while the other needs real time to pass.
  const auto advance = [&] {
    if (GetParam() == TestBackend::Headless) {
      headlessBackend(*device).advance(100);
    } else {
      platform::sleepMs(100);
    }
  };
  const auto position = [&] {
    uint32_t bytes = 0;
    EXPECT_GE(buffer->position(bytes), 0);
    return bytes;
  };
  // Looping keeps the sound from ending during the test. A 100 ms step is about 8820 bytes of this
  // 44100-byte tone, so the position stays well short of the wrap and can be compared with >=.
  ASSERT_GE(sound->play(0, platform::PlayLooping, 0, -1, 0), 0);
  advance();
  const uint32_t reached = position();
  EXPECT_GT(reached, 0u);
  // A second play without a reset must carry on from the current position instead of starting
  // over.
  sound->play(0, platform::PlayLooping, 0, -1, 0);
  EXPECT_GE(position(), reached);
  sound->stop();
  EXPECT_FALSE(sound->isPlaying());
  // Read after the stop, since real playback may have moved on since the last reading; hence at
  // least reached, not equal to it.
  const uint32_t stoppedAt = position();
  EXPECT_GE(stoppedAt, reached);
  advance();
  EXPECT_EQ(position(), stoppedAt);
  // Reset moves the position back to the start but does not set the sound playing.
  sound->reset();
  EXPECT_EQ(position(), 0u);
  EXPECT_FALSE(sound->isPlaying());
}

// The backend's name becomes part of the test name, so it may hold only letters, digits and
// underscores, and the two must differ.
INSTANTIATE_TEST_SUITE_P(Backends, CSoundTest,
                         ::testing::Values(TestBackend::OpenAl, TestBackend::Headless),
                         [](const auto& test) { return std::string(backendName(test.param)); });

}  // namespace
