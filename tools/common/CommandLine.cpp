#include "common/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "common/ToolProcess.h"

namespace {

bool isAllowed(std::initializer_list<std::string_view> allowed, std::string_view option) {
  return std::find(allowed.begin(), allowed.end(), option) != allowed.end();
}

}  // namespace

std::optional<int64_t> parseInteger(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc{} || result.ptr != end) {
    return std::nullopt;
  }
  return value;
}

std::optional<CommandLine> parseCommandLine(int argc, char** argv,
                                            std::initializer_list<std::string_view> allowed) {
  CommandLine options;
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    const bool takesValue = argument == "--mode" || argument == "--data" ||
                            argument == "--max-moves" || argument == "--levels";
    if (takesValue && index + 1 >= argc) {
      std::fprintf(stderr, "%s needs a value\n", argv[index]);
      return std::nullopt;
    }
    if (argument == "--data") {
      options.dataFolder = argv[++index];
    } else if (argument == "--mode" && isAllowed(allowed, "mode")) {
      const std::optional<GameMode> mode = parseGameMode(argv[++index]);
      if (!mode) {
        std::fprintf(stderr, "--mode takes inventor, time or move, not %s\n", argv[index]);
        return std::nullopt;
      }
      options.mode = *mode;
    } else if (argument == "--max-moves" && isAllowed(allowed, "max-moves")) {
      options.maxMoves = parseInteger(argv[++index]);
      if (!options.maxMoves || *options.maxMoves < 0) {
        std::fprintf(stderr, "--max-moves takes a whole number of 0 or more, not %s\n",
                     argv[index]);
        return std::nullopt;
      }
    } else if (argument == "--levels" && isAllowed(allowed, "levels")) {
      options.levelList = argv[++index];
    } else if (argument == "--all" && isAllowed(allowed, "all")) {
      options.all = true;
    } else if (argument.starts_with("--")) {
      std::fprintf(stderr, "Unknown option %s\n", argv[index]);
      return std::nullopt;
    } else {
      options.files.emplace_back(argument);
    }
  }
  return options;
}
