#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "audio/SoundDevice.h"
#include "audio/SoundManager.h"
#include "platform/AudioBackend.h"

// The sound device and the manager that plays through it; the manager goes first.
struct SoundSystem {
  std::unique_ptr<SoundDevice> device;
  std::unique_ptr<SoundManager> manager;
};

// Opens the sound device over the backend with the game's mixing format (2 channels,
// 22050 Hz, 16 bits), then creates the sound manager with the preferences' volumes (when there
// are preferences) and loads the fixed sounds and music from soundFolder; sounds that fail to
// load are logged and do not stop start-up. Nothing, with the device released, when the
// device cannot be opened or refuses the format.
std::optional<SoundSystem> initializeSound(std::unique_ptr<platform::AudioBackend> backend,
                                           std::string_view soundFolder = "data/sounds/");
