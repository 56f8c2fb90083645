/*
 * Builds the asset library as one string from the catalogue's models and textures and from two
 * hand-written texts. Each hand-written text is first cut into whole blocks, because a section's
 * count stands ahead of its blocks. Both cuts are made before any output is put together, so a
 * malformed part ends the work early, with its reason in error and no partial text.
 */
#include "LibraryText.h"

#include <sstream>
#include <vector>

namespace {

// The blocks of one kind in a hand-written part, comment lines left out; nothing when the text
// holds anything but whole blocks that open with the keyword.
std::optional<std::vector<std::string>> blocksOf(const std::string& text,
                                                 const std::string& keyword, std::string& error) {
  std::vector<std::string> blocks;
  std::istringstream lines(text);
  std::string line;
  std::string current;
  int depth = 0;
  int lineNumber = 0;
  while (std::getline(lines, line)) {
    ++lineNumber;
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') {
      continue;
    }
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
      // The keyword is demanded only where a block may start. After it, other words may come
      // before the brace, so a block can carry a name there.
      if (depth == 0 && current.empty() && word != keyword) {
        error = keyword + " source, line " + std::to_string(lineNumber) + ": expected " + keyword +
                ", found " + word;
        return std::nullopt;
      }
      // Braces count only as words of their own: in "a{" the brace is not seen and depth stays as
      // it was.
      if (word == "{") {
        ++depth;
      } else if (word == "}") {
        --depth;
        if (depth < 0) {
          error = keyword + " source, line " + std::to_string(lineNumber) + ": '}' too many";
          return std::nullopt;
        }
      }
      // Runs of spaces shrink to one and indentation goes, but line breaks inside a block stay.
      current += current.empty() || current.back() == '\n' ? word : " " + word;
      if (depth == 0 && word == "}") {
        blocks.push_back(current);
        current.clear();
      }
    }
    if (!current.empty()) {
      current += "\n";
    }
  }
  // Text left over at depth 0 is a keyword whose brace never came.
  if (depth != 0 || !current.empty()) {
    error = keyword + " source: the last block is not closed";
    return std::nullopt;
  }
  return blocks;
}

}  // namespace

std::optional<std::string> assetLibraryText(const Catalogue& catalogue, const LibrarySource& source,
                                            std::string& error) {
  const std::optional<std::vector<std::string>> materials =
      blocksOf(source.materials, "MATERIAL", error);
  if (!materials) {
    return std::nullopt;
  }
  const std::optional<std::vector<std::string>> animations =
      blocksOf(source.animations, "ANIMATION", error);
  if (!animations) {
    return std::nullopt;
  }
  std::string text = "MODELCOUNT " + std::to_string(catalogue.models().size()) + "\n";
  for (const LibraryEntry& model : catalogue.models()) {
    text += "MODEL { MESH " + model.path + " NAME " + model.name + " STATIC true }\n";
  }
  text += "\nTEXTURECOUNT " + std::to_string(catalogue.textures().size()) + "\n";
  for (const LibraryEntry& texture : catalogue.textures()) {
    text += "TEXTURE { TXFILE " + texture.path + " NAME " + texture.name +
            (texture.localized ? " LOCALIZED }\n" : " }\n");
  }
  text += "\nMATERIALCOUNT " + std::to_string(materials->size()) + "\n";
  for (const std::string& block : *materials) {
    text += block + "\n";
  }
  // Without animations the whole section is left out, whereas materials still write a count of 0.
  if (!animations->empty()) {
    text += "\nANIMATIONCOUNT " + std::to_string(animations->size()) + "\n";
    for (const std::string& block : *animations) {
      text += block + "\n";
    }
  }
  return text;
}
