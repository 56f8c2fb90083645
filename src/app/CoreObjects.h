#pragma once

#include "assets/AssetLibrary.h"
#include "assets/StringLibrary.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "core/RandomTable.h"
#include "core/TypedCommands.h"

// The process-wide objects every program of the game starts with, before any file is read:
// the preferences, the log, the random table, the typed commands and the string library, owned
// here and handed to the process-wide objects as they are made, and the asset library, which
// the content start-up reads and hands out. The rest (sound, level list, progress, interface)
// comes later, from whoever makes it.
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
