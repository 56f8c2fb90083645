#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameMode.h"

// The options the tools share: --mode inventor|time|move, --data DIR, --max-moves N, --all,
// --levels FILE, and the files named after them.
struct CommandLine {
  GameMode mode = GameMode::Inventor;
  // The folder holding data/.
  std::string dataFolder = ".";
  std::optional<int64_t> maxMoves;
  bool all = false;
  // A level list to show other files against, as named on the command line.
  std::optional<std::string> levelList;
  std::vector<std::string> files;
};

// Reads the arguments; nothing after a line on standard error for an unknown option, a
// missing or bad value, or an option the tool does not take (allowed lists the ones beyond
// --data: "mode", "max-moves", "all", "levels").
std::optional<CommandLine> parseCommandLine(int argc, char** argv,
                                            std::initializer_list<std::string_view> allowed);

// A whole decimal integer (with an optional minus sign); nothing for anything else.
std::optional<int64_t> parseInteger(std::string_view text);
