// Reads the input as an Ogg Vorbis music file and decodes a bounded stretch of it, rewinding
// once, then opens it as a music stream on the headless audio backend, fills its buffer again,
// ticks it and resets it.
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "audio/CStreamingOgg.h"
#include "audio/OggDecoder.h"
#include "audio/SoundDevice.h"
#include "platform/AudioBackend.h"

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
  SoundDevice device(std::make_unique<platform::HeadlessAudioBackend>());
  device.initialize();
  std::unique_ptr<CStreamingOgg> stream;
  if (device.createStreamingOgg(path, 16384, platform::BufferControlVolume, stream) >= 0 &&
      stream) {
    stream->fillWhole();
    stream->Tick();
    stream->reset();
  }
  stream.reset();
  return 0;
}
