#pragma once

#include <cstdio>
#include <optional>
#include <string_view>

// Answers --help (the usage on standard output) and --version (the tool's name and the game's
// version) when either is among the arguments; the exit status 0 then, nothing otherwise so
// the tool goes on to read its arguments. Header only: the content generator shares it without
// the rest of the tools' common library.
inline std::optional<int> answerHelpOrVersion(int argc, char** argv, const char* tool,
                                              const char* usage) {
  for (int index = 1; index < argc; ++index) {
    const std::string_view argument = argv[index];
    if (argument == "--help") {
      std::fputs(usage, stdout);
      std::printf("See man %s for more; the game's version is %s.\n", tool, TARN_VERSION);
      return 0;
    }
    if (argument == "--version") {
      std::printf("%s (Tarn Vee) %s\n", tool, TARN_VERSION);
      return 0;
    }
  }
  return std::nullopt;
}
