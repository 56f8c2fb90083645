// Reads the input as a font character map (with no image beside it) and lays out and measures
// a text through the glyphs it gave.
#include "FuzzInput.h"
#include "assets/CustomFont.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "font.txt");
  CustomFont font;
  if (font.set(fuzzFolder() + "missing.tga", path, false)) {
    const std::string text = "Brass \xc3\xa9\xe2\x82\xac\xf0\x9f\x94\x94 gears";
    font.stringWidth(text);
    font.fitScale(text, 100);
    font.layoutString(3, 4, text, 1.0f, TextTarget{256, 64});
  }
  return 0;
}
