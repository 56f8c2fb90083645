/*
 * Checks the Ogg decoder by itself and then the stream that feeds a looping playback buffer from
 * it. The decoder tests compare bytes across the loop point and count open file descriptors after
 * failed opens. The stream tests play a 262144-byte buffer, let time pass, call Tick and look at
 * the position and at which half is refilled next. The tests on both backends allow for device
 * lag, while HeadlessStreamTest moves the clock itself and expects exact bytes, taken from
 * decodeStream.
 */
#include "audio/CStreamingOgg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "audio/OggDecoder.h"
#include "audio/SoundDevice.h"
#include "platform/Clock.h"
#include "support/ProcessObjectsFixture.h"

namespace {

// The fixture track: one second of 22050 Hz stereo, 16 bits.
constexpr std::size_t TrackBytes = 22050 * 4;
// At 88200 bytes a second this is about 2.97 s, so each half lasts about 1.49 s. The waits in the
// tests below fall on either side of that point.
constexpr uint32_t BufferBytes = 262144;

// The directory iterator holds a descriptor of its own, which is counted too. Compare two results
// with each other; one alone is not an exact number.
std::size_t openFileCount() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    ++count;
  }
  return count;
}

// The endless stream a decoder gives for the file, its first byteCount bytes.
std::vector<uint8_t> decodeStream(const std::string& fixture, std::size_t byteCount) {
  OggDecoder decoder;
  EXPECT_TRUE(decoder.open(fixturePath("audio/" + fixture)));
  std::vector<uint8_t> bytes(byteCount);
  // Odd-sized regions, so leftovers are carried from one region to the next.
  std::size_t filled = 0;
  while (filled < byteCount) {
    // 12345 is one more than a multiple of the 4-byte stereo frame, so a region can also end
    // inside a frame.
    const std::size_t region = std::min<std::size_t>(12345, byteCount - filled);
    // The decoder loops, so a full region is expected even where the track ends inside it.
    EXPECT_EQ(decoder.decodeInto(bytes.data() + filled, region), region);
    filled += region;
  }
  return bytes;
}

std::vector<uint8_t> bufferBytes(platform::PlaybackBuffer& buffer, uint32_t offset,
                                 uint32_t count) {
  // A lock still held makes the stream's next refill fail, so the range is copied and unlocked at
  // once.
  const uint8_t* bytes = buffer.lock(offset, count);
  EXPECT_NE(bytes, nullptr);
  std::vector<uint8_t> copy(bytes, bytes + count);
  buffer.unlock();
  return copy;
}

TEST(OggDecoder, LoopsTheTrackWithoutAGap) {
  const auto stream = decodeStream("music_loop.ogg", 3 * TrackBytes + 1000);
  // A decoder with no file open returns 0 and must not write to the null region.
  EXPECT_EQ(OggDecoder().decodeInto(nullptr, 10), 0u);
  // Each byte must equal the one a track length later. A sample lost or added at the loop point
  // would shift what follows and break the match.
  for (std::size_t index = 0; index + TrackBytes < stream.size(); ++index) {
    ASSERT_EQ(stream[index], stream[index + TrackBytes]) << index;
  }
}

TEST(OggDecoder, BrokenFilesFailToOpenAndLeaveNoFileOpen) {
  const std::size_t openBefore = openFileCount();
  for (const char* fixture :
       {"cut_in_headers.ogg", "tone_s16_stereo_22k.wav", "no_such_file.ogg"}) {
    OggDecoder decoder;
    EXPECT_FALSE(decoder.open(fixturePath(std::string("audio/") + fixture))) << fixture;
    // The decoder is still alive here, so the failed open itself must have closed the file, not
    // the destructor.
    EXPECT_EQ(openFileCount(), openBefore) << fixture;
  }
  // A file cut in the middle of its audio plays what it has, over and over.
  const auto stream = decodeStream("cut_in_audio.ogg", 4 * BufferBytes);
  // A non-zero byte in the fourth buffer's worth shows that sound still comes, not silence after
  // the first pass.
  EXPECT_NE(stream[3 * BufferBytes + 1001], 0);
}

class DamagedOggTest : public ProcessObjectsTest {};

