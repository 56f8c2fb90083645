/*
 * Opens a sound device over a chosen backend, gives access to the headless backend behind such a
 * device, and fills a folder with fixture audio under the game's own file names. A test writes
 * that folder first, then opens a device and loads a SoundManager from the folder.
 */
#include "AudioTestSupport.h"

#include "audio/SoundManager.h"
#include "platform/openal/OpenAlAudioBackend.h"
#include "support/ProcessObjectsFixture.h"

std::unique_ptr<SoundDevice> openTestDevice(TestBackend backend) {
  std::unique_ptr<platform::AudioBackend> made;
  if (backend == TestBackend::OpenAl) {
    made = platform::createOpenAlBackend();
  } else {
    made = std::make_unique<platform::HeadlessAudioBackend>();
  }
  auto device = std::make_unique<SoundDevice>(std::move(made));
  if (device->initialize() < 0 || device->setPrimaryBufferFormat(2, 22050, 16) < 0) {
    return nullptr;
  }
  return device;
}

platform::HeadlessAudioBackend& headlessBackend(SoundDevice& device) {
  // The cast is unchecked, so the device must have been opened with TestBackend::Headless.
  return static_cast<platform::HeadlessAudioBackend&>(device.backend());
}

void writeGameSoundFolder(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (const std::string& name : SoundManager::fixedSoundFiles()) {
    const bool music = std::filesystem::path(name).extension() == ".ogg";
    std::filesystem::copy_file(
        fixturePath(music ? "audio/music_loop.ogg" : "audio/tone_s16_stereo_22k.wav"),
        folder / name, std::filesystem::copy_options::overwrite_existing);
  }
}

const char* backendName(TestBackend backend) {
  return backend == TestBackend::OpenAl ? "OpenAl" : "Headless";
}
