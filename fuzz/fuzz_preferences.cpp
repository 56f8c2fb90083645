// Reads the input as the player's preferences file, writes the settings back and reads them
// once more: the second reading must give the same settings (volumes to the six decimals the
// file keeps), or a setting was lost on the way.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "FuzzInput.h"
#include "core/Preferences.h"

namespace {

// An infinite or not-a-number volume is written as "inf" or "nan" and read back as the same.
bool sameVolume(float written, float read) {
  if (!std::isfinite(written) || !std::isfinite(read)) {
    return std::isnan(written) ? std::isnan(read) : written == read;
  }
  const double difference = std::fabs(static_cast<double>(written) - static_cast<double>(read));
  return difference <= 1e-6 + 1e-6 * std::fabs(static_cast<double>(written));
}

bool sameSettings(const Preferences& first, const Preferences& second) {
  return sameVolume(first.musicVolume, second.musicVolume) &&
         sameVolume(first.effectsVolume, second.effectsVolume) && first.shadows == second.shadows &&
         first.filters == second.filters && first.fullscreen == second.fullscreen &&
         first.intervalImmediate == second.intervalImmediate &&
         first.resolution == second.resolution && first.antialiasing == second.antialiasing &&
         first.windowX == second.windowX && first.windowY == second.windowY &&
         first.language() == second.language();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  writeFuzzInput(data, size, "config/Ostrel Studios/Tarn Vee/tarn.ini");
  Preferences preferences;
  preferences.load();
  preferences.width();
  preferences.height();
  preferences.localPath("data/loc/%s/stringLibrary.txt");
  if (!preferences.save()) {
    return 0;
  }
  Preferences again;
  again.load();
  if (!sameSettings(preferences, again)) {
    std::fprintf(stderr, "preferences changed on the way through tarn.ini\n");
    std::abort();
  }
  return 0;
}
