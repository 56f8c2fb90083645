#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameMode.h"
#include "game/GameFlow.h"
#include "game/PuzzleFlow.h"

class AssetLibrary;
class Log;
class ParticleManager;
class Preferences;
class RandomTable;
class SoundDevice;
class SoundManager;
class StringLibrary;

// The process-wide objects a tool runs the game's code with, created in the game's start-up
// order and cleared again when the tool ends: a log that keeps a copy of every line, the
// random table, the player's preferences, the string library and the asset library when the
// data folder has them, a sound manager over the headless sound device (it reads and keeps
// sounds, plays nothing and has no fixed sounds loaded), the particle manager and the game
// flow's record. No window and no sound output.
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
  // preferences' volumes, loads "data/assetLibrary.txt" when it exists (a library's failure is
  // on the log and does not stop the tool), creates the particle manager and hands out the game
  // flow's record. False after a log line when the sound device refuses.
  bool startGame();

  // The lines logged since the last call.
  std::vector<std::string> takeLog();

  // The process objects startGame made (borrowed); null before it or when it failed first,
  // and the asset library null when the game folder has none.
  AssetLibrary* assetLibrary() const { return assetLibrary_.get(); }
  SoundManager* soundManager() const { return soundManager_.get(); }
  SoundDevice* soundDevice() const { return soundDevice_.get(); }
  ParticleManager* particleManager() const { return particleManager_.get(); }
  // What the puzzle flow plays through: the sound manager, the sound device, the particle
  // manager and the asset and string libraries, each null before startGame.
  PuzzleServices puzzleServices() const {
    return {.sounds = soundManager_.get(),
            .soundDevice = soundDevice_.get(),
            .particles = particleManager_.get(),
            .assets = assetLibrary_.get(),
            .strings = stringLibrary_.get()};
  }
  // The game mode and the challenge limits the tool's puzzles are loaded with.
  GameFlow& gameFlow() { return gameFlow_; }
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
  std::unique_ptr<ParticleManager> particleManager_;
  GameFlow gameFlow_;
};

// Reads a game mode word of the command line ("inventor", "time" or "move").
std::optional<GameMode> parseGameMode(std::string_view word);
// The command line's word for a game mode.
std::string_view gameModeWord(GameMode mode);
