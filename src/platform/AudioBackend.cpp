/*
 * Tests a PCM format field by field and refuses it at the first value outside the limits.
 */
#include "platform/AudioBackend.h"

namespace platform {

bool isPlayableFormat(const PcmFormat& format) {
  if (format.formatTag != 1 || format.channels < 1 || format.channels > 2) {
    return false;
  }
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) {
    return false;
  }
  // For 16-bit stereo the frame must be 2 * 16 / 8 = 4 bytes.
  if (format.blockAlign != format.channels * format.bitsPerSample / 8) {
    return false;
  }
  return format.samplesPerSecond >= 1 && format.samplesPerSecond <= 192000;
}

}  // namespace platform
