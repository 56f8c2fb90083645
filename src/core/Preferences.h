#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/InputBindings.h"

// The player's settings, read from "tarn.ini" in the local user folder at start-up and written
// back whenever a setting changes. Other parts read and set the fields directly; deleting the
// file restores the defaults.
class Preferences {
 public:
  // The range of a remembered window width and height, pixels: one outside it (a hand-edited or
  // damaged file) is reported as a bad value and not used.
  static constexpr int32_t MinimumWindowSize = 64;
  static constexpr int32_t LargestWindowSize = 16384;

  // The longest language name the file may hold, in characters.
  static constexpr std::size_t MaxLanguageCharacters = 19;

  // Reads "tarn.ini". A missing file keeps the defaults silently. A value that is not whole
  // ("WindowPosX 1e9") skips the rest of its line with a warning and keeps the setting as it
  // was; a setting without its value is reported and kept; a setting the game does not know is
  // reported and its line kept for the next save. The reading goes on after each.
  void load();

  // Writes every setting to "tarn.ini", then the lines of unknown settings as they were read,
  // creating the user folders when needed; false (and a logged line) when the file cannot be
  // opened.
  bool save() const;

  // Falls back to "english" with a warning when the languages folder (data/loc) holds no
  // folder of the language's name, so that the menus and the level list are read from one
  // that is there.
  void keepInstalledLanguage(const std::filesystem::path& languagesFolder);

  // The client width and height the window is made at, in pixels: the remembered window size
  // when there is one, else the Resolution setting's.
  int32_t width() const;
  int32_t height() const;

  // The language folder under data/loc/ ("english" until another is taken).
  const std::string& language() const { return language_; }

  // Takes a new language when it is 1 to 19 characters long and a single folder name (no
  // separator or NUL byte, not "." or ".."); otherwise keeps the current one and returns false.
  bool setLanguage(std::string_view language);

  // The pattern with the language in place of its "%s", as plain text
  // ("data/loc/%s/stringLibrary.txt" gives "data/loc/english/stringLibrary.txt").
  std::string localPath(std::string_view pattern) const;

  float musicVolume = 0.75f;    // 0 to 1
  float effectsVolume = 0.75f;  // 0 to 1
  bool shadows = true;
  bool filters = true;
  bool fullscreen = false;
  bool intervalImmediate = false;
  int32_t resolution = 0;    // 0: 640 x 480, 1: 800 x 600, 2: 1024 x 768
  int32_t antialiasing = 0;  // samples per pixel: 0 (none), 2, 4 or 8
  int32_t windowX = 0;       // client-area origin on the screen, pixels
  int32_t windowY = 0;
  // The client size the player dragged or maximised the window to, pixels; 0 by 0 for none, and
  // choosing a Resolution forgets it.
  int32_t windowWidth = 0;
  int32_t windowHeight = 0;
  // The keys and controller buttons of the game's actions.
  InputBindings bindings;
  // Set by the options screen; the main loop re-creates the window and clears it. Never saved.
  bool recreateRequest = false;

 private:
  // Whether a remembered window size is there to be used.
  bool hasWindowSize() const;
  // Whether the key names a setting the game reads.
  static bool isKnownSetting(std::string_view key);
  // Sets the known setting from its value word; false, changing nothing, for a value that is
  // not whole. A language that is no folder name is reported here and kept as it was.
  bool readSetting(const std::string& key, const std::string& value);

  std::string language_ = "english";
  // The lines of settings the game does not know, without their line ends, as they were read.
  std::vector<std::string> unknownLines_;
};
