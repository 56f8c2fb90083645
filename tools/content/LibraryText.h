#pragma once

#include <optional>
#include <string>

#include "Catalogue.h"

// The hand-written parts of the asset library: MATERIAL blocks and ANIMATION blocks in the
// library's own words, with "#" comment lines, as data/library/ holds them.
struct LibrarySource {
  std::string materials;
  std::string animations;
};

// The text of data/assetLibrary.txt: a MODEL block for every mesh of the catalogue and a
// TEXTURE block for every named texture, in catalogue order, then the hand-written materials
// and animations with their counts. Nothing, with the reason in error, when a hand-written part
// does not consist of whole blocks of its kind.
std::optional<std::string> assetLibraryText(const Catalogue& catalogue, const LibrarySource& source,
                                            std::string& error);
