// Puzzle art: balloons, which the game scales about their origin as they fill (0.4 empty to
// 1.2 full), so the origin is where the basket hangs and the envelope rises above it.
//
// Balloons are the meshes in vertex format 2: their gores take two colours from the vertices,
// over a pale fabric picture. The game lights vertex colours as both ambient and diffuse, and
// its light's ambient is full, so the colours are kept at about half strength.
#include <algorithm>
#include <cmath>
#include <string>

#include "Catalogue.h"
#include "MeshShapes.h"
#include "math/Quaternion.h"

namespace {

using Rgba = std::array<uint8_t, 4>;

// The envelope's profile from its crown down to the mouth above the basket: a teardrop.
Profile envelopeProfile() {
  Profile profile;
  const int steps = 14;
  for (int step = 0; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    const float angle = Pi * t;
    // Round at the top, narrowing to a mouth below.
    const float radius = 0.42f * std::sin(angle) * (1.0f - 0.35f * t * t) + 0.06f * t * t;
    const float y = 0.66f + 0.42f * std::cos(angle) - 0.12f * t * t;
    profile.push_back({step == 0 ? 0.0f : radius, y, 0.0f, 0.0f});
  }
  // Normals from the neighbouring points: outward and square to the curve.
  for (std::size_t index = 0; index < profile.size(); ++index) {
    const ProfilePoint& before = profile[index == 0 ? 0 : index - 1];
    const ProfilePoint& after = profile[std::min(index + 1, profile.size() - 1)];
    const float dr = after.radius - before.radius;
    const float dy = after.y - before.y;
    const float length = std::hypot(dr, dy);
    // Walking down the outside, the outward side is on the left: (-dy, dr).
    profile[index].normalRadius = index == 0 ? 0.0f : -dy / length;
    profile[index].normalY = index == 0 ? 1.0f : dr / length;
  }
  return profile;
}

MeshBuilder balloon(Rgba first, Rgba second) {
  MeshBuilder mesh;
  const Profile profile = envelopeProfile();
  const int gores = 12;
  for (int gore = 0; gore < gores; ++gore) {
    const float start = 2.0f * Pi * static_cast<float>(gore) / static_cast<float>(gores);
    MeshBuilder panel = lathe(profile, 3, 1.0f, 1.0f, start, 2.0f * Pi / static_cast<float>(gores));
    panel.paint(gore % 2 == 0 ? first : second);
    mesh.append(panel);
  }
  // Four cords from the mouth down to a wicker basket.
  const Rgba cordColour = {70, 60, 45, 255};
  for (int cord = 0; cord < 4; ++cord) {
    const float angle = 0.5f * Pi * (static_cast<float>(cord) + 0.5f);
    const Vector3 top{0.07f * std::cos(angle), 0.2f, -0.07f * std::sin(angle)};
    const Vector3 bottom{0.06f * std::cos(angle), 0.05f, -0.06f * std::sin(angle)};
    MeshBuilder line = cylinder(0.004f, 0.0f, length(top - bottom), 4, {});
    const Vector3 along = unit(top - bottom);
    // Tilt the cord from straight up to its direction.
    const float tilt = std::acos(std::clamp(along.y, -1.0f, 1.0f));
    const Vector3 axis = cross({0.0f, 1.0f, 0.0f}, along);
    const Matrix4 turn = length(axis) > 0.0f
                             ? rotationMatrix(quaternionFromAxisAngle(unit(axis), tilt))
                             : identity();
    line.paint(cordColour);
    mesh.append(line, product(translation(bottom.x, bottom.y, bottom.z), turn));
  }
  MeshBuilder basket = roundedBox({0.14f, 0.1f, 0.14f}, {0.015f, 1}, 4.0f);
  basket.paint({110, 80, 45, 255});
  mesh.append(basket, translation(0.0f, 0.0f, 0.0f));
  return mesh;
}

}  // namespace

void addBalloonArt(Catalogue& catalogue) {
  const std::string folder = "data/meshes/balloons/";
  const Rgba cream = {120, 112, 92, 255};
  catalogue.addMesh(
      "meshBalloonRed", folder + "balloonRed.strip",
      [cream] {
        return balloon({115, 22, 20, 255}, cream);
      },
      2);
  catalogue.addMesh(
      "meshBalloonBlue", folder + "balloonBlue.strip",
      [cream] {
        return balloon({28, 42, 110, 255}, cream);
      },
      2);
  catalogue.addMesh(
      "meshBalloonGreen", folder + "balloonGreen.strip",
      [] {
        return balloon({35, 78, 40, 255}, {125, 100, 40, 255});
      },
      2);
}
