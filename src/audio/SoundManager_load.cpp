// Sound manager: loading the fixed sounds and music tracks at start-up.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "audio/SoundDevice.h"
#include "audio/SoundManager.h"
#include "core/Log.h"

namespace {

// Fixed effects add BufferStatic to the volume control; music tracks and puzzle sounds are created
// with BufferControlVolume alone.
constexpr uint32_t EffectFlags = platform::BufferControlVolume | platform::BufferStatic;

// Each file at the number its name gives it, so the numbers and the files cannot drift apart.
constexpr std::array<const char*, TableSound::Count> TableFiles = [] {
  using namespace TableSound;
  // The braces start every entry as null, so an id that gets no file below stays null and the
  // static_assert after the table finds it.
  std::array<const char*, Count> files{};
  files[TimeAwardNotify] = "timeAwardNotify.wav";
  files[MoveAwardNotify] = "moveAwardNotify.wav";
  files[Slide] = "slide01.wav";
  // A family of variants takes consecutive ids counted from 0, while its file names count from 1:
  // Slide + 2 is slide03.wav.
  files[Slide + 1] = "slide02.wav";
  files[Slide + 2] = "slide03.wav";
  files[GearConnectFront] = "gearConnectFront1.wav";
  files[GearConnectFront + 1] = "gearConnectFront2.wav";
  files[GearConnectFront + 2] = "gearConnectFront3.wav";
  files[GearConnectSide] = "gearConnectSide1.wav";
  files[GearConnectSide + 1] = "gearConnectSide2.wav";
  files[GearConnectSide + 2] = "gearConnectSide3.wav";
  files[PipeConnectFront] = "pipeConnectFront1.wav";
  files[PipeConnectFront + 1] = "pipeConnectFront2.wav";
  files[PipeConnectFront + 2] = "pipeConnectFront3.wav";
  files[PipeConnectSide] = "pipeConnectSide1.wav";
  files[PipeConnectSide + 1] = "pipeConnectSide2.wav";
  files[PipeConnectSide + 2] = "pipeConnectSide3.wav";
  files[Hiss1] = "hiss01.wav";
  files[Hiss2] = "hiss02.wav";
  files[Hiss3] = "hiss03.wav";
  files[PuzzleDone] = "puzzleDone.wav";
  files[Inflate] = "inflate.wav";
  files[Deflate] = "deflate.wav";
  files[FrameIntro] = "frameIntro.wav";
  files[FrameExtro] = "frameExtro.wav";
  files[TitleFrameIntro] = "titleFrameIntro.wav";
  files[TitleFrameExtro] = "titleFrameExtro.wav";
  files[FrameFlip] = "frameFlip.wav";
  files[IrisOpen] = "irisOpen.wav";
  files[IrisClose] = "irisClose.wav";
  files[FrameHudIntro] = "frameHudIntro.wav";
  files[FrameFailureIntro] = "frameFailureIntro.wav";
  files[FrameSuccessIntro] = "frameSuccessIntro.wav";
  files[AwardRotate90] = "awardRotate90.wav";
  files[AwardRotate180] = "awardRotate180.wav";
  files[AwardRotate270] = "awardRotate270.wav";
  files[AwardChimeBronze] = "awardChimeBronze.wav";
  files[AwardChimeSilver] = "awardChimeSilver.wav";
  files[AwardChimeGold] = "awardChimeGold.wav";
  return files;
}();
// Checked at compile time, because loadSounds and fixedSoundFiles build a std::string from each
// entry, which a null pointer does not allow. Raising TableSound::Count without adding a file
// stops the build here.
static_assert(std::ranges::none_of(TableFiles, [](const char* file) { return file == nullptr; }),
              "every table sound has its file");

// The MusicTrack number is the index here and also in music_ and musicStreams_, so one loop
// counter serves all three in loadSounds.
constexpr std::array<const char*, MusicTrack::Count> MusicFiles = [] {
  std::array<const char*, MusicTrack::Count> files{};
  files[MusicTrack::Ambient] = "ambient0.ogg";
  files[MusicTrack::Puzzle] = "ambient1.ogg";
  files[MusicTrack::TimeMode] = "timeMode.ogg";
  return files;
}();

// The effects other code plays by name, each with the line its failure logs.
struct NamedFile {
  const char* file;
  const char* failure;
};
// The order must match namedSlots in loadSounds, which pairs file and slot by position alone.
// Swapping two rows here without swapping them there would load each sound into the other's slot.
constexpr std::array<NamedFile, 5> NamedFiles = {{
    {"bounce01.wav", "Error while loading soundBounce\n"},
    {"clank.wav", "Error while loading soundClank\n"},
    {"fire.wav", "Error while loading soundFire\n"},
    {"buttonPress.wav", "Error while loading soundButtonPress\n"},
    {"nochime.wav", "Error while loading soundNoChime\n"},
}};

// Turns the index into gears_, which starts at 0, into the file's number, which starts at 1: index
// 0 gives gear1.wav and index 2 gives gear3.wav.
std::string gearFile(std::size_t gear) {
  return "gear" + std::to_string(gear + 1) + ".wav";
}

}  // namespace

// Goes through the music, the named effects, the table and the gears in turn. A failure only
// clears allLoaded and the loops carry on, so one bad file does not cost the game its other
// sounds. The folder is joined to the names as it stands, so it must end with a separator.
bool SoundManager::loadSounds(SoundDevice& device, std::string_view folder) {
  const std::string base(folder);
  bool allLoaded = true;
  // Set before the first file is tried, so it says that loading has run, not that it succeeded.
  fixedSoundsLoaded_ = true;

  for (std::size_t track = 0; track < MusicFiles.size(); ++track) {
    std::unique_ptr<CStreamingOgg> stream;
    if (device.createStreamingOgg(base + MusicFiles[track], MusicBufferBytes,
                                  platform::BufferControlVolume, stream) < 0) {
      logError("Error while loading %s\n", MusicFiles[track]);
      allLoaded = false;
    }
    // The borrowed pointer has to be taken before the move on the next line, which leaves stream
    // null. It stays valid only while music_ at the same index keeps this sound.
    musicStreams_[track] = stream.get();
    music_[track].sound = std::move(stream);
  }

  // Listed in the order of NamedFiles; the shared array size makes an extra slot fail to compile,
  // but not a wrong order.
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
  // Reserves the exact total, so the vector does not reallocate while the four groups are added.
  // The names are returned without a folder.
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
