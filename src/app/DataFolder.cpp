/*
 * Gathers the candidate folders from the environment, the working folder and the program's own
 * path, picks one by testing for a data folder inside, then moves the process into it. Choosing
 * changes nothing and logs nothing: it returns a message that the last step logs. The start folder
 * is read from the working folder, so the places have to be gathered before the move.
 */
#include "app/DataFolder.h"

#include <cstdlib>
#include <system_error>

#include "core/Log.h"
#include "platform/Process.h"

namespace {

bool holdsData(const std::filesystem::path& folder) {
  std::error_code error;
  // An empty path would leave plain "data", which is looked up in the working folder and so tests
  // the wrong place. The error code makes a failed lookup answer false instead of throwing.
  return !folder.empty() && std::filesystem::is_directory(folder / "data", error);
}

}  // namespace

DataFolderPlaces dataFolderPlaces() {
  DataFolderPlaces places;
  const char* named = std::getenv("TARN_DATA");
  if (named != nullptr && named[0] != '\0') {
    // Made absolute while the working folder is still the start folder, so a relative name keeps
    // its meaning after the move.
    places.named = std::filesystem::absolute(named);
  }
  std::error_code error;
  places.start = std::filesystem::current_path(error);
  const std::filesystem::path program = platform::executablePath();
  if (!program.empty()) {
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
    // Replaces the success message of the choice, and is built before the folder it names is
    // cleared.
    choice.message =
        "No game data: cannot enter " + choice.folder.string() + ": " + error.message() + ".";
    choice.folder.clear();
    logError("%s\n", choice.message.c_str());
    return choice;
  }
  logInfo("%s\n", choice.message.c_str());
  return choice;
}