// Every cut of a track either fails to open or decodes (looping what it has) without reading
// past what it holds.
TEST_F(DamagedOggTest, EveryCutOpensSafelyOrIsRefused) {
  const std::string whole = readFileBytes(fixturePath("audio/sweep_stereo.ogg"));
  std::vector<uint8_t> region(40000);
  // Length 0 gives an empty file, and the step of 97 spreads the cuts over the whole track without
  // trying each byte.
  for (std::size_t length = 0; length < whole.size(); length += 97) {
    const auto path = writeTempFile("cut.ogg", whole.substr(0, length));
    OggDecoder decoder;
    if (decoder.open(path.string())) {
      EXPECT_LE(decoder.decodeInto(region.data(), region.size()), region.size());
    }
  }
}

class CStreamingOggTest : public SoundDeviceTest {};

TEST_P(CStreamingOggTest, StopKeepsThePlacePlayGoesOnAndResetStartsOver) {
  std::unique_ptr<CStreamingOgg> stream;
  ASSERT_GE(device->createStreamingOgg(fixturePath("audio/music_loop.ogg"), BufferBytes,
                                       platform::BufferControlVolume, stream),
            0);
  platform::PlaybackBuffer& buffer = *stream->getBuffer(0);
  // Headless time moves at once by the amount asked for; OpenAL plays in real time, so the test
  // has to sleep.
  const auto wait = [&](uint32_t milliseconds) {
    if (GetParam() == TestBackend::Headless) {
      headlessBackend(*device).advance(milliseconds);
    } else {
      platform::sleepMs(static_cast<int32_t>(milliseconds));
    }
  };
  const auto position = [&] {
    uint32_t bytes = 0;
    EXPECT_GE(buffer.position(bytes), 0);
    return bytes;
  };
  ASSERT_EQ(stream->play(0, platform::PlayLooping, 0, -1, 0), platform::AudioOk);
  wait(300);
  stream->Tick();
  const uint32_t reached = position();
  // 300 ms of 22050 Hz stereo is 26460 bytes; the device may lag behind the clock a little.
  EXPECT_GT(reached, 13000u);
  // Below 131072 bytes the first half is still being played, so Tick must not have refilled it and
  // nextHalf stays 0.
  EXPECT_LT(reached, BufferBytes / 2);
  EXPECT_EQ(stream->nextHalf(), 0);
  stream->stop();
  EXPECT_FALSE(stream->isPlaying());
  const uint32_t stoppedAt = position();
  // A real device plays on between the two readings, so the place may have moved a little by the
  // time of the stop.
  EXPECT_GE(stoppedAt, reached);
  wait(200);
  EXPECT_EQ(position(), stoppedAt);
  stream->play(0, platform::PlayLooping, 0, -1, 0);
  wait(100);
  EXPECT_TRUE(stream->isPlaying());
  EXPECT_GT(position(), stoppedAt);
  EXPECT_EQ(stream->reset(), platform::AudioOk);
  EXPECT_FALSE(stream->isPlaying());
  EXPECT_EQ(position(), 0u);
}

// The play position moved by the headless clock, so the test says when each half is left.
class HeadlessStreamTest : public ProcessObjectsTest {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    device = openTestDevice(TestBackend::Headless);
    ASSERT_NE(device, nullptr);
  }
  void TearDown() override {
    device.reset();
    ProcessObjectsTest::TearDown();
  }

  std::unique_ptr<SoundDevice> device;
};

TEST_P(CStreamingOggTest, OnlyVorbisFilesMakeStreams) {
  const std::size_t openBefore = openFileCount();
  for (const char* fixture :
       {"cut_in_headers.ogg", "tone_s16_stereo_22k.wav", "no_such_file.ogg"}) {
    std::unique_ptr<CStreamingOgg> stream;
    EXPECT_LT(device->createStreamingOgg(fixturePath(std::string("audio/") + fixture), BufferBytes,
                                         platform::BufferControlVolume, stream),
              0)
        << fixture;
    EXPECT_EQ(stream, nullptr);
    EXPECT_EQ(openFileCount(), openBefore) << fixture;
  }
  for (const char* fixture : {"music_loop.ogg", "short_mono.ogg", "cut_in_audio.ogg"}) {
    std::unique_ptr<CStreamingOgg> stream;
    EXPECT_GE(device->createStreamingOgg(fixturePath(std::string("audio/") + fixture), BufferBytes,
                                         platform::BufferControlVolume, stream),
              0)
        << fixture;
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->bufferBytes(), BufferBytes);
    EXPECT_EQ(stream->play(0, platform::PlayLooping, 0, -1, 0), platform::AudioOk);
    stream->Tick();
  }
}

