// tarn-inspect: loads files with the game's own readers and prints, one JSON object a line,
// what the game made of each; with --all it checks the whole data folder.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "common/CommandLine.h"
#include "common/HelpAndVersion.h"
#include "common/JsonWriter.h"
#include "common/ToolProcess.h"
#include "inspect/Inspector.h"
#include "inspect/ScreenPositions.h"

namespace {

// Runs one of two jobs over a single started game and reports through JSON lines on standard
// output, with usage errors on standard error. Command lines that ask where widgets, tiles or
// frames show go to printPositions; the rest inspect named files or the whole data folder through
// one Inspector. Both enter the game folder first, then start the game, then print what start-up
// logged, so those lines come ahead of any result. The exit status is 0 when everything passed, 1
// when something was checked and failed, and 2 when the command line or the set-up stopped the
// run.
constexpr const char* Usage =
    "usage: tarn-inspect [--data DIR] [--levels LEVELLIST] FILE...\n"
    "       tarn-inspect [--data DIR] --all\n"
    "       tarn-inspect [--data DIR] --size WxH --screen SCREEN [--won SECONDS,MOVES]\n"
    "                    [--progress FILE] WIDGET...\n"
    "       tarn-inspect [--data DIR] --size WxH [--mode MODE] --tile-points PUZZLE [TILE...]\n"
    "       tarn-inspect [--data DIR] --size WxH --framing PUZZLE...\n"
    "Loads each file with the game's reader for its kind and prints what it holds as JSON;\n"
    "--all checks every file under DIR/data. --data names the folder holding data/; --levels\n"
    "names the level list a progress file's statistics are shown against (by default the game's,\n"
    "with its expansion packs, when DIR has one).\n"
    "--screen walks from the title to the screen (main-menu, challenge-menu, howto-one,\n"
    "howto-two, howto-three, options, level-select, playing, paused, debrief, failure) as a\n"
    "player of the progress file would, the debrief after a win in SECONDS with MOVES, and\n"
    "prints where each widget (such as title.play) shows in a window of that size, and the box\n"
    "it covers.\n"
    "--tile-points prints where\n"
    "each clicked tile shows before its click, the clicks played in turn. --framing prints,\n"
    "in each game mode, how much of every tile, empty space and board frame of each puzzle\n"
    "lies under the in-game display or outside the window.\n";

// Every file under data/ that the game reads, in name order, so a run reads the same each
// time; the asset library first, since puzzles look names up in it.
std::vector<std::string> dataFiles(std::vector<std::string>& skipped) {
  std::vector<std::string> files;
  std::error_code error;
  // The path is relative, so the game folder must already be the working directory. A failure to
  // open or advance the walk ends it quietly with the files found so far.
  for (auto entry = std::filesystem::recursive_directory_iterator("data", error);
       !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
    if (!entry->is_regular_file(error)) {
      continue;
    }
    const std::string path = entry->path().generic_string();
    // Files of no known kind are handed back rather than dropped, so the summary can list them.
    if (detectFileKind(path) == FileKind::Unknown) {
      skipped.push_back(path);
    } else {
      files.push_back(path);
    }
  }
  std::sort(files.begin(), files.end(), [](const std::string& left, const std::string& right) {
    // The library sorts before everything else, even "data/a.txt"; when neither or both sides are
    // the library, plain name order decides, which keeps the ordering strict as std::sort
    // requires.
    const bool leftLibrary = left == "data/assetLibrary.txt";
    const bool rightLibrary = right == "data/assetLibrary.txt";
    return leftLibrary != rightLibrary ? leftLibrary : left < right;
  });
  std::sort(skipped.begin(), skipped.end());
  return files;
}

// Checks the whole data folder; false when any file failed.
bool inspectAll(Inspector& inspector, const std::string& dataFolder) {
  std::error_code error;
  // Without this check a missing folder would look like an empty one, since the walk in dataFiles
  // does not report its error.
  if (!std::filesystem::is_directory("data", error)) {
    JsonWriter json;
    json.beginObject()
        .member("error", "no data folder in " + dataFolder + ": there is nothing to check")
        .member("passed", false)
        .endObject();
    std::cout << json.text() << '\n';
    return false;
  }
  std::vector<std::string> skipped;
  const std::vector<std::string> files = dataFiles(skipped);
  int64_t failed = 0;
  for (const std::string& file : files) {
    const InspectionResult result = inspector.inspect(file);
    std::cout << result.json << '\n';
    failed += result.passed ? 0 : 1;
  }
  // The fixed sounds count towards "failed" but not towards "files": with 3 files, if all of them
  // and the sounds fail, the summary says 3 files and 4 failed.
  const InspectionResult sounds = inspector.inspectFixedSounds();
  std::cout << sounds.json << '\n';
  failed += sounds.passed ? 0 : 1;

  JsonWriter json;
  json.beginObject().key("summary").beginObject();
  json.member("files", static_cast<int64_t>(files.size())).member("failed", failed);
  json.key("skipped").beginArray();
  for (const std::string& file : skipped) {
    json.string(file);
  }
  json.endArray().member("passed", failed == 0).endObject().endObject();
  std::cout << json.text() << '\n';
  return failed == 0;
}

// What start-up logged (the asset library's and the level list's faults among it), shown
// once, on its own.
void printStartUp(ToolProcess& process) {
  std::vector<std::string> startUp = process.takeLog();
  // These lines are dropped only on an exact match, newline included, so a changed message in the
  // game would start to show here. When nothing else was logged, no object is printed.
  std::erase(startUp, std::string("Loading localized strings.\n"));
  std::erase(startUp, std::string("Loading asset library.\n"));
  std::erase(startUp, std::string("Loading level info.\n"));
  if (startUp.empty()) {
    return;
  }
  JsonWriter json;
  json.beginObject().key("startUp").beginArray();
  for (const std::string& line : startUp) {
    json.string(line);
  }
  json.endArray().endObject();
  std::cout << json.text() << '\n';
}

// The screen positions of widgets or tiles the options ask for; the tool's exit status.
int printPositions(const CommandLine& options) {
  // Exactly one kind of question may be asked: --screen together with --framing makes 2 and is
  // refused below, so later branches can rely on the one that is set.
  const int32_t kinds =
      (options.screen ? 1 : 0) + (options.tilePoints ? 1 : 0) + (options.framing ? 1 : 0);
  if (!options.size || kinds != 1 || options.all ||
      ((options.won || options.progress) && !options.screen) ||
      (options.framing && options.files.empty())) {
    std::fputs(Usage, stderr);
    return 2;
  }
  std::vector<int32_t> clicks;
  if (options.tilePoints) {
    for (const std::string& word : options.files) {
      const std::optional<int64_t> tile = parseInteger(word);
      // The range is checked before the cast to 32 bits: 2147483647 is taken, while 2147483648 and
      // -1 are refused. This happens before the game starts, so a bad number costs no loading.
      if (!tile || *tile < 0 || *tile > INT32_MAX) {
        std::fprintf(stderr, "--tile-points takes tile numbers, not %s\n", word.c_str());
        return 2;
      }
      clicks.push_back(static_cast<int32_t>(*tile));
    }
  }
  ToolProcess process;
  if (!process.enterGameFolder(options.dataFolder)) {
    return 2;
  }
  std::optional<std::string> progress;
  if (options.progress) {
    progress = process.gamePath(*options.progress);
  }
  if (!process.startGame(ContentRead::WhenPresent)) {
    return 2;
  }
  printStartUp(process);
  bool passed = false;
  if (options.screen) {
    passed = printWidgetPositions(
        process, {*options.size, *options.screen, options.won, progress, options.files});
  } else if (options.framing) {
    passed = printFraming(process, *options.size, options.files);
  } else {
    // Only --tile-points can be left here, so its value is set. The positional words are tiles,
    // already parsed into clicks; an empty list asks for the whole start layout.
    passed = printTilePoints(process, *options.size, process.gamePath(*options.tilePoints),
                             options.mode, clicks);
  }
  return passed ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = answerHelpOrVersion(argc, argv, "tarn-inspect", Usage)) {
    return *status;
  }
  const std::optional<CommandLine> options = parseCommandLine(
      argc, argv,
      {"all", "levels", "mode", "size", "screen", "won", "progress", "tile-points", "framing"});
  if (!options) {
    std::fputs(Usage, stderr);
    return 2;
  }
  const bool positions = options->screen || options->tilePoints || options->framing;
  const bool positionOptions = options->size || options->won || options->progress;
  // This comes before the check on files because the positional words mean widgets, tiles or
  // puzzles here, and printPositions applies its own rules to them, including refusing --all.
  if (positions) {
    return printPositions(*options);
  }
  // Files and --all exclude each other and one is required: with neither, true != false gives the
  // usage text, and with both, false != true does too. Position options without a position
  // question are refused as well.
  if (positionOptions || options->files.empty() != options->all) {
    std::fputs(Usage, stderr);
    return 2;
  }
  ToolProcess process;
  if (!process.enterGameFolder(options->dataFolder)) {
    return 2;
  }
  std::vector<std::string> paths;
  for (const std::string& file : options->files) {
    paths.push_back(process.gamePath(file));
  }
  process.startGame(ContentRead::WhenPresent);
  Inspector inspector(process);
  // What reading the level list logs is shown with start-up's lines.
  if (options->levelList && !inspector.loadLevelList(process.gamePath(*options->levelList))) {
    std::fprintf(stderr, "The level list %s cannot be read\n", options->levelList->c_str());
    return 2;
  }
  printStartUp(process);
  bool passed = true;
  if (options->all) {
    passed = inspectAll(inspector, options->dataFolder);
  }
  // With --all this list is empty, so the result of inspectAll stands.
  for (const std::string& path : paths) {
    const InspectionResult result = inspector.inspect(path);
    std::cout << result.json << '\n';
    // The file is inspected before the results are combined, so one failure does not keep later
    // files from being checked, and a later pass cannot undo it.
    passed = passed && result.passed;
  }
  return passed ? 0 : 1;
}
