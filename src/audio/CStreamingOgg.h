#pragma once

#include <cstdint>
#include <memory>

#include "audio/CSound.h"
#include "audio/OggDecoder.h"

// A music track streamed from an Ogg Vorbis file: one looping buffer of a few seconds split
// into two halves; while the device plays one half, the tick decodes the next stretch of the
// file into the other, so the track loops forever without a gap.
class CStreamingOgg : public CSound {
 public:
  // Takes the device's buffer of bufferBytes (two halves) and the decoder it is filled from.
  CStreamingOgg(std::unique_ptr<platform::PlaybackBuffer> buffer, uint32_t bufferBytes,
                uint32_t creationFlags, std::unique_ptr<OggDecoder> decoder);
  ~CStreamingOgg() override;

  // Decodes into the whole buffer from the decoder's current place; false when the buffer
  // cannot be locked or unlocked.
  bool fillWhole();

  // Refills the half the device has left. Logs "Error getting current position in
  // CStreamingOgg::Tick()\n" when the position cannot be read; a failed lock or unlock stops
  // the track.
  void Tick();

  // Stops, rewinds the file and refills the whole buffer, so the next play starts from the
  // beginning of the music. A failure code when the buffer cannot be locked or unlocked.
  int32_t reset();

  // The half to refill next, 0 or 1.
  int32_t nextHalf() const { return nextHalf_; }

 private:
  void refillHalf(int32_t half);

  int32_t nextHalf_ = 0;
  std::unique_ptr<OggDecoder> decoder_;
};
