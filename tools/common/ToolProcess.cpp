/*
 * Builds the game's process-wide objects for a tool, owns them, and lends plain pointers to the
 * log, random table and preferences through processObjects(). The constructor makes what needs no
 * game folder argument; enterGameFolder then changes the working folder, and startGame adds
 * strings, sound and game content on top. gamePath relates the folder the tool was started in to
 * the current one, so its answer depends on whether enterGameFolder has run. The last two
 * functions translate between game modes and their command line words.
 */
#include "common/ToolProcess.h"

#include <cstdio>
#include <system_error>

#include "assets/AssetLibrary.h"
#include "assets/StringLibrary.h"
#include "audio/SoundDevice.h"
#include "audio/SoundManager.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/ProcessObjects.h"
#include "core/RandomTable.h"
#include "platform/AudioBackend.h"

ToolProcess::ToolProcess() {
  std::error_code error;
  // Taken before enterGameFolder can change the working folder, because gamePath resolves the
  // user's relative paths from here.
  startFolder_ = std::filesystem::current_path(error);
  processObjects() = ProcessObjects{};
  log_ = std::make_unique<Log>(Log::Destination::ConsoleOnly);
  log_->startCapture();
  // Each object is published as soon as it is ready, so the steps after it can reach it; the log
  // comes first.
  processObjects().log = log_.get();
  randomTable_ = std::make_unique<RandomTable>();
  processObjects().randomTable = randomTable_.get();
  preferences_ = std::make_unique<Preferences>();
  preferences_->load();
  processObjects().preferences = preferences_.get();
  assetLibrary_ = std::make_unique<AssetLibrary>();
}

void ToolProcess::loadStrings() {
  // Scrollers take their text from the library while the puzzle is read, so it comes first.
  const std::string path = preferences_->localPath(StringLibraryPattern);
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    // A missing file is no failure: stringLibrary_ stays null and is handed on as null.
    return;
  }
  logInfo("Loading localized strings.\n");
  stringLibrary_ = std::make_unique<StringLibrary>();
  stringLibrary_->load(path);
}

ToolProcess::~ToolProcess() {
  // Nobody may reach an object while it goes; every sound goes before the device that made it.
  processObjects() = ProcessObjects{};
  assetLibrary_.reset();
  stringLibrary_.reset();
  soundManager_.reset();
  // There is no device when startGame never ran or failed.
  if (soundDevice_) {
    soundDevice_->release();
  }
  soundDevice_.reset();
}

bool ToolProcess::enterGameFolder(const std::string& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    std::fprintf(stderr, "Not a folder: %s\n", folder.c_str());
    return false;
  }
  std::filesystem::current_path(folder, error);
  if (error) {
    std::fprintf(stderr, "Cannot enter the folder %s\n", folder.c_str());
    return false;
  }
  return true;
}

std::string ToolProcess::gamePath(const std::string& commandLinePath) const {
  std::error_code error;
  const std::filesystem::path given(commandLinePath);
  // Started in /work with /game as the game folder, "data/a.txt" is returned unchanged when only
  // /game/data/a.txt exists. A file found in neither folder is resolved from the start folder
  // below.
  if (given.is_relative() && !std::filesystem::exists(startFolder_ / given, error) &&
      std::filesystem::exists(given, error)) {
    return given.generic_string();
  }
  // Joining an absolute path to startFolder_ gives that path itself, so this covers both kinds.
  // The file need not exist, and resolving links on both sides makes the comparison by text below
  // valid.
  const std::filesystem::path absolute =
      std::filesystem::weakly_canonical(startFolder_ / commandLinePath, error);
  if (error) {
    return commandLinePath;
  }
  const std::filesystem::path gameFolder =
      std::filesystem::weakly_canonical(std::filesystem::current_path(error), error);
  if (error) {
    return absolute.string();
  }
  const std::filesystem::path relative = absolute.lexically_relative(gameFolder);
  // Against /game, /game/data/a.txt becomes "data/a.txt", while /other/b.txt becomes
  // "../other/b.txt" and stays absolute. The result is empty when no relative path exists, as
  // between two Windows drives.
  if (relative.empty() || *relative.begin() == "..") {
    return absolute.string();
  }
  return relative.generic_string();
}

bool ToolProcess::startGame(ContentRead levelList) {
  loadStrings();
  soundDevice_ = std::make_unique<SoundDevice>(std::make_unique<platform::HeadlessAudioBackend>());
  if (soundDevice_->initialize() < 0 || soundDevice_->setPrimaryBufferFormat(2, 22050, 16) < 0) {
    logError("Error: the headless sound device could not be opened.\n");
    // Dropping the device here makes soundDevice() null after a failure and leaves the destructor
    // nothing to release.
    soundDevice_->release();
    soundDevice_.reset();
    return false;
  }
  soundManager_ = std::make_unique<SoundManager>();
  soundManager_->setMusicVolume(preferences_->musicVolume);
  soundManager_->setEffectsVolume(preferences_->effectsVolume);

  // This comes last because it takes the string library and the sound manager made above.
  loadGameContent(content_,
                  {.assets = *assetLibrary_,
                   .gameFlow = gameFlow_,
                   .preferences = *preferences_,
                   .strings = stringLibrary_.get(),
                   .sounds = soundManager_.get()},
                  {.assetLibrary = ContentRead::WhenPresent,
                   .levelList = levelList,
                   .playerProgress = false,
                   .interface = false});
  return true;
}

void ToolProcess::advanceSound(int32_t elapsedMs) {
  if (soundDevice_ && elapsedMs > 0) {
    // The cast holds because startGame creates the device with this backend. The test for a
    // positive time keeps -1 from becoming 4294967295 as unsigned.
    static_cast<platform::HeadlessAudioBackend&>(soundDevice_->backend())
        .advance(static_cast<uint32_t>(elapsedMs));
  }
}

std::vector<std::string> ToolProcess::takeLog() {
  return log_->takeCaptured();
}

// The match is exact, so "Time" gives nothing.
std::optional<GameMode> parseGameMode(std::string_view word) {
  if (word == "inventor") {
    return GameMode::Inventor;
  }
  if (word == "time") {
    return GameMode::Time;
  }
  if (word == "move") {
    return GameMode::Move;
  }
  return std::nullopt;
}

std::string_view gameModeWord(GameMode mode) {
  switch (mode) {
    case GameMode::Time:
      return "time";
    case GameMode::Move:
      return "move";
    // Inventor shares the return after the switch, which also gives a value outside the
    // enumeration a word.
    case GameMode::Inventor:
      break;
  }
  return "inventor";
}
