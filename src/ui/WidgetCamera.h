#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "math/Matrix4.h"
#include "math/Plane.h"
#include "math/Vector3.h"
#include "platform/WindowGeometry.h"

// A solid board that hides from the eye whatever lies behind the face it turns toward it: the
// matrix from world space into the board's own, the eye there, and the flat part of that face
// (x0..x1 by y0..y1 at depth faceZ, short of the rounded edges).
struct HidingBoard {
  Matrix4 toBoard;
  Vector3 eye;
  float faceZ = 0.0f;
  float x0 = 0.0f;
  float y0 = 0.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;
};

// A ray in the space of whoever tests it: an origin and a direction.
struct WidgetRay {
  Vector3 origin;
  Vector3 direction;
};

// The camera the widget trees are drawn and picked through: its view and projection, the four
// side planes of its view frustum in world space (inside where a*x + b*y + c*z + d > 0), the
// inverse view that turns a cursor position into a pick ray, and while a board's children are
// drawn the board that may hide them.
struct WidgetCamera {
  // The interface's eye, near and far planes and vertical field of view.
  static constexpr Vector3 Eye = {0.0f, 0.0f, -10.0f};
  static constexpr float NearPlane = 3.0f;
  static constexpr float FarPlane = 20.0f;
  static constexpr float FieldOfViewDegrees = 45.0f;

  Matrix4 view;
  Matrix4 inverseView;
  Matrix4 projection;
  std::array<Plane, 4> frustum{};
  std::optional<HidingBoard> hidingBoard;

  // The interface's camera for the viewport: from (0, 0, -10) toward the origin with +y up,
  // seen mirrored in x, from 3 to 20, with a 45 degree vertical field on a 4:3 or wider
  // viewport and the horizontal field of that 4:3 view on a taller one, so the boards stay
  // whole and centred at any shape. A viewport without area keeps an aspect of 4:3.
  static WidgetCamera forInterface(const platform::Viewport& viewport);

  // True when the box from low to high, placed by the world matrix, lies wholly on the outer
  // side of one of the four planes: a widget whose mesh is there is not drawn.
  bool boxOutside(const Vector3& low, const Vector3& high, const Matrix4& world) const;

  // This camera with the board as its hiding board: a solid block filling the box from low to
  // high placed by the world matrix, but for edges rounded by up to roundedEdge. None (the
  // camera as it is) while the eye is level with the board's thickness or its faces are
  // narrower than the edges.
  WidgetCamera withHidingBoard(const Vector3& low, const Vector3& high, const Matrix4& world,
                               float roundedEdge) const;
  // True when the box from low to high, placed by the world matrix, lies wholly behind the
  // hiding board: every corner beyond the face the board turns to the eye, on a line from the
  // eye through the flat part of that face. A widget whose mesh is there is not drawn.
  bool boxBehindBoard(const Vector3& low, const Vector3& high, const Matrix4& world) const;

  // The ray in world space from the eye through the pixel x, y of the viewport, counted from
  // its top left; its direction has length 1.
  WidgetRay rayThrough(int32_t x, int32_t y, const platform::Viewport& viewport) const;
};
