/*
 * Reads OCCLUDER blocks, each a quad of four corners, and checks which boxes the quad hides. The
 * order is readBlock, then update with a viewpoint and a matrix that places the quad, then hides
 * with a box and its own matrix. A box counts as hidden when neither the quad's own plane nor one
 * of the planes through the viewpoint and its edges rejects it.
 */
#include "assets/Occluder.h"

#include <gtest/gtest.h>

#include <string>

#include "core/FileHandle.h"
#include "core/TokenReader.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class OccluderTest : public ProcessObjectsTest {
 protected:
  bool read(const std::string& block, Occluder& occluder) {
    const auto path = writeTempFile("occluder.txt", block);
    FileHandle file;
    EXPECT_TRUE(file.openRead(path.string(), FileLocation::GameFolder, false));
    TokenReader reader(file);
    return occluder.readBlock(reader);
  }
};

// The same square at z = -5, from -1 to 1 in x and y; the second constant lists the corners in
// reverse.
const char* const Clockwise = "OCCLUDER 4 {\n -1 -1 -5\n 1 -1 -5\n 1 1 -5\n -1 1 -5\n}\n";
const char* const CounterClockwise = "OCCLUDER 4 {\n -1 1 -5\n 1 1 -5\n 1 -1 -5\n -1 -1 -5\n}\n";

// Seen from the origin, the square's right edge at x = 1 lies on the plane x = -z. The box centred
// at x = 1.6 reaches x = 2.1 at z = -9.5, where that plane is at 1.9, so it sticks out and is not
// hidden.
TEST_F(OccluderTest, HidesBoxesBehindTheQuadWhicheverWayItsCornersRun) {
  struct Case {
    Vector3 centre;
    bool hidden;
  } cases[] = {
      {{0, 0, -10}, true},      // behind the quad
      {{0, 0, -2}, false},      // in front of it
      {{0, 5, -10}, false},     // outside an edge plane
      {{1.6f, 0, -10}, false},  // straddles the right edge plane
      {{0, 0, -5.5f}, true},    // touches the quad's own plane
  };
  for (const char* block : {Clockwise, CounterClockwise}) {
    Occluder occluder;
    ASSERT_TRUE(read(block, occluder));
    occluder.update({0, 0, 0}, identity());
    for (const Case& c : cases) {
      const Vector3 half{0.5f, 0.5f, 0.5f};
      EXPECT_EQ(occluder.hides(identity(), c.centre - half, c.centre + half), c.hidden)
          << block << " centre " << c.centre.x << " " << c.centre.y << " " << c.centre.z;
      // The same box placed by a matrix instead of by its corners.
      EXPECT_EQ(occluder.hides(translation(c.centre.x, c.centre.y, c.centre.z), -half, half),
                c.hidden);
    }
  }
}

TEST_F(OccluderTest, FollowsTheMatrixOfTheUpdate) {
  Occluder occluder;
  ASSERT_TRUE(read(Clockwise, occluder));
  // Lifts the quad by 5, to y from 4 to 6. At z = -10 it then covers y from 8 to 12, which holds
  // the box at y = 10 and misses the one at y = 0.
  occluder.update({0, 0, 0}, translation(0, 5, 0));
  const Vector3 half{0.5f, 0.5f, 0.5f};
  EXPECT_FALSE(occluder.hides(identity(), Vector3{0, 0, -10} - half, Vector3{0, 0, -10} + half));
  EXPECT_TRUE(occluder.hides(identity(), Vector3{0, 10, -10} - half, Vector3{0, 10, -10} + half));
}

TEST_F(OccluderTest, CollinearCornersLeaveTheDecisionToTheOtherPlanes) {
  Occluder occluder;
  // A triangle: the first three corners lie on its top edge.
  ASSERT_TRUE(read("OCCLUDER 4 { -1 1 -5 0 1 -5 1 1 -5 0 -1 -5 }", occluder));
  occluder.update({0, 0, 0}, identity());
  const Plane& own = occluder.planes()[0];
  // Edges along one line have a zero cross product, so this plane has no direction and cannot
  // reject a box.
  EXPECT_EQ(own.a * own.a + own.b * own.b + own.c * own.c, 0.0f);
  const Vector3 half{0.1f, 0.1f, 0.1f};
  // In front of the quad, yet inside the edge planes: nothing rejects it.
  EXPECT_TRUE(occluder.hides(identity(), Vector3{0, 0, -2} - half, Vector3{0, 0, -2} + half));
  EXPECT_FALSE(occluder.hides(identity(), Vector3{0, 3, -10} - half, Vector3{0, 3, -10} + half));
}

TEST_F(OccluderTest, RejectsMalformedBlocks) {
  const char* const blocks[] = {
      "OCCLUDER 3 { -1 -1 -5 1 -1 -5 1 1 -5 }",
      "OCCLUDER 4 { -1 -1 -5 1 -1 -5 1 1 -5 -1 1 -5",
      "OCCLUDER 4 { -1 -1 -5 1 -1 -5 1 1 -5 -1 1 -5 ]",
      "OCCLUDER 4 { -1 -1 -5 1 -1 -5 1 1",
      "OCCLUDERS 4 { -1 -1 -5 1 -1 -5 1 1 -5 -1 1 -5 }",
      "OCCLUDER 4 ( -1 -1 -5 1 -1 -5 1 1 -5 -1 1 -5 }",
      "OCCLUDER four { -1 -1 -5 1 -1 -5 1 1 -5 -1 1 -5 }",
      "",
  };
  for (const char* block : blocks) {
    Occluder occluder;
    EXPECT_FALSE(read(block, occluder)) << block;
  }
  // A malformed block fails without a message, so reporting it is left to the caller.
  EXPECT_EQ(loggedText(), "");
}

}  // namespace
