/*
 * Opens the playback backend and builds sounds and music streams on it. Both creation methods
 * check the device and the arguments, open the file, ask the backend for buffers and fill them
 * with audio before handing the result over. The caller's pointer is emptied first and set only at
 * the very end, so after a failure it is null and the parts already built are destroyed.
 * Initialization has to succeed before anything can be created.
 */
#include "audio/SoundDevice.h"

#include <vector>

SoundDevice::SoundDevice(std::unique_ptr<platform::AudioBackend> backend)
    : backend_(std::move(backend)) {}

SoundDevice::~SoundDevice() {
  release();
}

int32_t SoundDevice::initialize() {
  // An earlier device is closed first, so sounds made on it must be gone before this call too.
  release();
  if (backend_ == nullptr) {
    return platform::AudioNotInitialised;
  }
  const int32_t result = backend_->open();
  initialized_ = result >= 0;
  return result;
}

int32_t SoundDevice::setPrimaryBufferFormat(uint16_t channels, uint32_t samplesPerSecond,
                                            uint16_t bitsPerSample) {
  if (!initialized_) {
    return platform::AudioNotInitialised;
  }
  return backend_->setOutputFormat(channels, samplesPerSecond, bitsPerSample);
}

int32_t SoundDevice::createSound(std::string_view path, uint32_t creationFlags, int32_t bufferCount,
                                 std::unique_ptr<CSound>& sound) {
  // This empties the caller's unique_ptr and destroys a sound it still held; it is not
  // CSound::reset.
  sound.reset();
  if (!initialized_) {
    return platform::AudioNotInitialised;
  }
  if (path.empty() || bufferCount < 1) {
    return platform::AudioInvalidArgument;
  }
  auto waveFile = std::make_unique<WaveFile>();
  if (!waveFile->open(path) || waveFile->dataSize() == 0) {
    return platform::AudioFailed;
  }
  std::vector<std::unique_ptr<platform::PlaybackBuffer>> buffers;
  int32_t result = platform::AudioOk;
  // Each buffer holds its own copy of the data, so three buffers for a 40000-byte sound take
  // 120000 bytes.
  for (int32_t index = 0; index < bufferCount; ++index) {
    auto buffer =
        backend_->createBuffer(waveFile->format().pcm, waveFile->dataSize(), creationFlags, result);
    if (buffer == nullptr) {
      return result;
    }
    buffers.push_back(std::move(buffer));
  }
  // Read now, because waveFile is null once the sound has taken it over.
  const uint32_t bytes = waveFile->dataSize();
  auto created =
      std::make_unique<CSound>(std::move(buffers), bytes, std::move(waveFile), creationFlags);
  // Filling waits until the sound exists, because fillBuffer reads from the WAV file the sound now
  // owns.
  for (int32_t index = 0; index < bufferCount; ++index) {
    const int32_t filled =
        created->fillBuffer(*created->getBuffer(static_cast<std::size_t>(index)));
    if (filled < 0) {
      return filled;
    }
  }
  sound = std::move(created);
  return result;
}

int32_t SoundDevice::createStreamingOgg(std::string_view path, uint32_t bufferBytes,
                                        uint32_t creationFlags,
                                        std::unique_ptr<CStreamingOgg>& stream) {
  stream.reset();
  if (!initialized_) {
    return platform::AudioNotInitialised;
  }
  if (path.empty() || bufferBytes == 0) {
    return platform::AudioInvalidArgument;
  }
  auto decoder = std::make_unique<OggDecoder>();
  if (!decoder->open(path)) {
    return platform::AudioFailed;
  }
  platform::PcmFormat format;
  // Tag 1 is plain PCM, and the 16 bits match the two-byte samples OggDecoder produces. A stereo
  // stream at 22050 Hz gives a blockAlign of 4 and 88200 bytes per second.
  format.formatTag = 1;
  format.channels = decoder->channels();
  format.samplesPerSecond = decoder->samplesPerSecond();
  format.bitsPerSample = 16;
  format.blockAlign = static_cast<uint16_t>(format.channels * 2);
  format.bytesPerSecond = format.samplesPerSecond * format.blockAlign;
  int32_t result = platform::AudioOk;
  // The two added flags go to the backend alone; the stream's creationFlags() returns just what
  // the caller passed. CStreamingOgg::Tick depends on the play position to choose a half.
  auto buffer = backend_->createBuffer(
      format, bufferBytes,
      creationFlags | platform::BufferPositionNotify | platform::BufferAccuratePosition, result);
  if (buffer == nullptr) {
    return result;
  }
  auto created = std::make_unique<CStreamingOgg>(std::move(buffer), bufferBytes, creationFlags,
                                                 std::move(decoder));
  if (!created->fillWhole()) {
    return platform::AudioFailed;
  }
  stream = std::move(created);
  return result;
}

void SoundDevice::release() {
  // The flag makes a second release do nothing, so the destructor may follow an explicit call.
  if (initialized_) {
    backend_->close();
    initialized_ = false;
  }
}
