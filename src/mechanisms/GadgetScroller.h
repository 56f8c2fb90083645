#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "mechanisms/Gadget.h"

class CustomFont;
class StringMultiLine;

// A sign that shows a localized multi-line text on a scrolling roll. The text is written
// into a texture a band at a time: the texture holds 512 rows of the text around the visible
// window of 300 rows and is redrawn when the window leaves that band. Finish actions set it
// scrolling; it eases to the speed asked for and brakes twice as hard.
class GadgetScroller : public Gadget {
 public:
  // Scroll directions set by setSpeed.
  enum class Mode : int32_t { Stopping = 0, ScrollingBack = 1, ScrollingForward = 2 };

  // The text area and the visible window, texels.
  static constexpr int32_t TextWidth = 300;
  static constexpr int32_t TextHeight = 512;
  static constexpr int32_t VisibleHeight = 300;
  // The rows one text line takes, and how wide a line may be drawn, texels.
  static constexpr int32_t LineHeight = 22;
  static constexpr int32_t LineWidth = 290;
  // Velocity change per millisecond while speeding up, and while braking to a stop, in
  // visible windows per second.
  static constexpr float Acceleration = 0.0002f;
  static constexpr float Braking = 0.0004f;

  GadgetScroller() : Gadget(GadgetType::Scroller) {}

  // Eases the velocity toward the speed asked for, moves the roll within the text (a text
  // that fits the window does not move), moves the texture's band when the window leaves it,
  // and redraws the text into the texture when needed and possible (a font, a text and a
  // texture).
  void update(int32_t elapsedMs, const TileMatrix& tileMatrix) override;

  // Draws the sign's body with its own texture rolled by the position, then, in the main pass,
  // the text texture over it. Draws nothing without a mesh or a material. Gadget::draw comes
  // here for a scroller.
  void draw(bool mainPass, const Matrix4& matrix, bool highlight, const GadgetView& view);

  // The scrollerSpeed finish action: a positive speed scrolls forward up to it, a negative one
  // back up to its size, 0 brakes to a stop.
  void setSpeed(float speed);

  // Makes the 512 x 512 RGBA text texture (linear filtering, repeating) without contents and
  // asks for a redraw. A scroller that has one keeps it. Needs a current GL context; defined
  // with the GL code (tarn_mechanisms_gl).
  void createTexture();
  // Releases the text texture, if there is one. Defined with the GL code.
  void deleteTexture();

  // LIBSTRING: the name of the string library text the sign shows.
  const std::optional<std::string>& textName() const { return textName_; }
  // The text shown (borrowed), null when none.
  const StringMultiLine* text() const { return text_; }
  // Sets the text shown (borrowed); null for none.
  void setText(const StringMultiLine* text) { text_ = text; }
  // The number of lines of the text, 0 without one.
  int32_t lineCount() const;
  // The font the text is written with (borrowed): the interface's text font, null when none.
  const CustomFont* font() const { return font_; }
  // Sets the font the text is written with (borrowed); null for none.
  void setFont(const CustomFont* font) { font_ = font; }

  // The furthest the roll can go for the text, in visible windows; 0 for a text that fits.
  float lastPosition() const;
  // Scroll velocity, visible windows per second.
  float velocity() const { return velocity_; }
  // Scroll position, visible windows (1.0 is 300 texels).
  float position() const { return position_; }
  // Which way the roll is heading, or stopping.
  Mode mode() const { return mode_; }
  // The speed the velocity eases toward, visible windows per second, whatever the way.
  float maxSpeed() const { return maxSpeed_; }
  // The text row drawn at the texture's top, and the rows the texture covers.
  int32_t origin() const { return origin_; }
  int32_t windowStart() const { return windowStart_; }
  int32_t windowEnd() const { return windowEnd_; }
  // True when the texture no longer shows the rows in view and waits to be redrawn.
  bool needsRedraw() const { return needsRedraw_; }
  // The GL texture name, 0 while there is none.
  uint32_t texture() const { return texture_; }
  // The texture's size, texels; 0 while there is none.
  int32_t textureWidth() const { return textureWidth_; }
  int32_t textureHeight() const { return textureHeight_; }

 protected:
  KeywordResult readOwnKeyword(std::string_view keyword, TokenReader& reader,
                               const GadgetServices& services) override;
  void logUnknownKeyword(const std::string& keyword) const override;
  bool appliesScale() const override { return false; }

 private:
  // Clears the texture's text area and writes the lines of the band from origin on.
  void redrawText();

  std::optional<std::string> textName_;
  const CustomFont* font_ = nullptr;
  const StringMultiLine* text_ = nullptr;
  uint32_t texture_ = 0;
  // redrawText, set by createTexture together with the texture, so that update can redraw the
  // text while only the GL code links GL.
  void (GadgetScroller::*redrawText_)() = nullptr;
  // Set when the texture is made: the smallest power of two of at least 16 that holds the
  // text area both ways.
  int32_t textureWidth_ = 0;
  int32_t textureHeight_ = 0;
  bool needsRedraw_ = true;
  float velocity_ = 0.0f;
  float position_ = 0.0f;
  int32_t origin_ = 0;
  int32_t windowStart_ = 0;
  int32_t windowEnd_ = 490;
  Mode mode_ = Mode::Stopping;
  float maxSpeed_ = 1.0f;
};
