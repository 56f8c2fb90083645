// Reads the input as the level list, first as the game's own list and then again as an
// expansion pack appended to it.
#include "FuzzInput.h"
#include "game/LevelList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "levelInfo.txt");
  LevelList levels;
  levels.load(path, 0, 1000);
  levels.load(path, 1001, 2000);
  return 0;
}
