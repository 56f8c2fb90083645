// Puzzle: where the level's name lies on the board's nameplate.
#include "assets/CustomFont.h"
#include "puzzle/Puzzle.h"

// Scales the name to fit the area's width less a margin on each side, then centres it by halving
// the space left over, taking the letter A's height for the line.
Puzzle::NameplateLettering Puzzle::nameplateLettering(const CustomFont& font,
                                                      std::string_view name) {
  const int32_t room = NameplateAreaWidth - 2 * NameplateMargin;
  const float scale = font.fitScale(name, room);
  const auto width = static_cast<int32_t>(static_cast<float>(font.stringWidth(name)) * scale);
  const int32_t height = font.glyphFor('A').height();
  return {(NameplateAreaWidth - width) / 2, (NameplateAreaHeight - height) / 2, scale, width};
}
