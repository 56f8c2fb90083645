#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "audio/SoundDevice.h"
#include "audio/SoundManager.h"
#include "platform/AudioBackend.h"

// The box start-up shows when no sound device can be used: its caption, the string-library
// key of its text and the text used when the library has none.
inline constexpr std::string_view AudioStartupErrorCaption = "Audio Startup Error";
inline constexpr std::string_view AudioStartupErrorKey = "strErrAudio";
inline constexpr std::string_view AudioStartupErrorDefault =
    "Error starting game.  Unable to initialize a DirectX-compatible sound device.";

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
