#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/WaveFile.h"
#include "platform/AudioBackend.h"

// One sound: its playback buffers, each holding the whole sound, and the WAV file it was
// loaded from (none for music streams).
class CSound {
 public:
  // Takes the buffers the device made, each bufferBytes long, and the file that fills them.
  CSound(std::vector<std::unique_ptr<platform::PlaybackBuffer>> buffers, uint32_t bufferBytes,
         std::unique_ptr<WaveFile> waveFile, uint32_t creationFlags);
  virtual ~CSound();
  CSound(const CSound&) = delete;
  CSound& operator=(const CSound&) = delete;

  // Plays a free buffer (or any one when all play) with the volume in hundredths of a
  // decibel, the frequency (-1 keeps it) and the pan, each where the creation flags allow it.
  // A playing buffer goes on from where it is. AudioNotInitialised without buffers.
  int32_t play(int32_t priority, uint32_t playFlags, int32_t volume, int32_t frequency,
               int32_t pan);

  // Stops every buffer; the positions stay. AudioNotInitialised without buffers.
  int32_t stop();

  // Moves every buffer back to its start; a playing one carries on from there.
  int32_t reset();

  // True when any buffer plays.
  bool isPlaying() const;

  // The buffer at the index, or null when there is none.
  platform::PlaybackBuffer* getBuffer(std::size_t index) const;

  // Writes the WAV file's data into the buffer from its start, padding with silence.
  int32_t fillBuffer(platform::PlaybackBuffer& buffer);

  // The size of each buffer in bytes, and the flags the buffers were made with.
  uint32_t bufferBytes() const { return bufferBytes_; }
  uint32_t creationFlags() const { return creationFlags_; }

 private:
  std::vector<std::unique_ptr<platform::PlaybackBuffer>> buffers_;
  uint32_t bufferBytes_ = 0;
  std::unique_ptr<WaveFile> waveFile_;
  uint32_t creationFlags_ = 0;
};
