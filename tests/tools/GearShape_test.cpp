#include "content/GearShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "mechanisms/NetworkBoard.h"
#include "mechanisms/PowerNetwork.h"

namespace {

constexpr float TwoPi = 6.28318530718f;

using Polygon = std::vector<std::array<float, 2>>;

// The gear's outline as the game draws it on the board: stood up to face the viewer and turned
// by the tile's angle, which turns the picture clockwise as the angle grows.
Polygon placed(float pitchRadius, int teeth, float angle, float x, float y) {
  Polygon points;
  for (const auto& point : gearOutline(pitchRadius, teeth)) {
    const float c = std::cos(-angle);
    const float s = std::sin(-angle);
    points.push_back({x + c * point[0] - s * point[1], y + s * point[0] + c * point[1]});
  }
  return points;
}

bool inside(const Polygon& polygon, float x, float y) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const auto& a = polygon[j];
    const auto& b = polygon[i];
    if ((a[1] > y) != (b[1] > y) && x < (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]) + a[0]) {
      in = !in;
    }
  }
  return in;
}

float nearest(const Polygon& a, const Polygon& b) {
  float best = 1e9f;
  for (const auto& p : a) {
    for (const auto& q : b) {
      best = std::min(best, std::hypot(p[0] - q[0], p[1] - q[1]));
    }
  }
  return best;
}

// The angle the game turns the driven tile to when its gear comes to mesh with the driver's:
// the power pass's own tooth alignment, run on a board of two spaces.
float alignedAngle(float driverAngle, int driverTeeth, int drivenTeeth) {
  std::vector<std::unique_ptr<Tile>> tiles;
  tiles.push_back(std::make_unique<Tile>());
  tiles.push_back(std::make_unique<Tile>());
  tiles[0]->power.angle = driverAngle;
  std::vector<BoardSpace> spaces(2);
  spaces[0].tile = tiles[0].get();
  spaces[1].tile = tiles[1].get();
  VisitPass visits;
  NetworkTotals totals;
  const NetworkBoard board{spaces, tiles, {}, {}, {}, visits, totals};
  alignTeeth(board, 0, 1, driverTeeth, drivenTeeth);
  return tiles[1]->power.angle + tiles[1]->power.pendingTurn;
}

struct Pair {
  float radiusA;
  int teethA;
  float radiusB;
  int teethB;
};

// The pairs the gear art is made for: TYPEs whose radii add up to one space, with teeth of one
// size.
const std::vector<Pair> MeshingPairs = {{0.5f, 12, 0.5f, 12},
                                        {0.5f, 8, 0.5f, 8},
                                        {0.5f, 16, 0.5f, 16},
                                        {0.25f, 6, 0.75f, 18},
                                        {0.75f, 18, 0.25f, 6},
                                        {0.25f, 8, 0.75f, 24},
                                        {0.75f, 24, 0.25f, 8},
                                        {1.0f / 3.0f, 8, 2.0f / 3.0f, 16},
                                        {2.0f / 3.0f, 16, 1.0f / 3.0f, 8}};

// Gears that mesh by the rules are drawn touching, tooth in gap, on whichever side of the
// driver the driven tile stands, and stay so as the train turns.
TEST(GearShapeTest, AlignedGearsTouchWithoutCuttingIntoEachOther) {
  const std::array<std::array<float, 2>, 4> sides = {{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
  for (const Pair& pair : MeshingPairs) {
    for (const auto& side : sides) {
      for (float start : {0.0f, 0.37f, 2.9f}) {
        const float drivenStart = alignedAngle(start, pair.teethA, pair.teethB);
        for (float turn : {0.0f, 0.05f, 0.21f, 1.3f}) {
          const float angleA = start + turn;
          const float angleB = drivenStart - turn * static_cast<float>(pair.teethA) /
                                                 static_cast<float>(pair.teethB);
          const Polygon a = placed(pair.radiusA, pair.teethA, angleA, 0.0f, 0.0f);
          const Polygon b = placed(pair.radiusB, pair.teethB, angleB, side[0], side[1]);
          bool overlap = false;
          for (const auto& point : a) {
            overlap = overlap || inside(b, point[0], point[1]);
          }
          for (const auto& point : b) {
            overlap = overlap || inside(a, point[0], point[1]);
          }
          EXPECT_FALSE(overlap) << pair.teethA << "/" << pair.teethB << " side " << side[0] << ","
                                << side[1] << " start " << start << " turn " << turn;
          EXPECT_LT(nearest(a, b), 0.03f) << pair.teethA << "/" << pair.teethB;
        }
      }
    }
  }
}

// Gears whose radii fall short of the space between them do not touch: 1to3 beside 1to1.
TEST(GearShapeTest, GearsThatDoNotMeshAreDrawnApart) {
  const Polygon small = placed(0.25f, 6, 0.0f, 0.0f, 0.0f);
  const Polygon middle = placed(0.5f, 12, 0.0f, 1.0f, 0.0f);
  EXPECT_GT(nearest(small, middle), 0.05f);
}

TEST(GearShapeTest, TeethReachPastThePitchCircleAndGapsFallInsideIt) {
  for (const Pair& pair : MeshingPairs) {
    float outer = 0.0f;
    float inner = 1e9f;
    for (const auto& point : gearOutline(pair.radiusA, pair.teethA)) {
      const float r = std::hypot(point[0], point[1]);
      outer = std::max(outer, r);
      inner = std::min(inner, r);
    }
    const float module = 2.0f * pair.radiusA / static_cast<float>(pair.teethA);
    EXPECT_GT(outer, pair.radiusA + 0.5f * module);
    EXPECT_LT(inner, pair.radiusA - 0.5f * module);
    EXPECT_NEAR(inner, gearRootRadius(pair.radiusA, pair.teethA), 1e-4f);
  }
}

}  // namespace
