#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "assets/Asset.h"

// A named text split into lines, ready to be drawn line by line. A loaded string has at
// least one line; the lines hold no line feeds.
class StringMultiLine : public Asset {
 public:
  StringMultiLine() = default;
  // The text cut at every line feed: 1 + (number of line feeds) lines, an empty text one line.
  explicit StringMultiLine(std::string_view text);

  const std::vector<std::string>& lines() const { return lines_; }
  std::size_t lineCount() const { return lines_.size(); }
  // The lines joined again with a line feed between them.
  std::string joined() const;

 private:
  std::vector<std::string> lines_;
};
