// Sound manager: loading the fixed sounds and music tracks at start-up.
#include <array>
#include <string>
#include <string_view>

#include "audio/SoundDevice.h"
#include "audio/SoundManager.h"
#include "core/Log.h"

namespace {

constexpr uint32_t EffectFlags = platform::BufferControlVolume | platform::BufferStatic;

constexpr std::array<const char*, SoundManager::TableSoundCount> TableFiles = {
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
};

constexpr std::array<const char*, SoundManager::MusicTrackCount> MusicFiles = {
    "ambient0.ogg", "ambient1.ogg", "timeMode.ogg"};

// The effects other code plays by name, each with the line its failure logs.
struct NamedFile {
  const char* file;
  const char* failure;
};
constexpr std::array<NamedFile, 5> NamedFiles = {{
    {"bounce01.wav", "Error while loading soundBounce\n"},
    {"clank.wav", "Error while loading soundClank\n"},
    {"fire.wav", "Error while loading soundFire\n"},
    {"buttonPress.wav", "Error while loading soundButtonPress\n"},
    {"nochime.wav", "Error while loading soundNoChime\n"},
}};

std::string gearFile(std::size_t gear) {
  return "gear" + std::to_string(gear + 1) + ".wav";
}

// The ids other code plays by name index this table.
static_assert(std::string_view(TableFiles[SoundManager::SoundHiss1]) == "hiss01.wav");
static_assert(std::string_view(TableFiles[SoundManager::SoundHiss3]) == "hiss03.wav");
static_assert(std::string_view(TableFiles[SoundManager::SoundPuzzleDone]) == "puzzleDone.wav");
static_assert(std::string_view(TableFiles[SoundManager::SoundInflate]) == "inflate.wav");
static_assert(std::string_view(TableFiles[SoundManager::SoundDeflate]) == "deflate.wav");
static_assert(std::string_view(TableFiles[SoundManager::SoundFrameExtro]) == "frameExtro.wav");
static_assert(std::string_view(TableFiles[SoundManager::SoundTitleFrameIntro]) ==
              "titleFrameIntro.wav");
static_assert(std::string_view(TableFiles[SoundManager::SoundIrisOpen]) == "irisOpen.wav");
static_assert(std::string_view(TableFiles[SoundManager::SoundFrameHudIntro]) ==
              "frameHudIntro.wav");
static_assert(std::string_view(MusicFiles[SoundManager::AmbientTrack]) == "ambient0.ogg");
static_assert(std::string_view(MusicFiles[SoundManager::TimeModeTrack]) == "timeMode.ogg");

}  // namespace

bool SoundManager::loadSounds(SoundDevice& device, std::string_view folder) {
  const std::string base(folder);
  bool allLoaded = true;

  for (std::size_t track = 0; track < MusicFiles.size(); ++track) {
    std::unique_ptr<CStreamingOgg> stream;
    if (device.createStreamingOgg(base + MusicFiles[track], MusicBufferBytes,
                                  platform::BufferControlVolume, stream) < 0) {
      logError("Error while loading %s\n", MusicFiles[track]);
      allLoaded = false;
    }
    musicStreams_[track] = stream.get();
    music_[track].sound = std::move(stream);
  }

  const std::array<SoundSlot*, NamedFiles.size()> namedSlots = {&bounce_, &clank_, &fire_,
                                                                &buttonPress_, &noChime_};
  for (std::size_t index = 0; index < NamedFiles.size(); ++index) {
    if (device.createSound(base + NamedFiles[index].file, EffectFlags, 1,
                           namedSlots[index]->sound) < 0) {
      logError("%s", NamedFiles[index].failure);
      allLoaded = false;
    }
  }

  for (std::size_t id = 0; id < TableFiles.size(); ++id) {
    const std::string path = base + TableFiles[id];
    if (device.createSound(path, EffectFlags, 1, table_[id].sound) < 0) {
      logError("Error while loading sound %s\n", path.c_str());
      allLoaded = false;
    }
  }

  for (std::size_t gear = 0; gear < gears_.size(); ++gear) {
    const std::string path = base + gearFile(gear);
    if (device.createSound(path, EffectFlags, 1, gears_[gear].sound) < 0) {
      logError("Error while loading soundGear\n");
      allLoaded = false;
    }
  }
  return allLoaded;
}

std::vector<std::string> SoundManager::fixedSoundFiles() {
  std::vector<std::string> files;
  files.reserve(NamedFiles.size() + TableFiles.size() + GearSoundCount + MusicFiles.size());
  for (const NamedFile& named : NamedFiles) {
    files.emplace_back(named.file);
  }
  files.insert(files.end(), TableFiles.begin(), TableFiles.end());
  for (std::size_t gear = 0; gear < GearSoundCount; ++gear) {
    files.push_back(gearFile(gear));
  }
  files.insert(files.end(), MusicFiles.begin(), MusicFiles.end());
  return files;
}
