// Reads the input as an Ogg Vorbis music file and decodes a bounded stretch of it, rewinding
// once, as a music stream refills its buffer.
#include <vector>

#include "FuzzInput.h"
#include "audio/OggDecoder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "music.ogg");
  OggDecoder decoder;
  if (decoder.open(path)) {
    std::vector<uint8_t> buffer(65536);
    decoder.decodeInto(buffer.data(), buffer.size());
    decoder.rewind();
    decoder.decodeInto(buffer.data(), 1000);
  }
  return 0;
}
