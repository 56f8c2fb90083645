#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/CustomFont.h"
#include "ui/TextTexture.h"
#include "ui/UIWidget.h"

// A fixed panel of text: the game flow clears its lines and adds new ones whenever the panel's
// content changes, and its mesh shows them every frame. The lines are kept, so the panel can
// be looked at without GL and written again into the texture of a new GL context; the GL half
// writes them into the texture when they changed or the texture is new. Its material is not
// used, and it is neither culled nor highlighted nor picked.
class UIWidgetCanvas : public UIWidget {
 public:
  // One line of text on the panel: written with the font with its pen at x, y (canvas pixels,
  // from the top left) aligned as alignedPenX says, at the scale.
  struct Line {
    const CustomFont* font = nullptr;
    int32_t x = 0;
    int32_t y = 0;
    std::string text;
    int32_t alignment = 0;
    float scale = 1.0f;
  };

  WidgetType getType() const override { return WidgetType::Canvas; }
  // A canvas changes only when it is written.
  void update(int32_t /*elapsedMs*/, bool /*hold*/) override {}
  float hitTest(const WidgetRay& /*ray*/, float nearest, UIWidget*& /*hit*/,
                TexCoord* /*texCoord*/) override {
    return nearest;
  }

  // Unless hidden, without a mesh or in pass 0, draws the mesh blended, unlit and white with
  // the drawing area of the texture over its texture coordinates 0 to 1; untextured without a
  // texture. The lines are not written here (writeLines). Needs a current GL context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);

  // A canvas that stands off its board, over the iris drawn after every board, writes the
  // depth of its letters (and of nothing else) so the iris does not cover them.
  void setWritesLetterDepth(bool writes) { writesLetterDepth_ = writes; }

  // Blanks the panel: every line goes, and the texture is cleared at the next writeLines.
  void clearLines();
  // Adds a line (see Line). A line without a font, or with an alignment other than 0, 1 or 2,
  // is kept and draws nothing.
  void addLine(const CustomFont* font, int32_t x, int32_t y, std::string_view text,
               int32_t alignment, float scale);
  // The lines written since the last clearLines, in the order added.
  const std::vector<Line>& lines() const { return lines_; }
  // True when the lines changed since writeLines last wrote them, or the texture is new.
  bool linesChanged() const { return linesChanged_; }

  // Asks for a texture for a drawing area of width x height texels, made by the next
  // writeLines in a GL context (without GL: only its size is kept). False, with TextTexture's
  // message, for a size below 0, which asks for none.
  bool requestTexture(int32_t width, int32_t height);
  // True while a texture is asked for: the GL half makes it when there is none.
  bool textureRequested() const { return textureRequested_; }
  // requestTexture, then makes the texture at once, after "Initializing off-screen canvas
  // texture with dimensions %dx%d.\n" on the information channel; false (see TextTexture)
  // for a size below 0 or beyond what GL can make, and the canvas then draws untextured and
  // asks for no texture. Needs a current GL context.
  bool createTexture(int32_t width, int32_t height);
  // Makes the texture asked for when there is none (logged as createTexture does; a failure
  // withdraws the request), then, when the lines changed or the texture is new, binds,
  // clears and writes every line into it. Nothing without a texture or a request: the lines
  // wait for one. Needs a current GL context.
  void writeLines();
  // Deletes the texture if there is one, before the GL context goes; the request stays, so
  // the next context's writeLines makes it again with the same lines.
  void releaseTexture();
  // Deletes the texture and withdraws the request, while the panel is away: no texture is
  // made until one is asked for again.
  void withdrawTexture();

  // Binds the texture and gives the text target to write into.
  TextTarget bindTarget() const { return texture_.bind(); }
  // Makes the drawing area transparent black.
  void clear() const { texture_.clear(); }

  const TextTexture& texture() const { return texture_; }

 private:
  // Makes the texture of the size asked for; a failure withdraws the request.
  bool makeTexture();

  TextTexture texture_;
  std::vector<Line> lines_;
  bool linesChanged_ = false;
  bool textureRequested_ = false;
  bool writesLetterDepth_ = false;
};

// Where the pen starts for a line drawn at x with the alignment: 0 at x, 1 centred on x, 2
// ending at x (the text's width times the scale, halved for 1, truncated); nothing for any
// other alignment.
std::optional<int32_t> alignedPenX(const CustomFont& font, int32_t x, std::string_view text,
                                   int32_t alignment, float scale);

// Draws one line of text into the bound text target with the pen aligned as alignedPenX says;
// nothing for an unknown alignment. Needs a current GL context.
void drawAlignedText(const CustomFont& font, const TextTarget& target, int32_t x, int32_t y,
                     std::string_view text, int32_t alignment, float scale);
