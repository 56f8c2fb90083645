// Reads the input as the player's preferences file, then writes the settings back and reads
// them once more.
#include "FuzzInput.h"
#include "core/Preferences.h"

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
  if (preferences.save()) {
    Preferences again;
    again.load();
  }
  return 0;
}
