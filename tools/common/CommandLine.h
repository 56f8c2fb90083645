#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameMode.h"
#include "platform/WindowGeometry.h"

// A won level's result, as --won SECONDS,MOVES gives it.
struct WonRun {
  int32_t seconds = 0;
  int32_t moves = 0;
};

// The options the tools share: --mode inventor|time|move, --data DIR, --max-moves N, --all,
// --levels FILE, the screen positions' --size WxH, --screen NAME, --won SECONDS,MOVES,
// --progress FILE, --tile-points PUZZLE and --framing, and the files (or names) after them.
struct CommandLine {
  GameMode mode = GameMode::Inventor;
  // The folder holding data/.
  std::string dataFolder = ".";
  std::optional<int64_t> maxMoves;
  bool all = false;
  // A level list to show other files against, as named on the command line.
  std::optional<std::string> levelList;
  // The window's drawing area the screen positions are for, from its top left.
  std::optional<platform::Viewport> size;
  // The screen whose widgets' positions are asked for.
  std::optional<std::string> screen;
  // The result the debrief shows.
  std::optional<WonRun> won;
  // The player's progress file the screens are seen with.
  std::optional<std::string> progress;
  // The puzzle whose tiles' positions are asked for.
  std::optional<std::string> tilePoints;
  // The puzzles named after the options are looked at beside the in-game display.
  bool framing = false;
  std::vector<std::string> files;
};

// Reads the arguments; nothing after a line on standard error for an unknown option, a
// missing or bad value, or an option the tool does not take (allowed lists the ones beyond
// --data: "mode", "max-moves", "all", "levels", "size", "screen", "won", "progress",
// "tile-points", "framing").
std::optional<CommandLine> parseCommandLine(int argc, char** argv,
                                            std::initializer_list<std::string_view> allowed);

// A whole decimal integer (with an optional minus sign); nothing for anything else.
std::optional<int64_t> parseInteger(std::string_view text);
