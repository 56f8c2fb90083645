#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The process-wide objects, in start-up order. Each is absent (null) until its owner creates
// it, and every user checks before use. The objects are owned elsewhere (by the program entry,
// a tool or a test fixture) and only borrowed here.

class Preferences;
class Log;
class RandomTable;
class TypedCommands;
class StringLibrary;
class AssetLibrary;
class SoundManager;
class ParticleManager;
class LevelList;
class PlayerProgress;
class Interface3D;
class Puzzle;

// How the current level is played.
enum class GameMode { Inventor = 0, Time = 1, Move = 2 };

// Moves allowed in the move challenge.
inline constexpr int32_t MoveChallengeLimit = 10;

struct ProcessObjects {
  Preferences* preferences = nullptr;
  Log* log = nullptr;
  RandomTable* randomTable = nullptr;
  TypedCommands* typedCommands = nullptr;
  // Set and cleared by typed commands; the render hook of materials reads it.
  bool shaderEffects = false;
  StringLibrary* stringLibrary = nullptr;
  AssetLibrary* assetLibrary = nullptr;
  SoundManager* soundManager = nullptr;
  ParticleManager* particleManager = nullptr;
  LevelList* levelList = nullptr;
  PlayerProgress* playerProgress = nullptr;
  Interface3D* interface3D = nullptr;
  Puzzle* puzzle = nullptr;
  // The puzzle file the game flow asked for; the main loop takes it and clears it.
  std::optional<std::string> pendingPuzzleName;
  GameMode gameMode = GameMode::Inventor;
  // Seconds allowed in the time challenge; typed commands change it.
  int32_t challengeTimeLimit = 30;
};

// The one record of process-wide objects.
inline ProcessObjects& processObjects() {
  static ProcessObjects objects;
  return objects;
}
