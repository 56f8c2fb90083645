#include "AudioTestSupport.h"

#include <array>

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
  return static_cast<platform::HeadlessAudioBackend&>(device.backend());
}

void writeGameSoundFolder(const std::filesystem::path& folder) {
  static constexpr std::array<const char*, 47> effects = {"bounce01.wav",
                                                          "clank.wav",
                                                          "fire.wav",
                                                          "buttonPress.wav",
                                                          "nochime.wav",
                                                          "timeAwardNotify.wav",
                                                          "moveAwardNotify.wav",
                                                          "slide01.wav",
                                                          "slide02.wav",
                                                          "slide03.wav",
                                                          "gearConnectFront1.wav",
                                                          "gearConnectFront2.wav",
                                                          "gearConnectFront3.wav",
                                                          "gearConnectSide1.wav",
                                                          "gearConnectSide2.wav",
                                                          "gearConnectSide3.wav",
                                                          "pipeConnectFront1.wav",
                                                          "pipeConnectFront2.wav",
                                                          "pipeConnectFront3.wav",
                                                          "pipeConnectSide1.wav",
                                                          "pipeConnectSide2.wav",
                                                          "pipeConnectSide3.wav",
                                                          "hiss01.wav",
                                                          "hiss02.wav",
                                                          "hiss03.wav",
                                                          "puzzleDone.wav",
                                                          "inflate.wav",
                                                          "deflate.wav",
                                                          "frameIntro.wav",
                                                          "frameExtro.wav",
                                                          "titleFrameIntro.wav",
                                                          "titleFrameExtro.wav",
                                                          "frameFlip.wav",
                                                          "irisOpen.wav",
                                                          "irisClose.wav",
                                                          "frameHudIntro.wav",
                                                          "frameFailureIntro.wav",
                                                          "frameSuccessIntro.wav",
                                                          "awardRotate90.wav",
                                                          "awardRotate180.wav",
                                                          "awardRotate270.wav",
                                                          "awardChimeBronze.wav",
                                                          "awardChimeSilver.wav",
                                                          "awardChimeGold.wav",
                                                          "gear1.wav",
                                                          "gear2.wav",
                                                          "gear3.wav"};
  std::filesystem::create_directories(folder);
  for (const char* name : effects) {
    std::filesystem::copy_file(fixturePath("audio/tone_s16_stereo_22k.wav"), folder / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  for (const char* name : {"ambient0.ogg", "ambient1.ogg", "timeMode.ogg"}) {
    std::filesystem::copy_file(fixturePath("audio/music_loop.ogg"), folder / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

const char* backendName(TestBackend backend) {
  return backend == TestBackend::OpenAl ? "OpenAl" : "Headless";
}
