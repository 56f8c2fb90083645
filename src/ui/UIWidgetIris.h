#pragma once

#include <array>
#include <cstdint>

#include "ui/UIWidget.h"

// The camera-shutter effect over the 3D view while a puzzle is loaded or unloaded: eight copies
// of one blade mesh in a ring slide together to shut it and apart to open it, over one second
// either way. Fully shut, the blades overlap four deep; an iris given the shut blade (the part
// of a blade that shows while shut) draws eight of that instead, so the view behind the title
// and the menus is shaded once. A new iris is shut. The main loop loads or unloads a puzzle
// only while it is shut; the puzzle and its finish ask it to close, and the interface opens it
// when play starts.
class UIWidgetIris : public UIWidget {
 public:
  // Openness of a fully open iris, ms of opening.
  static constexpr int32_t FullyOpen = 1000;
  static constexpr int32_t BladeCount = 8;

  WidgetType getType() const override { return WidgetType::Iris; }
  // Closes or opens by the elapsed time, hidden and held or not.
  void update(int32_t elapsedMs, bool hold) override;
  // Never hits: the iris covers the view but is not a thing to click.
  float hitTest(const WidgetRay& /*ray*/, float nearest, UIWidget*& /*hit*/,
                TexCoord* /*texCoord*/) override {
    return nearest;
  }

  // Draws the eight blades unless the pass is 0, the iris is fully open or hidden; they are
  // neither culled nor highlighted. Fully shut, the shut blade is drawn in their places when
  // there is one. Without a material the blades are still drawn, in the colours GL has, so
  // that a missing material never uncovers a load. Needs a current GL context.
  void draw(int32_t pass, const Matrix4& parent, const WidgetCamera& camera,
            const DrawSettings& settings);

  // Sets the mesh drawn at each blade's place while the iris is fully shut: only what shows of
  // a blade then. Null (the default) draws the whole blades shut too.
  void setShutMesh(Mesh* mesh) { shutMesh_ = mesh; }

  // Asks the iris to close; it turns round from wherever it is.
  void close() { closing_ = true; }
  // Asks the iris to open.
  void open() { closing_ = false; }
  // True from a close request until the next open request.
  bool isClosing() const { return closing_; }
  // True while closing and fully shut.
  bool isShut() const { return closing_ && openness_ == 0; }
  // 0 (shut) to 1000 (fully open).
  int32_t openness() const { return openness_; }

  // The matrix of each blade under the parent matrix: parent x transform x scale (7.1, 7.1, 1)
  // x (turn of k eighths about z) x (the blade's slide out by the openness).
  std::array<Matrix4, BladeCount> bladeMatrices(const Matrix4& parent) const;

 private:
  bool closing_ = true;
  int32_t openness_ = 0;
  Mesh* shutMesh_ = nullptr;
};
