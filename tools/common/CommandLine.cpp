/*
 * Turns a tool's arguments into a CommandLine in one pass from left to right, giving up at the
 * first one it cannot accept. Every option except --data must also be on the calling tool's
 * allowed list. Values with a format go through small readers that answer with an empty optional
 * on bad text, and parseCommandLine turns that into the message on standard error. Options and
 * file names may be mixed, and when an option is repeated its last value holds.
 */
#include "common/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "common/ToolProcess.h"

namespace {

bool isAllowed(std::initializer_list<std::string_view> allowed, std::string_view option) {
  return std::find(allowed.begin(), allowed.end(), option) != allowed.end();
}

// "WxH" with both sides from 1 to 16384 pixels.
std::optional<platform::Viewport> parseSize(std::string_view text) {
  // The split is at the first 'x', so "800x600x2" leaves "600x2" as the height, which parseInteger
  // refuses; a missing side is refused as empty text.
  const std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<int64_t> width = parseInteger(text.substr(0, cross));
  const std::optional<int64_t> height = parseInteger(text.substr(cross + 1));
  // The range is checked on the 64-bit values, so the casts to int32_t below cannot lose anything.
  if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384) {
    return std::nullopt;
  }
  return platform::Viewport{0, 0, static_cast<int32_t>(*width), static_cast<int32_t>(*height)};
}

// "SECONDS,MOVES", each from 0 to a day's seconds.
std::optional<WonRun> parseWonRun(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<int64_t> seconds = parseInteger(text.substr(0, comma));
  const std::optional<int64_t> moves = parseInteger(text.substr(comma + 1));
  constexpr int64_t Most = 86400;
  if (!seconds || !moves || *seconds < 0 || *moves < 0 || *seconds > Most || *moves > Most) {
    return std::nullopt;
  }
  return WonRun{static_cast<int32_t>(*seconds), static_cast<int32_t>(*moves)};
}

}  // namespace

std::optional<int64_t> parseInteger(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result result = std::from_chars(text.data(), end, value);
  // from_chars stops without an error at the first character it cannot use: "12px" yields 12 with
  // ptr at 'p', so only ptr at the end proves the whole text was read. A number too large for 64
  // bits sets ec, and a leading space or plus sign is refused.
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
    // Every argv[++index] below relies on this check, so a new option with a value must be added
    // here too. The value itself is not examined: "--data --all" takes "--all" as the folder.
    const bool takesValue = argument == "--mode" || argument == "--data" ||
                            argument == "--max-moves" || argument == "--levels" ||
                            argument == "--size" || argument == "--screen" || argument == "--won" ||
                            argument == "--progress" || argument == "--tile-points";
    if (takesValue && index + 1 >= argc) {
      std::fprintf(stderr, "%s needs a value\n", argv[index]);
      return std::nullopt;
    }
    if (argument == "--data") {
      options.dataFolder = argv[++index];
    } else if (argument == "--mode" && isAllowed(allowed, "mode")) {
      // The increment leaves index on the value, so the message below quotes the bad word and the
      // loop goes on after it.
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
    } else if (argument == "--size" && isAllowed(allowed, "size")) {
      options.size = parseSize(argv[++index]);
      if (!options.size) {
        std::fprintf(stderr, "--size takes WIDTHxHEIGHT in pixels, not %s\n", argv[index]);
        return std::nullopt;
      }
    } else if (argument == "--won" && isAllowed(allowed, "won")) {
      options.won = parseWonRun(argv[++index]);
      if (!options.won) {
        std::fprintf(stderr, "--won takes SECONDS,MOVES, not %s\n", argv[index]);
        return std::nullopt;
      }
    } else if (argument == "--screen" && isAllowed(allowed, "screen")) {
      options.screen = argv[++index];
    } else if (argument == "--progress" && isAllowed(allowed, "progress")) {
      options.progress = argv[++index];
    } else if (argument == "--tile-points" && isAllowed(allowed, "tile-points")) {
      options.tilePoints = argv[++index];
    } else if (argument == "--all" && isAllowed(allowed, "all")) {
      options.all = true;
    } else if (argument == "--framing" && isAllowed(allowed, "framing")) {
      options.framing = true;
    } else if (argument.starts_with("--")) {
      // An option the tool does not take also ends here, since its branch above fails on
      // isAllowed.
      std::fprintf(stderr, "Unknown option %s\n", argv[index]);
      return std::nullopt;
    } else {
      // A single dash does not make an option: "-x" is kept as a file name.
      options.files.emplace_back(argument);
    }
  }
  return options;
}
