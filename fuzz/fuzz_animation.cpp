// Reads the input as one ANIMATION block (what follows its keyword) and plays it through.
#include "FuzzInput.h"
#include "assets/Animation.h"
#include "core/FileHandle.h"
#include "core/TokenReader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "animation.txt");
  FileHandle file;
  if (!file.openRead(path, FileLocation::GameFolder, false)) {
    return 0;
  }
  TokenReader reader(file);
  Animation animation;
  animation.load(reader);
  animation.reset();
  constexpr int32_t StepsMs[] = {0, 16, 33, 250, 1000, 5000};
  for (int32_t step : StepsMs) {
    animation.update(step);
    animation.matrix();
  }
  return 0;
}
