/*
 * Cuts a text at its line feeds and joins it back unchanged, empty lines included.
 */
#include "assets/StringMultiLine.h"

StringMultiLine::StringMultiLine(std::string_view text) {
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    // What follows the last line feed becomes a line even when empty: "a\n" gives "a" and "".
    if (end == std::string_view::npos) {
      lines_.emplace_back(text.substr(start));
      return;
    }
    lines_.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string StringMultiLine::joined() const {
  std::string text;
  for (std::size_t index = 0; index < lines_.size(); ++index) {
    if (index > 0) {
      text.push_back('\n');
    }
    text += lines_[index];
  }
  return text;
}