TEST_F(HeadlessStreamTest, RefillsTheHalfThePlayPositionHasLeft) {
  auto& clock = headlessBackend(*device);
  std::unique_ptr<CStreamingOgg> stream;
  ASSERT_GE(device->createStreamingOgg(fixturePath("audio/music_loop.ogg"), BufferBytes,
                                       platform::BufferControlVolume, stream),
            0);
  const auto expected = decodeStream("music_loop.ogg", 3 * BufferBytes);
  platform::PlaybackBuffer& buffer = *stream->getBuffer(0);
  constexpr uint32_t Half = BufferBytes / 2;
  // Creating the stream already fills both halves, before the first play.
  EXPECT_EQ(bufferBytes(buffer, 0, BufferBytes),
            std::vector<uint8_t>(expected.begin(), expected.begin() + BufferBytes));

  // Not playing: the tick leaves everything alone.
  clock.advance(2000);
  // If the buffer were running, 2000 ms would be 176400 bytes, past the half, and a refill would
  // be due.
  stream->Tick();
  EXPECT_EQ(stream->nextHalf(), 0);

  ASSERT_EQ(stream->play(0, platform::PlayLooping, 0, -1, 0), platform::AudioOk);
  clock.advance(1000);
  stream->Tick();
  // 1000 ms is 88200 bytes, still inside the first half.
  EXPECT_EQ(stream->nextHalf(), 0);
  clock.advance(500);
  stream->Tick();
  // 1500 ms is 132300 bytes, just past the half at 131072. The first half is free and takes the
  // stream's bytes from 262144 on.
  EXPECT_EQ(stream->nextHalf(), 1);
  EXPECT_EQ(
      bufferBytes(buffer, 0, Half),
      std::vector<uint8_t>(expected.begin() + BufferBytes, expected.begin() + BufferBytes + Half));
  clock.advance(1500);
  stream->Tick();
  // 3000 ms is 264600 bytes, which wraps to 2456 in the first half. The second half is now the
  // free one, and nextHalf goes back to 0.
  EXPECT_EQ(stream->nextHalf(), 0);
  EXPECT_EQ(bufferBytes(buffer, Half, Half),
            std::vector<uint8_t>(expected.begin() + BufferBytes + Half,
                                 expected.begin() + 2 * BufferBytes));

  // A reset stops the track, and it starts from the beginning of the music when played again.
  EXPECT_EQ(stream->reset(), platform::AudioOk);
  EXPECT_FALSE(stream->isPlaying());
  EXPECT_EQ(stream->nextHalf(), 0);
  clock.advance(500);
  // Starts at 1 so that the 0 expected below has to come from the call.
  uint32_t position = 1;
  buffer.position(position);
  EXPECT_EQ(position, 0u);
  // Both halves had been refilled with later music, so the reset has to decode the track's first
  // 262144 bytes into them again.
  EXPECT_EQ(bufferBytes(buffer, 0, BufferBytes),
            std::vector<uint8_t>(expected.begin(), expected.begin() + BufferBytes));
}

TEST_F(HeadlessStreamTest, AFailedLockStopsTheTrack) {
  std::unique_ptr<CStreamingOgg> stream;
  ASSERT_GE(device->createStreamingOgg(fixturePath("audio/music_loop.ogg"), BufferBytes,
                                       platform::BufferControlVolume, stream),
            0);
  platform::PlaybackBuffer& buffer = *stream->getBuffer(0);
  stream->play(0, platform::PlayLooping, 0, -1, 0);
  ASSERT_NE(buffer.lock(0, 4), nullptr);  // someone else holds the lock
  // 1500 ms leaves the first half, so Tick has to lock it for a refill while the test's own lock
  // is still held.
  headlessBackend(*device).advance(1500);
  stream->Tick();
  EXPECT_TRUE(logged("  ... Lock failed\n"));
  EXPECT_FALSE(stream->isPlaying());
  buffer.unlock();
}

// The name function gives each backend a distinct suffix of plain letters, as googletest needs for
// parameter names.
INSTANTIATE_TEST_SUITE_P(Backends, CStreamingOggTest,
                         ::testing::Values(TestBackend::OpenAl, TestBackend::Headless),
                         [](const auto& test) { return std::string(backendName(test.param)); });

}  // namespace
