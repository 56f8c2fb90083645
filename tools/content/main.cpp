// tarn-make-content: makes the game's binary content (meshes, textures, sounds) and the asset
// library text from code and fixed seeds, so every run writes the same bytes.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Catalogue.h"
#include "LibraryText.h"
#include "common/HelpAndVersion.h"

namespace {

// Builds a catalogue of pieces in memory and writes them as files under the game folder. main
// parses the options, reads the optional library source, fills the catalogue and derives the asset
// library text from it, which then joins the catalogue as one more piece. Worker threads share an
// atomic counter to make the pieces whose path passes --only, each writing its own file. The
// manifest and the report come after the threads are joined, and only when no piece failed. Bad
// arguments end with status 2, and a failure in the work with status 1.
constexpr const char* Usage =
    "usage: tarn-make-content [--library-source DIR] [--only TEXT]... [--obj DIR]\n"
    "                         [--manifest FILE] [--jobs N] [--report] GAME_FOLDER\n"
    "Writes the generated files under GAME_FOLDER/data/. --only makes just the files whose\n"
    "path holds TEXT; --obj also writes every mesh as .obj under DIR; --manifest lists the\n"
    "files made (and removes those an earlier run made that are no longer made); --report\n"
    "prints every mesh's triangle count.\n";

// An empty string or list means the option was not given. parseOptions stores at least 1 in jobs,
// so 0 stands only for an absent --jobs and lets main choose the number.
struct Options {
  std::string gameFolder;
  std::string librarySource;
  std::vector<std::string> only;
  std::string objFolder;
  std::string manifest;
  unsigned jobs = 0;
  bool report = false;
};

// Gives nullopt for a missing value, an unknown "--" option, a second folder or no folder at all,
// and main answers with the usage text. Repeated --only texts add up, while a repeat of another
// option that takes a value replaces the earlier one.
std::optional<Options> parseOptions(int argc, char** argv) {
  Options options;
  for (int index = 1; index < argc; ++index) {
    const std::string argument = argv[index];
    // Takes the next argument and moves index past it, so the loop does not read the value again
    // as an option or as the game folder.
    auto value = [&]() -> std::optional<std::string> {
      if (index + 1 >= argc) {
        return std::nullopt;
      }
      return std::string(argv[++index]);
    };
    std::optional<std::string> given;
    if (argument == "--report") {
      options.report = true;
      continue;
    }
    if (argument == "--library-source" || argument == "--only" || argument == "--obj" ||
        argument == "--manifest" || argument == "--jobs") {
      // Fetched once here for every option that takes a value, so the branches below can
      // dereference given without a check.
      given = value();
      if (!given) {
        return std::nullopt;
      }
    }
    if (argument == "--library-source") {
      options.librarySource = *given;
    } else if (argument == "--only") {
      options.only.push_back(*given);
    } else if (argument == "--obj") {
      options.objFolder = *given;
    } else if (argument == "--manifest") {
      options.manifest = *given;
    } else if (argument == "--jobs") {
      // atoi gives 0 for text that does not start with a number, and max lifts that and negative
      // counts to 1: "6" gives 6, "abc" and "-3" give 1.
      options.jobs = static_cast<unsigned>(std::max(1, std::atoi(given->c_str())));
    } else if (argument.starts_with("--") || !options.gameFolder.empty()) {
      return std::nullopt;
    } else {
      options.gameFolder = argument;
    }
  }
  if (options.gameFolder.empty()) {
    return std::nullopt;
  }
  return options;
}

// The required flag decides what a file that cannot be opened means: a message and nullopt, or
// simply empty text.
std::optional<std::string> readText(const std::filesystem::path& path, bool required) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (required) {
      std::fprintf(stderr, "Cannot read %s\n", path.string().c_str());
      return std::nullopt;
    }
    return std::string();
  }
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  // The error is not examined, because a folder that could not be made also makes the open below
  // fail, and the check after close reports that.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so the check must come after it to notice a disk that
  // filled up at the last moment. The stream also still remembers a failed open or write.
  file.close();
  if (!file) {
    std::fprintf(stderr, "Cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

Catalogue makeCatalogue() {
  Catalogue catalogue;
  addTileArt(catalogue);
  addBoardArt(catalogue);
  addGearArt(catalogue);
  addEngineArt(catalogue);
  addPipeArt(catalogue);
  addChimeArt(catalogue);
  addBalloonArt(catalogue);
  addSignArt(catalogue);
  addDecorArt(catalogue);
  addMaterialTextures(catalogue);
  addBackgrounds(catalogue);
  addFixedPictures(catalogue);
  addInterfaceArt(catalogue);
  addSounds(catalogue);
  addMusic(catalogue);
  addIcons(catalogue);
  return catalogue;
}

// A case-sensitive substring test anywhere in the path; with several --only texts, one match is
// enough.
bool wanted(const Options& options, const std::string& path) {
  if (options.only.empty()) {
    return true;
  }
  return std::any_of(options.only.begin(), options.only.end(),
                     [&](const std::string& text) { return path.find(text) != std::string::npos; });
}

// Files an earlier run listed that this run no longer makes are taken away, so the data
// folder holds only what the generator makes now.
void removeStaleFiles(const Options& options, const std::vector<std::string>& made) {
  // Not required, so on a first run the missing manifest reads as empty text and nothing is
  // removed.
  const std::optional<std::string> previous = readText(options.manifest, false);
  if (!previous) {
    return;
  }
  const std::set<std::string> current(made.begin(), made.end());
  std::size_t start = 0;
  while (start < previous->size()) {
    std::size_t end = previous->find('\n', start);
    // A last line without a newline still counts; start then becomes size + 1 and the loop ends.
    if (end == std::string::npos) {
      end = previous->size();
    }
    const std::string path = previous->substr(start, end - start);
    start = end + 1;
    // The manifest is plain text on disk, so an entry must start with "data/" and hold no ".."
    // before it may delete anything. If the old list has data/a.tga and data/b.tga and only the
    // first is still made, data/b.tga goes.
    if (!path.empty() && path.starts_with("data/") && path.find("..") == std::string::npos &&
        current.count(path) == 0) {
      std::error_code error;
      std::filesystem::remove(std::filesystem::path(options.gameFolder) / path, error);
    }
  }
}

void printReport(const std::vector<Piece>& pieces, const std::vector<int64_t>& triangles) {
  std::map<std::string, std::pair<int64_t, int64_t>> folders;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    if (triangles[index] < 0) {
      continue;
    }
    std::printf("%-40s %8lld  %s\n", pieces[index].name.c_str(),
                static_cast<long long>(triangles[index]), pieces[index].path.c_str());
    const std::string folder =
        std::filesystem::path(pieces[index].path).parent_path().generic_string();
    // A folder's pair starts at zero when first used, and the map's sorted keys put the totals in
    // folder order.
    folders[folder].first += 1;
    folders[folder].second += triangles[index];
  }
  for (const auto& [folder, totals] : folders) {
    std::printf("total %-34s %8lld triangles in %lld meshes\n", folder.c_str(),
                static_cast<long long>(totals.second), static_cast<long long>(totals.first));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Asked before parseOptions, which would reject --help as an unknown option.
  if (const std::optional<int> status =
          answerHelpOrVersion(argc, argv, "tarn-make-content", Usage)) {
    return *status;
  }
  const std::optional<Options> options = parseOptions(argc, argv);
  if (!options) {
    std::fputs(Usage, stderr);
    return 2;
  }
  LibrarySource source;
  if (!options->librarySource.empty()) {
    const std::filesystem::path folder(options->librarySource);
    const std::optional<std::string> materials = readText(folder / "materials.txt", true);
    const std::optional<std::string> animations = readText(folder / "animations.txt", false);
    if (!materials || !animations) {
      return 1;
    }
    source = {*materials, *animations};
  }

  Catalogue catalogue = makeCatalogue();
  std::string libraryError;
  const std::optional<std::string> library = assetLibraryText(catalogue, source, libraryError);
  if (!library) {
    std::fprintf(stderr, "%s\n", libraryError.c_str());
    return 1;
  }
  // Added only now because the text is computed from the catalogue's other pieces. The lambda
  // holds its own copy of the text, and from here on the library passes through the same filter,
  // threads and manifest as the rest.
  catalogue.addFile("data/assetLibrary.txt",
                    [library] { return std::vector<uint8_t>(library->begin(), library->end()); });

  // Holds indexes into the whole catalogue, so a result can be stored under its piece's own index
  // even when --only leaves gaps.
  std::vector<std::size_t> chosen;
  for (std::size_t index = 0; index < catalogue.pieces().size(); ++index) {
    if (wanted(*options, catalogue.pieces()[index].path)) {
      chosen.push_back(index);
    }
  }

  // The pieces are independent, so they are made on several threads; each writes its own file
  // and the order of the work cannot change any byte.
  const std::vector<Piece>& pieces = catalogue.pieces();
  // Pieces that are skipped or fail keep -1, which printReport leaves out. The full size is set
  // before the threads start, so each thread writes a separate element and the vector never moves.
  std::vector<int64_t> triangles(pieces.size(), -1);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const bool withObj = !options->objFolder.empty();
  auto work = [&] {
    // The atomic increment gives each slot to one thread only. With 3 chosen pieces and 2 threads,
    // the draws 0, 1 and 2 make pieces, and 3 and 4 end the two loops.
    for (std::size_t slot = next++; slot < chosen.size(); slot = next++) {
      const Piece& piece = pieces[chosen[slot]];
      const MadePiece made = piece.make(withObj);
      // Empty bytes count as a failure and write no file. The thread then carries on, so one run
      // names every piece that fails.
      if (made.bytes.empty() ||
          !writeBytes(std::filesystem::path(options->gameFolder) / piece.path, made.bytes)) {
        std::fprintf(stderr, "Could not make %s\n", piece.path.c_str());
        failed = true;
        continue;
      }
      triangles[chosen[slot]] = made.triangles;
      if (withObj && !made.objText.empty()) {
        std::filesystem::path objPath = std::filesystem::path(options->objFolder) / piece.path;
        objPath.replace_extension(".obj");
        failed = !writeBytes(objPath, {made.objText.begin(), made.objText.end()}) || failed;
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the lower limit of 1.
  // Sixteen cores give 4 jobs and two give 2; an explicit --jobs is not capped.
  const unsigned jobs = options->jobs > 0
                            ? options->jobs
                            : std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  // Counts from 1 because the main thread runs work as well: 4 jobs start 3 threads.
  for (unsigned job = 1; job < jobs; ++job) {
    workers.emplace_back(work);
  }
  work();
  // The workers use main's locals by reference, so they must all have ended before failed and
  // triangles are read or main returns.
  for (std::thread& worker : workers) {
    worker.join();
  }
  // Leaving here keeps the old manifest and removes no stale files after a failed run.
  if (failed) {
    return 1;
  }

  // The list names every piece in the catalogue, which a run with --only has not made, so such a
  // run leaves the manifest alone.
  if (!options->manifest.empty() && options->only.empty()) {
    std::vector<std::string> made;
    for (const Piece& piece : pieces) {
      made.push_back(piece.path);
    }
    // Must run before the manifest is written, since it reads the previous list from that same
    // file.
    removeStaleFiles(*options, made);
    std::string text;
    for (const std::string& path : made) {
      text += path + "\n";
    }
    if (!writeBytes(options->manifest, {text.begin(), text.end()})) {
      return 1;
    }
  }
  if (options->report) {
    printReport(pieces, triangles);
  }
  return 0;
}
