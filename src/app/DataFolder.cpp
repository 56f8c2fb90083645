/*
 * Finds the folder that holds data/, makes it the working folder, and words the messages for data
 * that is absent, incomplete or damaged. enterDataFolder gathers the candidate places, lets
 * chooseDataFolder pick one and then changes directory; an empty folder in the result means
 * failure. The file checks are a separate step: requiredGameFiles builds a list of relative paths,
 * and findMissingGameFile stops at the first one that fails.
 */
#include "app/DataFolder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "assets/CustomFont.h"
#include "assets/StringLibrary.h"
#include "core/Log.h"
#include "core/Preferences.h"
#include "game/GameContent.h"
#include "platform/Process.h"

namespace {

bool holdsData(const std::filesystem::path& folder) {
  std::error_code error;
  // The error code keeps a missing or unreadable path from throwing, so it counts as no data. An
  // empty folder is refused first because joining it with "data" would test the working folder
  // instead.
  return !folder.empty() && std::filesystem::is_directory(folder / "data", error);
}

// What a player can do about a data folder that lacks a file the game needs.
constexpr const char* DataFolderRemedy =
    " Reinstall the game, or set TARN_DATA to a folder that holds the game's whole data/.";

std::string gameFileMessage(const std::filesystem::path& folder, std::string_view file,
                            std::string_view fault) {
  return "Game data incomplete: " + (folder / file).string() + " " + std::string(fault) + "." +
         DataFolderRemedy;
}

}  // namespace

DataFolderPlaces dataFolderPlaces() {
  DataFolderPlaces places;
  const char* named = std::getenv("TARN_DATA");
  if (named != nullptr && named[0] != '\0') {
    // Made absolute while the start folder is still current, so a relative name keeps its meaning
    // after enterDataFolder moves elsewhere.
    places.named = std::filesystem::absolute(named);
  }
  std::error_code error;
  places.start = std::filesystem::current_path(error);
  const std::filesystem::path program = platform::executablePath();
  if (!program.empty()) {
    // The path is tidied as text alone, so the folder need not exist; holdsData decides that
    // later.
    places.installed =
        (program.parent_path() / TARN_INSTALLED_DATA_FROM_PROGRAM).lexically_normal();
  }
  return places;
}

DataFolderChoice chooseDataFolder(const DataFolderPlaces& places) {
  if (places.named) {
    if (holdsData(*places.named)) {
      return {*places.named, "Data folder: " + places.named->string() + " (named by TARN_DATA)"};
    }
    return {{},
            "No game data: TARN_DATA names " + places.named->string() +
                ", which holds no data folder. Set TARN_DATA to the folder that holds data/, "
                "or unset it."};
  }
  if (holdsData(places.start)) {
    return {places.start, "Data folder: " + places.start.string() + " (the start folder)"};
  }
  if (holdsData(places.installed)) {
    return {places.installed,
            "Data folder: " + places.installed.string() + " (the installed game)"};
  }
  const std::string installed = places.installed.empty()
                                    ? std::string("the installed game (whose place is unknown)")
                                    : places.installed.string();
  return {{},
          "No game data: neither the start folder " + places.start.string() + " nor " + installed +
              " holds a data folder. Reinstall the game, start it from the folder that holds "
              "data/, or set TARN_DATA to that folder."};
}

DataFolderChoice enterDataFolder() {
  DataFolderChoice choice = chooseDataFolder(dataFolderPlaces());
  if (choice.folder.empty()) {
    logError("%s\n", choice.message.c_str());
    return choice;
  }
  std::error_code error;
  std::filesystem::current_path(choice.folder, error);
  if (error) {
    choice.message =
        "No game data: cannot enter " + choice.folder.string() + ": " + error.message() + ".";
    // Cleared only after the message has used its name; the empty folder is what tells the caller
    // that entry failed.
    choice.folder.clear();
    logError("%s\n", choice.message.c_str());
    return choice;
  }
  logInfo("%s\n", choice.message.c_str());
  return choice;
}

std::vector<std::string> requiredGameFiles(const Preferences& preferences) {
  std::vector<std::string> files = {AssetLibraryPath, preferences.localPath(StringLibraryPattern),
                                    preferences.localPath(LevelListPattern)};
  for (const FontFiles& font : {Font18Files, Font18SelectedFiles, Font28Files, FontSymbolFiles}) {
    for (const char* pattern : {font.image, font.characterMap}) {
      const std::string path = font.localized ? preferences.localPath(pattern) : pattern;
      // Two fonts may share an image or a character map; the search lists a shared path once and
      // keeps the order of first use.
      if (std::find(files.begin(), files.end(), path) == files.end()) {
        files.push_back(path);
      }
    }
  }
  return files;
}

std::optional<std::string> findMissingGameFile(const std::filesystem::path& folder,
                                               const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    const std::filesystem::path path = folder / file;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
      return gameFileMessage(folder, file, "is missing");
    }
    // Tested before opening, since some systems let a folder be opened for reading and it would
    // then pass for an empty file.
    if (std::filesystem::is_directory(path, error)) {
      return gameFileMessage(folder, file, "is a folder, not a file");
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
      return gameFileMessage(folder, file,
                             std::string("cannot be read (") + std::strerror(errno) + ")");
    }
    // Peeking tries just the first byte, so a file of one byte passes; wrong or shortened content
    // shows up only when the file is really loaded, which is what damagedGameFileMessage reports.
    if (stream.peek() == std::ifstream::traits_type::eof()) {
      return gameFileMessage(folder, file, "is empty");
    }
  }
  return std::nullopt;
}

std::string damagedGameFileMessage(const std::filesystem::path& folder, std::string_view file) {
  return "Game data damaged: " + (folder / file).string() +
         " is cut short or is not the game's file." + DataFolderRemedy;
}
