// Interface art: the fonts' pictures and character maps, in every language's folder, and the
// symbol font beside the other textures.
#include <string>

#include "Catalogue.h"
#include "Fonts.h"
#include "UIArt.h"

namespace {

// Copies the text byte for byte, with no terminator added and no change of encoding, so a
// character of several bytes stays whole; empty text gives an empty file.
std::vector<uint8_t> textBytes(const std::string& text) {
  return {text.begin(), text.end()};
}

}  // namespace

void addInterfaceFonts(Catalogue& catalogue) {
  // The language sets only the folder: the painters and maps are not told of it, so each folder is
  // given the same fonts under its own path, such as data/loc/german/font18.txt.
  for (const std::string& language : boardLanguages()) {
    const std::string folder = "data/loc/" + language + "/";
    catalogue.addTga(
        "", folder + "font18black.tga", [] { return paintFontImage(InterfaceFont::Text18); }, 32);
    catalogue.addTga(
        "", folder + "font18black-selected.tga",
        [] { return paintFontImage(InterfaceFont::Text18Selected); }, 32);
    catalogue.addTga(
        "", folder + "font18light.tga", [] { return paintFontImage(InterfaceFont::Text18Light); },
        32);
    catalogue.addTga(
        "", folder + "font28black.tga", [] { return paintFontImage(InterfaceFont::Title28); }, 32);
    // Text18 alone supplies a map at this size; none is written for the selected and light
    // pictures.
    catalogue.addFile(folder + "font18.txt",
                      [] { return textBytes(fontCharacterMap(InterfaceFont::Text18)); });
    catalogue.addFile(folder + "font28.txt",
                      [] { return textBytes(fontCharacterMap(InterfaceFont::Title28)); });
  }
  // Outside the loop, so the symbols are added once and shared by the languages.
  catalogue.addTga(
      "", "data/textures/fontSymbols.tga", [] { return paintFontImage(InterfaceFont::Symbols); },
      32);
  catalogue.addFile("data/textures/fontSymbols24.txt",
                    [] { return textBytes(fontCharacterMap(InterfaceFont::Symbols)); });
}
