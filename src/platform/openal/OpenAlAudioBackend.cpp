#include "platform/openal/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <vector>

namespace platform {

namespace {

ALenum alFormat(const PcmFormat& format) {
  if (format.channels == 1) {
    return format.bitsPerSample == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
  }
  return format.bitsPerSample == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

// Hundredths of a decibel to a linear gain; the bottom of the scale is silence.
float gainFromHundredthsDb(int32_t hundredthsDb) {
  if (hundredthsDb <= VolumeSilent) {
    return 0.0f;
  }
  return std::pow(10.0f, static_cast<float>(hundredthsDb) / 2000.0f);
}

// Settings every source of ours shares: placed relative to the listener with no distance
// attenuation, and stereo data sent straight to the speakers when the library allows it.
void setUpSource(ALuint source, const PcmFormat& format, bool directChannels) {
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, -1.0f);
  if (directChannels && format.channels == 2) {
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
}

// The controls both kinds of buffer share: volume, frequency and pan on their source.
class OpenAlBufferBase : public PlaybackBuffer {
 public:
  OpenAlBufferBase(const PcmFormat& format, uint32_t bytes, ALuint source)
      : format_(format), bytes_(bytes), data_(bytes, silence()), source_(source) {}

  ~OpenAlBufferBase() override { alDeleteSources(1, &source_); }

  uint32_t size() const override { return bytes_; }

  uint8_t* lock(uint32_t offset, uint32_t bytes) override {
    if (lockedBytes_ != 0 || bytes == 0 || offset > bytes_ || bytes > bytes_ - offset) {
      return nullptr;
    }
    // A buffer that gave its data away takes a block of silence to write into again.
    if (data_.size() != bytes_) {
      data_.assign(bytes_, silence());
    }
    lockedBytes_ = bytes;
    return data_.data() + offset;
  }

  int32_t setVolume(int32_t hundredthsDb) override {
    volume_ = std::clamp(hundredthsDb, VolumeSilent, VolumeFull);
    alSourcef(source_, AL_GAIN, gainFromHundredthsDb(volume_));
    return alGetError() == AL_NO_ERROR ? AudioOk : AudioFailed;
  }

  int32_t volume() const override { return volume_; }

  int32_t setFrequency(uint32_t samplesPerSecond) override {
    const float pitch = samplesPerSecond == 0 ? 1.0f
                                              : static_cast<float>(samplesPerSecond) /
                                                    static_cast<float>(format_.samplesPerSecond);
    alSourcef(source_, AL_PITCH, pitch);
    return alGetError() == AL_NO_ERROR ? AudioOk : AudioFailed;
  }

  int32_t setPan(int32_t pan) override {
    // The pan becomes a place on a half circle in front of the listener.
    const float side = static_cast<float>(std::clamp(pan, PanLeft, PanRight)) / 10000.0f;
    alSource3f(source_, AL_POSITION, side, 0.0f, -std::sqrt(1.0f - side * side));
    return alGetError() == AL_NO_ERROR ? AudioOk : AudioFailed;
  }

 protected:
  ALint sourceState() const {
    ALint state = AL_INITIAL;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
  }

  // The usable length of a stretch: whole sample frames only.
  uint32_t wholeFrames(uint32_t bytes) const { return bytes - bytes % format_.blockAlign; }

  // The value of a silent sample byte: 8-bit PCM is unsigned.
  uint8_t silence() const { return format_.bitsPerSample == 8 ? 128 : 0; }

  PcmFormat format_;
  uint32_t bytes_;
  std::vector<uint8_t> data_;
  ALuint source_;
  uint32_t lockedBytes_ = 0;
  int32_t volume_ = VolumeFull;
};

// A sound: the whole data in one OpenAL buffer, looping done by the source.
class OpenAlStaticBuffer : public OpenAlBufferBase {
 public:
  OpenAlStaticBuffer(const PcmFormat& format, uint32_t bytes, ALuint source, ALuint buffer)
      : OpenAlBufferBase(format, bytes, source), buffer_(buffer) {
    upload();
  }

  ~OpenAlStaticBuffer() override {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    alDeleteBuffers(1, &buffer_);
  }

  int32_t unlock() override {
    if (lockedBytes_ == 0) {
      return AudioFailed;
    }
    lockedBytes_ = 0;
    // The library takes a copy of the data, and only while no source holds the buffer: take
    // it off, hand the new data over and carry on from the same place.
    uint32_t offset = 0;
    position(offset);
    const bool wasPlaying = sourceState() == AL_PLAYING;
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    const bool uploaded = upload();
    pendingPosition_ = offset;
    if (wasPlaying) {
      startFromPending();
    }
    return uploaded ? AudioOk : AudioFailed;
  }

  int32_t play(uint32_t flags) override {
    alSourcei(source_, AL_LOOPING, (flags & PlayLooping) != 0 ? AL_TRUE : AL_FALSE);
    const ALint state = sourceState();
    if (state == AL_PLAYING) {
      return AudioOk;
    }
    if (state == AL_PAUSED) {
      alSourcePlay(source_);
    } else {
      startFromPending();
    }
    return alGetError() == AL_NO_ERROR ? AudioOk : AudioFailed;
  }

  int32_t stop() override {
    if (sourceState() == AL_PLAYING) {
      alSourcePause(source_);
    }
    return AudioOk;
  }

  int32_t setPosition(uint32_t bytes) override {
    const uint32_t offset = std::min(wholeFrames(bytes), size());
    const ALint state = sourceState();
    if (state == AL_PLAYING || state == AL_PAUSED) {
      alSourcei(source_, AL_BYTE_OFFSET, static_cast<ALint>(offset));
    } else {
      pendingPosition_ = offset;
    }
    return alGetError() == AL_NO_ERROR ? AudioOk : AudioFailed;
  }

  int32_t position(uint32_t& bytes) override {
    const ALint state = sourceState();
    if (state == AL_PLAYING || state == AL_PAUSED) {
      ALint offset = 0;
      alGetSourcei(source_, AL_BYTE_OFFSET, &offset);
      bytes = static_cast<uint32_t>(std::max(offset, 0));
    } else {
      bytes = pendingPosition_;
    }
    return alGetError() == AL_NO_ERROR ? AudioOk : AudioFailed;
  }

  bool isPlaying() override { return sourceState() == AL_PLAYING; }

 private:
  // The library keeps its own copy of the data, so ours is freed once handed over: a sound is
  // not held twice in memory, and a later lock writes over silence.
  bool upload() {
    alBufferData(buffer_, alFormat(format_), data_.data(),
                 static_cast<ALsizei>(wholeFrames(size())),
                 static_cast<ALsizei>(format_.samplesPerSecond));
    std::vector<uint8_t>().swap(data_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
    return alGetError() == AL_NO_ERROR;
  }

  // Starts a stopped source at the position asked for; a one-shot that later runs off its
  // end is back at the start.
  void startFromPending() {
    alSourcei(source_, AL_BYTE_OFFSET, static_cast<ALint>(pendingPosition_));
    alSourcePlay(source_);
    pendingPosition_ = 0;
  }

  ALuint buffer_;
  uint32_t pendingPosition_ = 0;  // bytes; where a stopped source starts when played
};

// A music stream's buffer: the game's memory block, sent to the source a few short stretches
// ahead of the play position. The stretches are queued in ring order, so the play position is
// the start of the oldest queued stretch plus the source's offset into its queue.
class OpenAlStreamBuffer : public OpenAlBufferBase {
 public:
  static constexpr std::size_t QueuedStretches = 8;

  OpenAlStreamBuffer(const PcmFormat& format, uint32_t bytes, ALuint source,
                     const std::array<ALuint, QueuedStretches>& buffers)
      : OpenAlBufferBase(format, bytes, source),
        buffers_(buffers),
        free_(buffers.begin(), buffers.end()) {
    // A 32nd of the buffer per stretch: 8 stretches ahead are a quarter of it, well inside the
    // half the game refills at a time.
    stretchBytes_ = std::max<uint32_t>(wholeFrames(bytes / 32), format.blockAlign);
  }

  ~OpenAlStreamBuffer() override {
    clearQueue();
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  }

  int32_t unlock() override {
    if (lockedBytes_ == 0) {
      return AudioFailed;
    }
    lockedBytes_ = 0;
    return AudioOk;
  }

  int32_t play(uint32_t flags) override {
    looping_ = (flags & PlayLooping) != 0;
    if (active_) {
      return AudioOk;
    }
    active_ = true;
    readCursor_ = stoppedPosition_;
    pump();
    return alGetError() == AL_NO_ERROR ? AudioOk : AudioFailed;
  }

  int32_t stop() override {
    if (active_) {
      uint32_t reached = 0;
      position(reached);
      clearQueue();
      active_ = false;
      stoppedPosition_ = reached;
    }
    return AudioOk;
  }

  int32_t setPosition(uint32_t bytes) override {
    const bool wasActive = active_;
    stop();
    stoppedPosition_ = std::min(wholeFrames(bytes), size());
    if (wasActive) {
      return play(looping_ ? PlayLooping : 0);
    }
    return AudioOk;
  }

  int32_t position(uint32_t& bytes) override {
    pump();
    if (!active_ || queued_.empty()) {
      bytes = stoppedPosition_;
      return AudioOk;
    }
    ALint offset = 0;
    alGetSourcei(source_, AL_BYTE_OFFSET, &offset);
    bytes = static_cast<uint32_t>(
        (queued_.front().start + static_cast<uint32_t>(std::max(offset, 0))) % size());
    return alGetError() == AL_NO_ERROR ? AudioOk : AudioFailed;
  }

  bool isPlaying() override {
    pump();
    return active_;
  }

 private:
  struct Stretch {
    ALuint buffer;
    uint32_t start;  // bytes into the memory block
  };

  // Takes back the stretches the source has played and queues the next ones from the memory
  // block; restarts the source if it ran dry while the game still plays the stream.
  void pump() {
    if (!active_) {
      return;
    }
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (ALint index = 0; index < processed && !queued_.empty(); ++index) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(source_, 1, &buffer);
      free_.push_back(buffer);
      queued_.pop_front();
    }
    while (!free_.empty() && (looping_ || readCursor_ < size())) {
      const uint32_t length = std::min(stretchBytes_, size() - readCursor_);
      const ALuint buffer = free_.front();
      free_.pop_front();
      alBufferData(buffer, alFormat(format_), data_.data() + readCursor_,
                   static_cast<ALsizei>(length), static_cast<ALsizei>(format_.samplesPerSecond));
      alSourceQueueBuffers(source_, 1, &buffer);
      queued_.push_back(Stretch{buffer, readCursor_});
      readCursor_ += length;
      if (readCursor_ >= size() && looping_) {
        readCursor_ = 0;
      }
    }
    if (queued_.empty()) {
      // A one-shot stream ran off its end: stopped, back at the start.
      active_ = false;
      stoppedPosition_ = 0;
      return;
    }
    if (sourceState() != AL_PLAYING) {
      alSourcePlay(source_);
    }
  }

  void clearQueue() {
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);
    for (const auto& stretch : queued_) {
      free_.push_back(stretch.buffer);
    }
    queued_.clear();
  }

  std::array<ALuint, QueuedStretches> buffers_;
  std::deque<ALuint> free_;
  std::deque<Stretch> queued_;
  uint32_t stretchBytes_ = 0;
  uint32_t readCursor_ = 0;       // bytes; where the next stretch starts
  uint32_t stoppedPosition_ = 0;  // bytes; the position while stopped
  bool active_ = false;
  bool looping_ = false;
};

class OpenAlAudioBackend : public AudioBackend {
 public:
  ~OpenAlAudioBackend() override { close(); }

