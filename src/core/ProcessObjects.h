#pragma once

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
struct GameFlow;
class PlayerProgress;
class Interface3D;
class Puzzle;
class UIWidget;

struct ProcessObjects {
  Preferences* preferences = nullptr;
  Log* log = nullptr;
  RandomTable* randomTable = nullptr;
  TypedCommands* typedCommands = nullptr;
  StringLibrary* stringLibrary = nullptr;
  AssetLibrary* assetLibrary = nullptr;
  SoundManager* soundManager = nullptr;
  ParticleManager* particleManager = nullptr;
  LevelList* levelList = nullptr;
  // The game mode, the pending puzzle name and the challenge limit.
  GameFlow* gameFlow = nullptr;
  PlayerProgress* playerProgress = nullptr;
  Interface3D* interface3D = nullptr;
  Puzzle* puzzle = nullptr;
  // The widget under the cursor, which the interface's pick sets and which is drawn
  // highlighted, and the widget whose press or animation started last; null when none.
  UIWidget* hoverWidget = nullptr;
  UIWidget* focusWidget = nullptr;
};

// The one record of process-wide objects.
inline ProcessObjects& processObjects() {
  static ProcessObjects objects;
  return objects;
}
