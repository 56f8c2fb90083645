#include <algorithm>
#include <vector>

#include "platform/AudioBackend.h"

namespace platform {

namespace {

// A buffer that plays nothing. Its position is worked out from the shared clock whenever it
// is asked, so advancing the clock needs no list of buffers.
class HeadlessBuffer : public PlaybackBuffer {
 public:
  HeadlessBuffer(const PcmFormat& format, uint32_t bytes, std::shared_ptr<const uint64_t> clockMs)
      : format_(format),
        data_(bytes, format.bitsPerSample == 8 ? 128 : 0),
        clockMs_(std::move(clockMs)) {}

  uint32_t size() const override { return static_cast<uint32_t>(data_.size()); }

  uint8_t* lock(uint32_t offset, uint32_t bytes) override {
    if (locked_ || offset > data_.size() || bytes > data_.size() - offset) {
      return nullptr;
    }
    locked_ = true;
    return data_.data() + offset;
  }

  int32_t unlock() override {
    if (!locked_) {
      return AudioFailed;
    }
    locked_ = false;
    return AudioOk;
  }

  int32_t play(uint32_t flags) override {
    catchUp();
    looping_ = (flags & PlayLooping) != 0;
    if (!playing_) {
      playing_ = true;
      startMs_ = *clockMs_;
      startPosition_ = position_;
    }
    return AudioOk;
  }

  int32_t stop() override {
    catchUp();
    playing_ = false;
    return AudioOk;
  }

  int32_t setPosition(uint32_t bytes) override {
    catchUp();
    position_ = std::min<uint32_t>(bytes, size());
    startPosition_ = position_;
    startMs_ = *clockMs_;
    return AudioOk;
  }

  int32_t position(uint32_t& bytes) override {
    catchUp();
    bytes = position_;
    return AudioOk;
  }

  bool isPlaying() override {
    catchUp();
    return playing_;
  }

  int32_t setVolume(int32_t hundredthsDb) override {
    volume_ = std::clamp(hundredthsDb, VolumeSilent, VolumeFull);
    return AudioOk;
  }

  int32_t volume() const override { return volume_; }

  int32_t setFrequency(uint32_t samplesPerSecond) override {
    catchUp();
    startPosition_ = position_;
    startMs_ = *clockMs_;
    frequency_ = samplesPerSecond;
    return AudioOk;
  }

  // Nothing is heard, so the place between the speakers does not matter.
  int32_t setPan(int32_t) override { return AudioOk; }

 private:
  // Moves the position to where the clock says it is; a one-shot buffer that ran off its
  // end stops and goes back to the start.
  void catchUp() {
    if (!playing_ || data_.empty()) {
      return;
    }
    const uint64_t rate = frequency_ != 0 ? frequency_ : format_.samplesPerSecond;
    const uint64_t frames = (*clockMs_ - startMs_) * rate / 1000;
    const uint64_t reached = startPosition_ + frames * format_.blockAlign;
    if (reached < data_.size()) {
      position_ = static_cast<uint32_t>(reached);
    } else if (looping_) {
      position_ = static_cast<uint32_t>(reached % data_.size());
    } else {
      position_ = 0;
      playing_ = false;
    }
  }

  PcmFormat format_;
  std::vector<uint8_t> data_;
  std::shared_ptr<const uint64_t> clockMs_;
  bool locked_ = false;
  bool playing_ = false;
  bool looping_ = false;
  uint32_t position_ = 0;       // bytes, as of the last catch-up
  uint32_t startPosition_ = 0;  // bytes, where the current stretch of playing began
  uint64_t startMs_ = 0;        // clock reading when that stretch began
  uint32_t frequency_ = 0;      // samples per second, 0 for the data's own rate
  int32_t volume_ = VolumeFull;
};

}  // namespace

HeadlessAudioBackend::HeadlessAudioBackend() : clockMs_(std::make_shared<uint64_t>(0)) {}

HeadlessAudioBackend::~HeadlessAudioBackend() = default;

int32_t HeadlessAudioBackend::open() {
  open_ = true;
  return AudioOk;
}

int32_t HeadlessAudioBackend::setOutputFormat(uint16_t channels, uint32_t samplesPerSecond,
                                              uint16_t bitsPerSample) {
  if (!open_) {
    return AudioNotInitialised;
  }
  if (channels < 1 || samplesPerSecond < 1 || (bitsPerSample != 8 && bitsPerSample != 16)) {
    return AudioInvalidArgument;
  }
  return AudioOk;
}

std::unique_ptr<PlaybackBuffer> HeadlessAudioBackend::createBuffer(const PcmFormat& format,
                                                                   uint32_t bytes, uint32_t,
                                                                   int32_t& result) {
  if (!open_) {
    result = AudioNotInitialised;
    return nullptr;
  }
  if (!isPlayableFormat(format)) {
    result = AudioBadFormat;
    return nullptr;
  }
  if (bytes == 0) {
    result = AudioInvalidArgument;
    return nullptr;
  }
  result = AudioOk;
  return std::make_unique<HeadlessBuffer>(format, bytes, clockMs_);
}

void HeadlessAudioBackend::close() {
  open_ = false;
}

void HeadlessAudioBackend::advance(uint32_t milliseconds) {
  *clockMs_ += milliseconds;
}

uint64_t HeadlessAudioBackend::nowMs() const {
  return *clockMs_;
}

}  // namespace platform