  int32_t open() override {
    close();
    device_ = alcOpenDevice(nullptr);
    return device_ != nullptr ? AudioOk : AudioFailed;
  }

  int32_t setOutputFormat(uint16_t channels, uint32_t samplesPerSecond,
                          uint16_t bitsPerSample) override {
    if (device_ == nullptr) {
      return AudioNotInitialised;
    }
    if (channels < 1 || samplesPerSecond < 1 || (bitsPerSample != 8 && bitsPerSample != 16)) {
      return AudioInvalidArgument;
    }
    destroyContext();
    // OpenAL Soft picks the speaker layout and sample type itself; the mixing rate is ours.
    // No source of ours feeds an effect, and every voice the library makes up front (256 of
    // them) carries mixing state for each auxiliary send: without sends the context is about
    // 0.8 MB smaller.
    const std::array<ALCint, 5> attributes = {ALC_FREQUENCY, static_cast<ALCint>(samplesPerSecond),
                                              ALC_MAX_AUXILIARY_SENDS, 0, 0};
    context_ = alcCreateContext(device_, attributes.data());
    if (context_ == nullptr || alcMakeContextCurrent(context_) != ALC_TRUE) {
      destroyContext();
      return AudioFailed;
    }
    directChannels_ = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
    alGetError();
    return AudioOk;
  }

