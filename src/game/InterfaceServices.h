#pragma once

#include <cstdint>

#include "core/GameMode.h"

class AssetLibrary;
class LevelList;
class PlayerProgress;
class Preferences;
class Puzzle;
class PuzzleFlow;
class SoundManager;
class StringLibrary;
class TypedCommands;
struct GameFlow;
struct LevelInfo;

// What the interface runs with, all borrowed from the program's start-up: the level list, the
// player's progress, the game flow, the sound manager, the asset and string libraries, the
// preferences, the typed commands and the puzzle flow that plays the levels. Each may be null;
// what it would give is then left out (no list, no sound, the default mode).
struct InterfaceServices {
  LevelList* levels = nullptr;
  PlayerProgress* progress = nullptr;
  GameFlow* gameFlow = nullptr;
  SoundManager* sounds = nullptr;
  AssetLibrary* assets = nullptr;
  const StringLibrary* strings = nullptr;
  Preferences* preferences = nullptr;
  const TypedCommands* typedCommands = nullptr;
  // Made after the interface, whose in-game display it reports to; see Interface3D's
  // setPuzzleFlow.
  PuzzleFlow* puzzleFlow = nullptr;

  // How the current level is played; Inventor without a game flow.
  GameMode gameMode() const;
  // The level at a row of the level select; null without a list or outside it.
  const LevelInfo* levelAt(int32_t index) const;
  // The puzzle being played; null when none is loaded or without a puzzle flow.
  Puzzle* puzzle() const;
  // Whether the level at the row is locked in the mode for this player (the typed all-levels
  // switch opens every one).
  bool levelLocked(int32_t index, GameMode mode) const;
  // Plays the interface sound (a TableSound id), not looping, at full volume; nothing without
  // a sound manager.
  void playSound(int32_t soundId) const;
};
