#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "assets/CustomFont.h"
#include "ui/TextTexture.h"
#include "ui/UIWidget.h"

// A fixed panel of text: the game flow binds it, clears it and writes lines into its texture
// whenever the panel's content changes, and its mesh shows the drawing area every frame. Its
// material is not used, and it is neither culled nor highlighted nor picked.
class UIWidgetCanvas : public UIWidget {
 public:
  WidgetType getType() const override { return WidgetType::Canvas; }
  // A canvas changes only when it is written.
  void update(int32_t /*elapsedMs*/, bool /*hold*/) override {}
  float hitTest(const WidgetRay& /*ray*/, float nearest, UIWidget*& /*hit*/,
                TexCoord* /*texCoord*/) override {
    return nearest;
  }

  // Unless hidden, without a mesh or in pass 0, draws the mesh blended, unlit and white with
  // the drawing area of the texture over its texture coordinates 0 to 1; untextured without a
  // texture. Needs a current GL context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera);

  // Makes the texture for a drawing area of width x height texels, after "Initializing
  // off-screen canvas texture with dimensions %dx%d.\n" on the information channel; false
  // (see TextTexture) for a size below 0 or beyond what GL can make, and the canvas then draws
  // untextured. Needs a current GL context.
  bool createTexture(int32_t width, int32_t height);
  // Deletes the texture if there is one, before the GL context goes.
  void releaseTexture() { texture_.release(); }
  // Binds the texture and gives the text target to write into.
  TextTarget bindTarget() const { return texture_.bind(); }
  // Makes the drawing area transparent black.
  void clear() const { texture_.clear(); }

  const TextTexture& texture() const { return texture_; }

 private:
  TextTexture texture_;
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
