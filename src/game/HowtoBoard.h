#pragma once

#include <array>
#include <optional>

#include "game/UiAnimation.h"

class CustomFont;
class StringLibrary;
class StringMultiLine;
struct HowtoWidgets;

// The how-to board: its two pages written from the localized texts "strHowto1" to
// "strHowto7", brought in from the main menu and taken out again, and its pages' textures
// freed while it is away.
class HowtoBoard {
 public:
  // Borrows the board's widgets, the font its pages are written in, the string library the
  // texts come from (null writes none) and the interface's animation table.
  HowtoBoard(HowtoWidgets& widgets, const CustomFont& font, const StringLibrary* strings,
             const UiAnimationTable& animations)
      : widgets_(widgets), font_(font), strings_(strings), animations_(animations) {}

  // Writes the texts into the two pages, asking for their textures; a text the library lacks
  // (reported by it once) leaves its place empty.
  void buildPages();
  // The board comes in, to leave the way it came; or goes.
  void open();
  void close();
  // Frees the pages' lines and textures; pages already empty are not touched.
  void releasePages();

 private:
  // "strHowto1" to "strHowto7", looked up on first use; null for each one missing.
  using Texts = std::array<const StringMultiLine*, 7>;
  const Texts& texts();

  HowtoWidgets& widgets_;
  const CustomFont& font_;
  const StringLibrary* strings_;
  const UiAnimationTable& animations_;
  std::optional<Texts> texts_;
};
