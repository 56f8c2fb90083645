#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameMode.h"
#include "game/GameContent.h"
#include "game/GameFlow.h"
#include "game/PuzzleFlow.h"

class AssetLibrary;
class Log;
class Preferences;
class RandomTable;
class SoundDevice;
class SoundManager;
class StringLibrary;

// The process-wide objects a tool runs the game's code with, created in the game's start-up
// order and cleared again when the tool ends: a log that keeps a copy of every line, the
// random table, the player's preferences, the string library and the asset library when the
// data folder has them, a sound manager over the headless sound device (it reads and keeps
// sounds, plays nothing and has no fixed sounds loaded), the particle manager, the level list
// when the tool asks for it, and the game flow's record. No window and no sound output.
class ToolProcess {
 public:
  ToolProcess();
  ~ToolProcess();
  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  // Makes the folder holding data/ the working folder, as the game's own folder is for the
  // game; false after a line on standard error when it is not a folder.
  bool enterGameFolder(const std::string& folder);
  // A path given on the command line as the game would name it: relative to the game folder
  // when it lies inside it, else absolute. A relative path is looked up from the folder the
  // tool was started in, then from the game folder.
  std::string gamePath(const std::string& commandLinePath) const;

  // The rest of the game's start-up: loads the string library of the preferences' language
  // when it exists, opens the headless sound device and creates the sound manager with the
  // preferences' volumes, then runs the game's content start-up for the asset library when
  // "data/assetLibrary.txt" exists (a library's failure is on the log and does not stop the
  // tool), the particle manager, the level list with the expansion packs as asked, and the game
  // flow's record. False after a log line when the sound device refuses.
  bool startGame(ContentRead levelList = ContentRead::Never);

  // The lines logged since the last call.
  std::vector<std::string> takeLog();

  // The process objects startGame made (borrowed); null before it or when it failed first.
  SoundManager* soundManager() const { return soundManager_.get(); }
  SoundDevice* soundDevice() const { return soundDevice_.get(); }
  // The asset library, empty when the game folder has none.
  AssetLibrary& assetLibrary() { return *assetLibrary_; }
  // What the puzzle flow plays through: the sound manager, the sound device, the particle
  // manager and the asset and string libraries, each null before startGame.
  PuzzleServices puzzleServices() const {
    return {.sounds = soundManager_.get(),
            .soundDevice = soundDevice_.get(),
            .particles = content_.particleManager.get(),
            .assets = assetLibrary_.get(),
            .strings = stringLibrary_.get()};
  }
  // The game mode and the challenge limits the tool's puzzles are loaded with.
  GameFlow& gameFlow() { return gameFlow_; }
  // What startGame's content start-up made and what an interface of the tool's runs with.
  const GameContent& content() const { return content_; }
  Preferences& preferences() { return *preferences_; }
  // Advances the headless device's clock, as time passes for a real device.
  void advanceSound(int32_t elapsedMs);

 private:
  void loadStrings();

  std::filesystem::path startFolder_;
  std::unique_ptr<Log> log_;
  std::unique_ptr<RandomTable> randomTable_;
  std::unique_ptr<Preferences> preferences_;
  std::unique_ptr<StringLibrary> stringLibrary_;
  std::unique_ptr<SoundDevice> soundDevice_;
  std::unique_ptr<SoundManager> soundManager_;
  std::unique_ptr<AssetLibrary> assetLibrary_;
  GameFlow gameFlow_;
  GameContent content_;
};

// Reads a game mode word of the command line ("inventor", "time" or "move").
std::optional<GameMode> parseGameMode(std::string_view word);
// The command line's word for a game mode.
std::string_view gameModeWord(GameMode mode);
