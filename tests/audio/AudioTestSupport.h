#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "audio/SoundDevice.h"
#include "platform/AudioBackend.h"
#include "support/ProcessObjectsFixture.h"

// The two backends the audio tests run on: OpenAL Soft (its null output under the test
// command) and the headless one, whose clock the test moves.
enum class TestBackend { OpenAl, Headless };

// A sound device opened with the game's output format over the backend; null when the
// backend cannot open.
std::unique_ptr<SoundDevice> openTestDevice(TestBackend backend);

// The headless backend of a device made by openTestDevice(TestBackend::Headless).
platform::HeadlessAudioBackend& headlessBackend(SoundDevice& device);

// Fills folder with every fixed sound and music file of the game, copied from the fixtures.
void writeGameSoundFolder(const std::filesystem::path& folder);

const char* backendName(TestBackend backend);

// A test run once over each backend, with a sound device opened on it.
class SoundDeviceTest : public ProcessObjectsTest,
                        public ::testing::WithParamInterface<TestBackend> {
 protected:
  void SetUp() override {
    ProcessObjectsTest::SetUp();
    device = openTestDevice(GetParam());
    ASSERT_NE(device, nullptr);
  }
  void TearDown() override {
    device.reset();
    ProcessObjectsTest::TearDown();
  }

  std::unique_ptr<SoundDevice> device;
};
