// Sound manager: a puzzle's SOUND blocks, its sounds and the request cycle of power.
#include <filesystem>

#include "audio/CSound.h"
#include "audio/SoundDevice.h"
#include "audio/SoundManager.h"
#include "core/Log.h"
#include "core/TokenReader.h"

namespace {

// A puzzle names its sounds relative to the game folder; a path that would leave it (absolute,
// or climbing out with "..") is not followed.
bool staysInGameFolder(const std::string& path) {
  // has_root_path also catches a path that has only a root name, such as "C:x.wav" on Windows,
  // which is not absolute yet still leaves the folder.
  const std::filesystem::path name(path);
  if (name.has_root_path()) {
    return false;
  }
  // Whole components are compared, without resolving the path: "a/../b.wav" is refused although it
  // would end up inside, while "a..b.wav" passes.
  for (const auto& part : name) {
    if (part == "..") {
      return false;
    }
  }
  return true;
}

}  // namespace

bool SoundManager::readSoundEntries(TokenReader& reader, int32_t count,
                                    std::vector<SoundEntry>& entries) {
  // Entries are added as their blocks are read, so a count larger than the file can hold
  // costs nothing before the reading fails.
  for (int32_t block = 0; block < count; ++block) {
    // Both words are read before either is checked, so a malformed opening can use up two words of
    // the reader.
    const auto keyword = reader.readWord();
    const auto open = reader.readWord();
    if (!keyword || !open || *keyword != "SOUND" || *open != "{") {
      return false;
    }
    SoundEntry entry;
    for (auto word = reader.readWord(); word && *word != "}"; word = reader.readWord()) {
      if (*word == "WAVFILE") {
        const auto path = reader.readWord();
        if (!path) {
          return false;
        }
        // A second WAVFILE in the same block replaces the first path.
        entry.wavPath = *path;
      } else if (*word == "NOFADE") {
        entry.fade = false;
      } else if (*word == "LOOP") {
        entry.loop = true;
      } else {
        // Only this one word is skipped; a value following it is read as the next property and
        // logs its own warning if unknown.
        logError("Warning: Ignoring unrecognized sound property, %s\n", word->c_str());
      }
    }
    entries.push_back(std::move(entry));
  }
  return true;
}

bool SoundManager::readSoundBlocks(TokenReader& reader, int32_t count) {
  unloadPuzzleSounds();
  const bool read = readSoundEntries(reader, count, customEntries_);
  // Slots are added even when reading failed part way, because the other methods use an entry's
  // index in customSlots_ without checking it. Both vectors must keep the same length.
  while (customSlots_.size() < customEntries_.size()) {
    customSlots_.emplace_back();
  }
  return read;
}

bool SoundManager::loadPuzzleSounds(SoundDevice& device) {
  bool allLoaded = true;
  for (std::size_t index = 0; index < customEntries_.size(); ++index) {
    const SoundEntry& entry = customEntries_[index];
    SoundSlot& slot = customSlots_[index];
    // An entry without a path is not a failure. Skipping filled slots lets a repeated call try
    // only the sounds that are still missing.
    if (entry.wavPath.empty() || slot.sound != nullptr) {
      continue;
    }
    // The path test comes first, so a path that leaves the folder never reaches the device.
    if (!staysInGameFolder(entry.wavPath) ||
        device.createSound(entry.wavPath, platform::BufferControlVolume, 1, slot.sound) < 0) {
      logError("Error while loading sound %s\n", entry.wavPath.c_str());
      allLoaded = false;
    }
    slot.followsEffectsFade = entry.fade;
  }
  return allLoaded;
}

void SoundManager::playCustomSound(int32_t index) {
  if (index < 0 || index >= customSoundCount()) {
    return;
  }
  SoundSlot& slot = customSlots_[static_cast<std::size_t>(index)];
  if (slot.sound == nullptr) {
    return;
  }
  // With duration and elapsed both 0, fading() is false, so a fade left over from
  // updateCustomSounds no longer counts as running when the sound starts.
  slot.fadeTarget = effectsVolume_;
  slot.fadeDurationMs = 0;
  slot.fadeElapsedMs = 0;
  // A failed rewind is only logged; the play is still tried.
  if (slot.sound->reset() < 0) {
    logError("Warning: customSound.reset() failed\n");
  }
  const bool loop = customEntries_[static_cast<std::size_t>(index)].loop;
  if (playSlot(slot, 0, loop ? platform::PlayLooping : 0, effectsVolume_, -1, 0) < 0) {
    logError("Warning: customSound.play() failed\n");
  }
}

// Leaves requested alone: updateCustomSounds needs it to tell a loop that has lost its request
// from one that never had any.
void SoundManager::clearCustomRequests() {
  for (auto& entry : customEntries_) {
    entry.requestCount = 0;
  }
}

void SoundManager::requestCustomSound(int32_t index) {
  if (index < 0 || index >= customSoundCount()) {
    return;
  }
  SoundEntry& entry = customEntries_[static_cast<std::size_t>(index)];
  ++entry.requestCount;
  entry.requested = true;
}

// Takes the counts gathered since clearCustomRequests. A loop requested twice fades in once; if
// the next cycle requests it 0 times, it fades out over 250 ms. A loop not requested since loading
// is left alone. A sound that does not loop starts again on each update that finds a request, once
// however high the count.
void SoundManager::updateCustomSounds() {
  for (std::size_t index = 0; index < customEntries_.size(); ++index) {
    const SoundEntry& entry = customEntries_[index];
    SoundSlot& slot = customSlots_[index];
    if (slot.sound == nullptr) {
      continue;
    }
    if (entry.loop && entry.requestCount > 0) {
      fadeInLooping(slot, effectsVolume_, 250);
    } else if (entry.loop && entry.requested) {
      fadeSlot(slot, 0.0f, 250);
    } else if (!entry.loop && entry.requestCount > 0) {
      rewindAndPlayOnce(slot);
    }
  }
}

// Slots whose sound failed to load are null and are passed over. Both vectors are emptied together
// so that their indices still match afterwards.
void SoundManager::unloadPuzzleSounds() {
  for (auto& slot : customSlots_) {
    if (slot.sound != nullptr) {
      slot.sound->stop();
    }
  }
  customSlots_.clear();
  customEntries_.clear();
}
