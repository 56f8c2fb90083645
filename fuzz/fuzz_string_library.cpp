// Reads the input as the string library and looks up texts in it.
#include "FuzzInput.h"
#include "assets/StringLibrary.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "stringLibrary.txt");
  StringLibrary library;
  library.load(path);
  for (const StringMultiLine& entry : library.strings()) {
    if (entry.hasName()) {
      library.getText(entry.name(), u"missing");
    }
  }
  library.find("MENU_PLAY");
  return 0;
}
