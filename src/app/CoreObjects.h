#pragma once

#include "assets/AssetLibrary.h"
#include "assets/StringLibrary.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/RandomTable.h"
#include "core/TypedCommands.h"

// The objects every program of the game starts with, before any file is read: the preferences,
// the log and the random table, which are the process-wide objects and are handed to them as
// they are made, and the typed commands, the string library and the asset library, which the
// program hands to whoever uses them. The rest (sound, level list, progress, interface) comes
// later, from the content start-up.
struct CoreObjects {
  Preferences preferences;
  Log log;
  RandomTable randomTable;
  TypedCommands typedCommands;
  StringLibrary strings;
  AssetLibrary assets;

  CoreObjects();
  // Clears every process-wide pointer before the objects go.
  ~CoreObjects();
  CoreObjects(const CoreObjects&) = delete;
  CoreObjects& operator=(const CoreObjects&) = delete;
};
