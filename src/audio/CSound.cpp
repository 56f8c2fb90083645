/*
 * Plays one sound through a set of interchangeable buffers, so that it can overlap itself.
 * Starting it picks one buffer, applies the settings the creation flags permit and starts that
 * buffer, while stopping, rewinding and asking about playback go over the whole set. The buffers
 * get their samples from the WAV file through fillBuffer, which has to happen before the first
 * play. Results are backend codes, negative for a failure.
 */
#include "audio/CSound.h"

#include <cstdlib>
#include <cstring>

CSound::CSound(std::vector<std::unique_ptr<platform::PlaybackBuffer>> buffers, uint32_t bufferBytes,
               std::unique_ptr<WaveFile> waveFile, uint32_t creationFlags)
    : buffers_(std::move(buffers)),
      bufferBytes_(bufferBytes),
      waveFile_(std::move(waveFile)),
      creationFlags_(creationFlags) {}

CSound::~CSound() = default;

int32_t CSound::play(int32_t, uint32_t playFlags, int32_t volume, int32_t frequency, int32_t pan) {
  // The priority only ever helped a hardware device share out its voices; every buffer here
  // has a voice of its own.
  if (buffers_.empty()) {
    return platform::AudioNotInitialised;
  }
  platform::PlaybackBuffer* chosen = nullptr;
  for (const auto& buffer : buffers_) {
    if (!buffer->isPlaying()) {
      chosen = buffer.get();
      break;
    }
  }
  if (chosen == nullptr) {
    chosen = buffers_[static_cast<std::size_t>(std::rand()) % buffers_.size()].get();
  }
  int32_t result = platform::AudioOk;
  // The settings go in before the start, and the first one refused ends the call, so a refused
  // setting leaves the buffer unstarted.
  if ((creationFlags_ & platform::BufferControlVolume) != 0) {
    result = chosen->setVolume(volume);
  }
  if (result >= 0 && frequency != -1 && (creationFlags_ & platform::BufferControlFrequency) != 0) {
    // Because -1 was sorted out above, a frequency of -2 or lower becomes 0 here instead of
    // wrapping to a huge unsigned number.
    result = chosen->setFrequency(static_cast<uint32_t>(frequency < 0 ? 0 : frequency));
  }
  if (result >= 0 && (creationFlags_ & platform::BufferControlPan) != 0) {
    result = chosen->setPan(pan);
  }
  if (result < 0) {
    return result;
  }
  return chosen->play(playFlags);
}

int32_t CSound::stop() {
  if (buffers_.empty()) {
    return platform::AudioNotInitialised;
  }
  int32_t result = platform::AudioOk;
  for (const auto& buffer : buffers_) {
    const int32_t stopped = buffer->stop();
    if (stopped < 0) {
      // A failure does not end the loop, so the remaining buffers are still stopped; the last
      // failure is the one returned.
      result = stopped;
    }
  }
  return result;
}

int32_t CSound::reset() {
  if (buffers_.empty()) {
    return platform::AudioNotInitialised;
  }
  int32_t result = platform::AudioOk;
  for (const auto& buffer : buffers_) {
    const int32_t moved = buffer->setPosition(0);
    if (moved < 0) {
      result = moved;
    }
  }
  return result;
}

bool CSound::isPlaying() const {
  for (const auto& buffer : buffers_) {
    if (buffer->isPlaying()) {
      return true;
    }
  }
  return false;
}

platform::PlaybackBuffer* CSound::getBuffer(std::size_t index) const {
  return index < buffers_.size() ? buffers_[index].get() : nullptr;
}

int32_t CSound::fillBuffer(platform::PlaybackBuffer& buffer) {
  if (waveFile_ == nullptr) {
    return platform::AudioNotInitialised;
  }
  uint8_t* bytes = buffer.lock(0, buffer.size());
  if (bytes == nullptr) {
    return platform::AudioFailed;
  }
  std::size_t copied = 0;
  if (waveFile_->rewind()) {
    copied = waveFile_->read(bytes, buffer.size());
  }
  // Unsigned 8-bit samples rest at the midpoint 128, signed 16-bit ones at 0. With 900 bytes read
  // into a buffer of 1000, the last 100 get this value; after a failed rewind copied is 0 and the
  // whole buffer does.
  const int silence = waveFile_->format().pcm.bitsPerSample == 8 ? 128 : 0;
  std::memset(bytes + copied, silence, buffer.size() - copied);
  return buffer.unlock();
}
