#pragma once

#include <array>
#include <vector>

#include "MeshBuilder.h"

// The shapes every piece of art is built from. Units are the board's: neighbouring spaces lie
// one unit apart. Angles are radians.

inline constexpr float Pi = 3.14159265358979f;

// A point of a closed outline in the xy plane. offset is the direction (scaled for a mitre)
// in which insetting moves the point; normal is the shading normal of the wall through it. A
// sharp corner is two points at one place with the same offset and the normals of their edges.
struct OutlinePoint {
  float x = 0.0f;
  float y = 0.0f;
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  float normalX = 0.0f;
  float normalY = 0.0f;
};
using Outline = std::vector<OutlinePoint>;

// An outline from a counter-clockwise polygon: corners that turn by more than creaseAngle are
// split into two points so that their walls shade flat.
Outline makeOutline(const std::vector<std::array<float, 2>>& polygon, float creaseAngle);
// A rectangle of width x height centred on the origin with corners rounded by cornerRadius.
Outline roundedRectangle(float width, float height, float cornerRadius, int cornerSegments);
// A circle of the radius centred on the origin.
Outline circleOutline(float radius, int segments);

// A rounded edge between a face and the walls: its radius and how many flat bands draw it.
struct Bevel {
  float radius = 0.0f;
  int segments = 0;
};

// How an outline is pushed out along z. The front face lies at frontZ, toward the viewer (the
// game's viewer looks along +z), the back face at backZ > frontZ.
struct Extrusion {
  float frontZ = 0.0f;
  float backZ = 0.1f;
  Bevel frontBevel;
  Bevel backBevel;
  bool frontCap = true;
  bool backCap = true;
  // Texture coordinates: caps map x, y to u = x * uvScale + uOffset, v = -y * uvScale + vOffset
  // (so a picture stands upright); walls map their length around the outline to u and depth
  // to v with the same scale.
  float uvScale = 1.0f;
  float uOffset = 0.5f;
  float vOffset = 0.5f;
  // A round hole through the middle (about the origin) of this radius, walled in
  // holeSegments; 0 for none. It must lie inside the outline.
  float holeRadius = 0.0f;
  int holeSegments = 32;
};

// The outline pushed out into a solid with bevelled edges (and the hole, when it has one).
MeshBuilder extrudeOutline(const Outline& outline, const Extrusion& extrusion);

// A point of a profile turned about the y axis: its distance from the axis, its height and
// the profile's outward normal there (nr away from the axis, ny up). A crease is two points at
// one place.
struct ProfilePoint {
  float radius = 0.0f;
  float y = 0.0f;
  float normalRadius = 0.0f;
  float normalY = 0.0f;
};
using Profile = std::vector<ProfilePoint>;

// A profile from a polyline of (radius, height) points running so that the outside is on the
// right when walking along it upward from the axis (bottom, out, up, back in); creases where
// it turns by more than creaseAngle.
Profile makeProfile(const std::vector<std::array<float, 2>>& points, float creaseAngle);

// The profile turned about y in the number of segments: a full circle, or sweepAngle from
// startAngle (turning +x toward -z, as the game's rotation about y does). u runs once around
// (uScale times), v down the profile by its length times vScale.
MeshBuilder lathe(const Profile& profile, int segments, float uScale = 1.0f, float vScale = 1.0f,
                  float startAngle = 0.0f, float sweepAngle = 2.0f * Pi);

// A frame along a path: its origin and the two directions the cross-section is laid out on.
struct PathFrame {
  Vector3 origin;
  Vector3 side;  // the section's first axis (longer than 1 where a mitre stretches it)
  Vector3 up;    // the section's second axis
  // The first axis for the normals where it differs from side (a mitre); zero: side's.
  Vector3 normalSide;
};

// The closed cross-section (a counter-clockwise polygon on the side/up axes, made into an
// outline) carried along the frames. v runs along the path by length times vScale, u around
// the section by length times uScale.
MeshBuilder sweep(const Outline& section, const std::vector<PathFrame>& frames, bool closedPath,
                  float uScale = 1.0f, float vScale = 1.0f);

// A tube of the radius along a circular arc in the xy plane about centre: from startAngle
// through sweepAngle, in arcSegments pieces, the circle in tubeSegments.
MeshBuilder torusArc(Vector3 centre, float arcRadius, float tubeRadius, float startAngle,
                     float sweepAngle, int arcSegments, int tubeSegments);

// A box of the size centred on the origin with all twelve edges rounded.
MeshBuilder roundedBox(Vector3 size, Bevel bevel, float uvScale = 1.0f);

// A cylinder along y from y0 to y1 with closed, bevelled ends.
MeshBuilder cylinder(float radius, float y0, float y1, int segments, Bevel bevel);

// A sphere of the radius about the origin, in rings from pole to pole.
MeshBuilder sphere(float radius, int segments, int rings);

// A flat disc of the radius in the xy plane at depth z, facing -z (toward the viewer) or +z,
// its texture coordinates mapping the square around it to 0..1 with v = 0 at the top.
MeshBuilder disc(float radius, int segments, float z, bool facingViewer);

// Maps the texture coordinates the mesh holds now (their bounding box) onto the rectangle
// (u0, v0)-(u1, v1) of the texture: for meshes that take their colours from one region of a
// shared picture.
void fitTextureRegion(MeshBuilder& mesh, float u0, float v0, float u1, float v1);
// Sets every texture coordinate of the mesh to one point of the texture: a flat colour.
void pinTexture(MeshBuilder& mesh, float u, float v);

// Unit vector of (x, y, z); the zero vector stays zero.
Vector3 unit(Vector3 vector);
