#pragma once

#include <filesystem>
#include <optional>
#include <string>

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
