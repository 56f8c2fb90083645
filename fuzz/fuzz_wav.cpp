// Reads the input as a WAV file through the chunk reader, then as a sound on the headless
// audio backend.
#include <memory>
#include <vector>

#include "FuzzInput.h"
#include "audio/CSound.h"
#include "audio/SoundDevice.h"
#include "audio/WaveFile.h"
#include "platform/AudioBackend.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  prepareFuzzProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = writeFuzzInput(data, size, "sound.wav");
  {
    WaveFile wave;
    if (wave.open(path)) {
      std::vector<uint8_t> buffer(4096);
      while (wave.read(buffer.data(), buffer.size()) > 0) {
      }
      wave.rewind();
      wave.read(buffer.data(), 7);
    }
  }
  SoundDevice device(std::make_unique<platform::HeadlessAudioBackend>());
  device.initialize();
  std::unique_ptr<CSound> sound;
  device.createSound(path, platform::BufferControlVolume, 2, sound);
  sound.reset();
  return 0;
}
