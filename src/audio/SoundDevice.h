#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "audio/CSound.h"
#include "audio/CStreamingOgg.h"
#include "platform/AudioBackend.h"

// The program's one sound device, over a playback backend (OpenAL Soft in the game, the
// headless one in tools and tests). Every operation returns the backend's result code: zero
// or positive for success, negative for a failure; nothing here writes to the log.
class SoundDevice {
 public:
  explicit SoundDevice(std::unique_ptr<platform::AudioBackend> backend);
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Releases an earlier device and opens the default one.
  int32_t initialize();

  // Sets the mixing format (the game asks for 2 channels, 22050 Hz, 16 bits);
  // AudioNotInitialised without a device.
  int32_t setPrimaryBufferFormat(uint16_t channels, uint32_t samplesPerSecond,
                                 uint16_t bitsPerSample);

  // Loads a WAV file into a new sound of bufferCount buffers made with the creation flags.
  // AudioNotInitialised without a device, AudioInvalidArgument for an empty path or a count
  // below 1, AudioFailed for a file that cannot be read or has no data, or the backend's code.
  int32_t createSound(std::string_view path, uint32_t creationFlags, int32_t bufferCount,
                      std::unique_ptr<CSound>& sound);

  // Opens an Ogg Vorbis file as a music stream with a buffer of bufferBytes, filled from the
  // start of the music. AudioFailed for a file that is missing or not Vorbis, or the backend's
  // code; no file stays open after a failure.
  int32_t createStreamingOgg(std::string_view path, uint32_t bufferBytes, uint32_t creationFlags,
                             std::unique_ptr<CStreamingOgg>& stream);

  // Releases the device; every sound must be gone first.
  void release();

  bool isInitialized() const { return initialized_; }

  // The backend, for the tools and tests that drive the headless clock.
  platform::AudioBackend& backend() { return *backend_; }

 private:
  std::unique_ptr<platform::AudioBackend> backend_;
  bool initialized_ = false;
};
