#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Preferences;

// The places the game looks for the folder that holds data/, in the order it looks.
struct DataFolderPlaces {
  // The folder the environment variable TARN_DATA names, when it is set and not empty.
  std::optional<std::filesystem::path> named;
  // The folder the game was started from.
  std::filesystem::path start;
  // The installed share/tarnvee of the installation the program runs from, found from the
  // program's own place; empty when the system cannot say where the program is.
  std::filesystem::path installed;
};

// The folder chosen, or the one message saying why none was.
struct DataFolderChoice {
  std::filesystem::path folder;  // empty when no place holds data/
  std::string message;           // which folder and why, or which places were tried
};

// The places of this run: TARN_DATA, the working folder and the installed folder beside the
// program (its path relative to the program's folder is fixed when the game is built, so an
// installation moved as a whole, or staged under DESTDIR, still finds its data).
DataFolderPlaces dataFolderPlaces();

// The folder named by TARN_DATA when it is set, else the start folder when it holds data/,
// else the installed folder when it does. A TARN_DATA folder without data/ is not passed over,
// so a mistyped name is reported instead of quietly playing other data.
DataFolderChoice chooseDataFolder(const DataFolderPlaces& places);

// Chooses the data folder of this run and makes it the working folder, so that every later
// "data/..." path reads from it; logs which folder it is. The choice has an empty folder, with
// the message logged as an error, when there is none or it cannot be entered.
DataFolderChoice enterDataFolder();

// The caption of the box that says the game's data is missing or damaged.
inline constexpr const char* GameDataMissingCaption = "Tarn Vee: Game Data Missing";

// The files of the data folder the game cannot run without, as paths from it: the asset
// library, and in the preferences' language the string library, the level list and the
// interface's fonts (images and character maps, the symbol font's too).
std::vector<std::string> requiredGameFiles(const Preferences& preferences);

// The one message naming the first of the files (paths from the folder) that is missing, is
// empty or cannot be read; nothing when every one can be read.
std::optional<std::string> findMissingGameFile(const std::filesystem::path& folder,
                                               const std::vector<std::string>& files);

// The message naming a required file of the folder that is there but could not be read as what
// it should be (cut short, or not the game's file at all).
std::string damagedGameFileMessage(const std::filesystem::path& folder, std::string_view file);
