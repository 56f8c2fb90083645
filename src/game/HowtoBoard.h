#pragma once

#include <array>
#include <optional>

#include "game/UiAnimation.h"

class CustomFont;
class InputBindings;
class StringLibrary;
class StringMultiLine;
struct HowtoWidgets;

// The how-to board: its three pages written from the localized texts "strHowto1" to
// "strHowto10", the third naming the keys and buttons the player has bound, brought in from
// the main menu and taken out again, and its pages' textures freed while it is away.
class HowtoBoard {
 public:
  // Borrows the board's widgets, the font its pages are written in, the string library the
  // texts come from (null writes none), the bindings the keys page names (null for the game's
  // own) and the interface's animation table.
  HowtoBoard(HowtoWidgets& widgets, const CustomFont& font, const StringLibrary* strings,
             const InputBindings* bindings, const UiAnimationTable& animations)
      : widgets_(widgets),
        font_(font),
        strings_(strings),
        bindings_(bindings),
        animations_(animations) {}

  // Writes the texts into the three pages, asking for their textures; a text the library
  // lacks (reported by it once) leaves its place empty.
  void buildPages();
  // The board comes in at page one, to leave the way it came; or the board of the page shown
  // goes.
  void open();
  void close();
  // Frees the pages' lines and textures; pages already empty are not touched.
  void releasePages();

 private:
  // "strHowto1" to "strHowto10", looked up on first use; null for each one missing.
  using Texts = std::array<const StringMultiLine*, 10>;
  const Texts& texts();

  HowtoWidgets& widgets_;
  const CustomFont& font_;
  const StringLibrary* strings_;
  const InputBindings* bindings_;
  const UiAnimationTable& animations_;
  std::optional<Texts> texts_;
};
