#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/StringMultiLine.h"

// The string file of a language, with a "%s" where the language folder goes.
inline constexpr const char* StringLibraryPattern = "data/loc/%s/stringLibrary.txt";

// The table of named, possibly multi-line UTF-8 texts the player reads, loaded once from the
// current language's string file.
class StringLibrary {
 public:
  // The longest text getText returns, in UTF-8 bytes before conversion; longer ones are cut.
  static constexpr std::size_t MaxTextBytes = 1023;

  // Reads the string file: a count, then that many keys each followed by a double-quoted text.
  // False, with a log line, when the file is missing or ends early; the entries read before
  // stay usable.
  bool load(std::string_view path);

  // The first entry with exactly that key, or null after a warning line.
  const StringMultiLine* find(std::string_view key) const;

  // The last entry with exactly that key, its lines joined by line feeds (at most MaxTextBytes),
  // as UTF-16; the default text when there is no such entry. Logs nothing.
  std::u16string getText(std::string_view key, std::u16string_view defaultText) const;

  const std::vector<StringMultiLine>& strings() const { return strings_; }

 private:
  std::vector<StringMultiLine> strings_;
};

// The string file of a language: "data/loc/<language>/stringLibrary.txt".
std::string stringLibraryPath(std::string_view language);
