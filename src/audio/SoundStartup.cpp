/*
 * Builds the sound device first and then the manager that loads through it, and hands the caller
 * both or nothing.
 */
#include "audio/SoundStartup.h"

#include "core/Preferences.h"
#include "core/ProcessObjects.h"

std::optional<SoundSystem> initializeSound(std::unique_ptr<platform::AudioBackend> backend,
                                           std::string_view soundFolder) {
  SoundSystem system;
  system.device = std::make_unique<SoundDevice>(std::move(backend));
  // The format is set only after initialize succeeds; a negative result from either call gives up.
  if (system.device->initialize() < 0 || system.device->setPrimaryBufferFormat(2, 22050, 16) < 0) {
    system.device->release();
    return std::nullopt;
  }
  system.manager = std::make_unique<SoundManager>();
  if (const Preferences* preferences = processObjects().preferences; preferences != nullptr) {
    system.manager->setMusicVolume(preferences->musicVolume);
    system.manager->setEffectsVolume(preferences->effectsVolume);
  }
  system.manager->loadSounds(*system.device, soundFolder);
  return system;
}
