#pragma once

#include <cstdint>
#include <memory>

// The sound device's playback buffers, shaped by what the audio code asks of them: a block of
// PCM audio with a play position, a playing or stopped state, a looping flag, a volume in
// hundredths of a decibel, a frequency and a pan. One implementation plays through OpenAL
// Soft; the headless one keeps the data, plays nothing and moves its positions by a clock the
// caller advances.
namespace platform {

// Result codes of the device and its buffers: zero or positive is success, negative a failure.
inline constexpr int32_t AudioOk = 0;
inline constexpr int32_t AudioFailed = static_cast<int32_t>(0x80004005u);
inline constexpr int32_t AudioInvalidArgument = static_cast<int32_t>(0x80070057u);
inline constexpr int32_t AudioOutOfMemory = static_cast<int32_t>(0x8007000Eu);
inline constexpr int32_t AudioNotInitialised = static_cast<int32_t>(0x800401F0u);
inline constexpr int32_t AudioBadFormat = static_cast<int32_t>(0x88780064u);

// Buffer creation flags, with the values the game's sound code has always used.
inline constexpr uint32_t BufferStatic = 0x2;
inline constexpr uint32_t BufferControlFrequency = 0x20;
inline constexpr uint32_t BufferControlPan = 0x40;
inline constexpr uint32_t BufferControlVolume = 0x80;
// A buffer the caller keeps refilling while it plays (music streams).
inline constexpr uint32_t BufferPositionNotify = 0x100;
inline constexpr uint32_t BufferAccuratePosition = 0x10000;

// The one play flag: loop at the end of the buffer.
inline constexpr uint32_t PlayLooping = 1;

// Volumes in hundredths of a decibel.
inline constexpr int32_t VolumeFull = 0;
inline constexpr int32_t VolumeSilent = -10000;

// Pans in hundredths of a decibel taken off the other side: -10000 left, 0 centre, 10000 right.
inline constexpr int32_t PanLeft = -10000;
inline constexpr int32_t PanRight = 10000;

// The format of a buffer's PCM data, as a WAV file's "fmt " chunk states it.
struct PcmFormat {
  uint16_t formatTag = 1;  // 1 is PCM
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint32_t bytesPerSecond = 0;
  uint16_t blockAlign = 0;  // bytes per sample frame
  uint16_t bitsPerSample = 0;
};

// True for the formats every backend plays: PCM, 1 or 2 channels, 8 or 16 bits, a block
// align that matches, a rate from 1 Hz to 192 kHz.
bool isPlayableFormat(const PcmFormat& format);

// One playback buffer of the device: PCM data with its own play position and controls.
class PlaybackBuffer {
 public:
  virtual ~PlaybackBuffer() = default;

  // The buffer's size in bytes.
  virtual uint32_t size() const = 0;

  // Gives the bytes [offset, offset + bytes) for writing; null when the range leaves the
  // buffer or a lock is already held.
  virtual uint8_t* lock(uint32_t offset, uint32_t bytes) = 0;

  // Hands the locked bytes to the device; AudioFailed when nothing is locked.
  virtual int32_t unlock() = 0;

  // Starts playing from the current position, or goes on with the new flags when it plays.
  virtual int32_t play(uint32_t flags) = 0;

  // Stops; the position stays where it was.
  virtual int32_t stop() = 0;

  // Moves the play position, in bytes from the start (a playing buffer carries on from there).
  virtual int32_t setPosition(uint32_t bytes) = 0;

  // The play position in bytes from the start; a failure code when it cannot be read.
  virtual int32_t position(uint32_t& bytes) = 0;

  // True while the buffer plays.
  virtual bool isPlaying() = 0;

  // Sets the volume, clamped to VolumeSilent..VolumeFull.
  virtual int32_t setVolume(int32_t hundredthsDb) = 0;

  // The last volume set, in hundredths of a decibel.
  virtual int32_t volume() const = 0;

  // Plays the data at this many samples per second (its own rate when 0).
  virtual int32_t setFrequency(uint32_t samplesPerSecond) = 0;

  // Places the sound between the left (PanLeft) and the right (PanRight) speaker.
  virtual int32_t setPan(int32_t pan) = 0;
};

// The device that makes playback buffers and mixes them to the speakers.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Opens the default output device; a failure code when there is none.
  virtual int32_t open() = 0;

  // Sets the device's mixing format; AudioNotInitialised before open.
  virtual int32_t setOutputFormat(uint16_t channels, uint32_t samplesPerSecond,
                                  uint16_t bitsPerSample) = 0;

  // A new silent, stopped buffer of the given size and format, or null with the failure code
  // in result (AudioBadFormat for a format isPlayableFormat refuses).
  virtual std::unique_ptr<PlaybackBuffer> createBuffer(const PcmFormat& format, uint32_t bytes,
                                                       uint32_t flags, int32_t& result) = 0;

  // Closes the device. Every buffer must be gone first.
  virtual void close() = 0;
};

// A device that plays nothing: every buffer keeps its data and moves its position as the
// caller advances the backend's clock. For the tools and the tests.
class HeadlessAudioBackend : public AudioBackend {
 public:
  HeadlessAudioBackend();
  ~HeadlessAudioBackend() override;

  int32_t open() override;
  int32_t setOutputFormat(uint16_t channels, uint32_t samplesPerSecond,
                          uint16_t bitsPerSample) override;
  std::unique_ptr<PlaybackBuffer> createBuffer(const PcmFormat& format, uint32_t bytes,
                                               uint32_t flags, int32_t& result) override;
  void close() override;

  // Moves the clock on: every playing buffer advances by that much of its own audio.
  void advance(uint32_t milliseconds);

  // The clock's reading in milliseconds since the backend was made.
  uint64_t nowMs() const;

 private:
  std::shared_ptr<uint64_t> clockMs_;
  bool open_ = false;
};

}  // namespace platform
