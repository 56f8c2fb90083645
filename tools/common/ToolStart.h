#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/CommandLine.h"
#include "common/ToolProcess.h"

// What a tool that plays the one puzzle its command line names has once it has started: its
// options, the process with the game started in the game folder and start-up's log lines
// taken, and the puzzle's path as the game names it. When the tool ends at once, only the exit
// status it ends with.
struct PuzzleToolStart {
  std::optional<int> exitStatus;
  CommandLine options;
  std::unique_ptr<ToolProcess> process;
  std::string puzzlePath;
};

// Starts a tool that plays one puzzle: answers --help and --version for the tool with its
// usage, reads the options (allowed lists the ones beyond --data, as parseCommandLine takes
// them), which must name one puzzle, lets the tool check them with acceptOptions (false after
// a line on standard error; none when the tool has nothing to check), enters the game folder,
// starts the game and takes start-up's log lines. The exit status is set instead when the tool
// ends here: 0 after help or version, 2 after the usage or a line on standard error.
PuzzleToolStart startPuzzleTool(
    int argc, char** argv, const char* tool, const char* usage,
    std::initializer_list<std::string_view> allowed,
    const std::function<bool(const CommandLine& options)>& acceptOptions = {});
