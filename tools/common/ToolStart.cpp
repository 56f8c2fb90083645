/*
 * Runs the start-up steps in a fixed order and leaves at the first that ends the tool, so a caller
 * has to test exitStatus before it uses the process, options or path.
 */
#include "common/ToolStart.h"

#include <cstdio>
#include <utility>

#include "common/HelpAndVersion.h"

PuzzleToolStart startPuzzleTool(
    int argc, char** argv, const char* tool, const char* usage,
    std::initializer_list<std::string_view> allowed,
    const std::function<bool(const CommandLine& options)>& acceptOptions) {
  PuzzleToolStart start;
  start.exitStatus = answerHelpOrVersion(argc, argv, tool, usage);
  if (start.exitStatus) {
    return start;
  }
  std::optional<CommandLine> options = parseCommandLine(argc, argv, allowed);
  // The call to files.front() further down relies on this check.
  if (!options || options->files.size() != 1) {
    std::fputs(usage, stderr);
    start.exitStatus = 2;
    return start;
  }
  if (acceptOptions && !acceptOptions(*options)) {
    start.exitStatus = 2;
    return start;
  }
  start.options = std::move(*options);
  start.process = std::make_unique<ToolProcess>();
  // On this failure process is already set, so a non-null process alone does not mean the game has
  // started.
  if (!start.process->enterGameFolder(start.options.dataFolder)) {
    start.exitStatus = 2;
    return start;
  }
  start.puzzlePath = start.process->gamePath(start.options.files.front());
  start.process->startGame();
  // The log the designer reads is the puzzle's: start-up's lines are the inspector's to check.
  start.process->takeLog();
  return start;
}