  std::unique_ptr<PlaybackBuffer> createBuffer(const PcmFormat& format, uint32_t bytes,
                                               uint32_t flags, int32_t& result) override {
    if (context_ == nullptr) {
      result = AudioNotInitialised;
      return nullptr;
    }
    if (!isPlayableFormat(format)) {
      result = AudioBadFormat;
      return nullptr;
    }
    if (bytes < format.blockAlign) {
      result = AudioInvalidArgument;
      return nullptr;
    }
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      result = AudioOutOfMemory;
      return nullptr;
    }
    setUpSource(source, format, directChannels_);
    std::unique_ptr<PlaybackBuffer> buffer;
    if ((flags & BufferPositionNotify) != 0) {
      std::array<ALuint, OpenAlStreamBuffer::QueuedStretches> names{};
      alGenBuffers(static_cast<ALsizei>(names.size()), names.data());
      if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        result = AudioOutOfMemory;
        return nullptr;
      }
      buffer = std::make_unique<OpenAlStreamBuffer>(format, bytes, source, names);
    } else {
      ALuint name = 0;
      alGenBuffers(1, &name);
      if (alGetError() != AL_NO_ERROR) {
        alDeleteSources(1, &source);
        result = AudioOutOfMemory;
        return nullptr;
      }
      buffer = std::make_unique<OpenAlStaticBuffer>(format, bytes, source, name);
    }
    result = alGetError() == AL_NO_ERROR ? AudioOk : AudioFailed;
    if (result != AudioOk) {
      return nullptr;
    }
    return buffer;
  }

  void close() override {
    destroyContext();
    if (device_ != nullptr) {
      alcCloseDevice(device_);
      device_ = nullptr;
    }
  }

 private:
  void destroyContext() {
    if (context_ != nullptr) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context_);
      context_ = nullptr;
    }
  }

  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  bool directChannels_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> createOpenAlBackend() {
  return std::make_unique<OpenAlAudioBackend>();
}

}  // namespace platform
