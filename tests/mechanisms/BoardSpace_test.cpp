/*
 * Follows board spaces from their text line to a slide: reading a line, finding which way a
 * clicked tile and the tiles ahead of it can move, checking that links and slide bits agree, and
 * deriving axes from the neighbours. Spaces refer to each other by index into one vector, with -1
 * for no neighbour, and both neighbours and slideOK run in the order left, right, up, down. Tiles
 * serve here only to mark a space as occupied.
 */
#include "mechanisms/BoardSpace.h"

#include <gtest/gtest.h>

#include <vector>

#include "mechanisms/Tile.h"
#include "support/OpenTextFile.h"
#include "support/ProcessObjectsFixture.h"

namespace {

class BoardSpaceTest : public ProcessObjectsTest {
 protected:
  // Goes through a temporary file because a space reads from a reader, not from a string. The
  // result tells whether the whole line was accepted.
  bool readLine(const std::string& line, BoardSpace& space) {
    OpenTextFile text(writeTempFile("board.txt", line));
    return space.read(text.reader);
  }
};

TEST_F(BoardSpaceTest, ReadsABoardLine) {
  BoardSpace space;
  ASSERT_TRUE(readLine("-1 3 2 -1  0.7 0 0.7 0  1.5 -2 0.25  1010", space));
  EXPECT_EQ(space.neighbours, (std::array<int32_t, 4>{-1, 3, 2, -1}));
  EXPECT_EQ(space.orientation, (Quaternion{0.7f, 0, 0.7f, 0}));
  EXPECT_EQ(space.position, (Vector3{1.5f, -2, 0.25f}));
  // The first character of the text sets the lowest bit, so "1010" means left and up and appears
  // reversed as 0b0101.
  EXPECT_EQ(space.slideOK, 0b0101);
  EXPECT_TRUE(space.allows(Left));
  EXPECT_FALSE(space.allows(Right));
  EXPECT_TRUE(space.allows(Up));
}

TEST_F(BoardSpaceTest, RejectsBrokenLines) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"-1 3 2 -1  1 0 0 0  0 0 0  101", "Warning: Expected strlen==4 for slideOK bitfield.\n"},
      {"-1 3 2 -1  1 0 0 0  0 0 0  10100", "Warning: Expected strlen==4 for slideOK bitfield.\n"},
      {"-1 3 2 -1  1 0 0 0  0 0 0  10a0",
       "Warning: Character other than 0 or 1 in slideOK bitfield.\n"},
      {"-1 3 2 -1  1 0 0 0  0 0 0", nullptr},
      {"-1 3 2  1 0 0 0  0 0 0 1111", nullptr},
  };
  for (const Case& c : cases) {
    clearLogged();
    BoardSpace space;
    EXPECT_FALSE(readLine(c.line, space)) << c.line;
    // The last two lines simply run out of values. In the last one a neighbour is missing, so each
    // later number moves up one place, 1111 is used up as part of the position and nothing is left
    // for the slide field. Only the refusal is checked for them.
    if (c.message != nullptr) {
      EXPECT_TRUE(logged(c.message)) << c.line;
    }
  }
}

// A row of spaces linked left to right, one unit apart, every space allowing both ways.
std::vector<BoardSpace> row(int count) {
  std::vector<BoardSpace> spaces(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    BoardSpace& space = spaces[static_cast<std::size_t>(i)];
    // The two ends get -1 on their outer side, which is what stops a chain there.
    space.neighbours = {i > 0 ? i - 1 : -1, i + 1 < count ? i + 1 : -1, -1, -1};
    space.position = {static_cast<float>(i), 0, 0};
    space.slideOK = 0b0011;
  }
  return spaces;
}

TEST_F(BoardSpaceTest, SlideRuleOnARowOfFour) {
  Tile tiles[4];
  struct Case {
    std::vector<int> occupied;
    int clicked;
    // The count includes the clicked tile, and endSpace is the empty space that the front tile
    // enters: with 0, 1 and 2 occupied, clicking 0 pushes three tiles into 3, while clicking 2
    // moves one. An index outside the board gives no slide.
    std::optional<Slide> expected;
  } cases[] = {
      {{0, 1, 2}, 0, Slide{Right, 3, 3}},
      {{0, 1, 2}, 2, Slide{Right, 1, 3}},
      {{1, 2}, 1, Slide{Left, 1, 0}},
      // Left is tried first: both tiles go left.
      {{1, 2}, 2, Slide{Left, 2, 0}},
      {{0, 1, 2, 3}, 1, std::nullopt},
      {{0, 2}, 0, Slide{Right, 1, 1}},
      {{0, 2}, 2, Slide{Left, 1, 1}},
      {{0}, -1, std::nullopt},
      {{0}, 9, std::nullopt},
  };
  for (const Case& c : cases) {
    auto spaces = row(4);
    for (int index : c.occupied) {
      spaces[static_cast<std::size_t>(index)].tile = &tiles[index];
    }
    const std::optional<Slide> found = findSlide(spaces, c.clicked);
    // Must be an ASSERT: when only one of the two has a value, going on would dereference an empty
    // optional.
    ASSERT_EQ(found.has_value(), c.expected.has_value()) << "clicked " << c.clicked;
    if (found) {
      EXPECT_EQ(found->direction, c.expected->direction) << "clicked " << c.clicked;
      EXPECT_EQ(found->count, c.expected->count) << "clicked " << c.clicked;
      EXPECT_EQ(found->endSpace, c.expected->endSpace) << "clicked " << c.clicked;
    }
  }
}

// A column of spaces linked from the top (0) down, one unit apart, every space allowing up
// and down.
std::vector<BoardSpace> column(int count) {
  std::vector<BoardSpace> spaces(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    BoardSpace& space = spaces[static_cast<std::size_t>(i)];
    space.neighbours = {-1, -1, i > 0 ? i - 1 : -1, i + 1 < count ? i + 1 : -1};
    // The y coordinate falls as the index rises, so the up neighbour really lies higher.
    space.position = {0, static_cast<float>(-i), 0};
    space.slideOK = 0b1100;
  }
  return spaces;
}

TEST_F(BoardSpaceTest, SlideRuleDownAColumnOfFour) {
  Tile tiles[4];
  struct Case {
    std::vector<int> occupied;
    int clicked;
    std::optional<Slide> expected;
  } cases[] = {
      {{0, 1, 2}, 0, Slide{Down, 3, 3}},
      {{0, 1, 2}, 1, Slide{Down, 2, 3}},
      {{0}, 0, Slide{Down, 1, 1}},
      // Up is tried before down.
      {{1, 2}, 2, Slide{Up, 2, 0}},
      {{1}, 1, Slide{Up, 1, 0}},
      {{0, 1, 2, 3}, 2, std::nullopt},
  };
  for (const Case& c : cases) {
    auto spaces = column(4);
    for (int index : c.occupied) {
      spaces[static_cast<std::size_t>(index)].tile = &tiles[index];
    }
    const std::optional<Slide> found = findSlide(spaces, c.clicked);
    ASSERT_EQ(found.has_value(), c.expected.has_value()) << "clicked " << c.clicked;
    if (found) {
      EXPECT_EQ(found->direction, c.expected->direction) << "clicked " << c.clicked;
      EXPECT_EQ(found->count, c.expected->count) << "clicked " << c.clicked;
      EXPECT_EQ(found->endSpace, c.expected->endSpace) << "clicked " << c.clicked;
    }
  }

  // A space whose down bit is clear holds its tile, and the chain behind it.
  auto upOnly = column(3);
  upOnly[0].tile = &tiles[0];
  upOnly[1].tile = &tiles[1];
  // Tile 1 may now only go up, where tile 0 blocks it at the top of the column. Tile 0 cannot push
  // it down either, although space 2 is empty.
  upOnly[1].slideOK = 0b0100;
  EXPECT_FALSE(findSlide(upOnly, 0));
  EXPECT_FALSE(findSlide(upOnly, 1));
  // With the down bit set instead, tiles 0 and 1 move together into space 2.
  upOnly[1].slideOK = 0b1000;
  const auto down = findSlide(upOnly, 0);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->direction, Down);
  EXPECT_EQ(down->count, 2);
}

// On a square of four spaces the last direction tried is the only way out.
TEST_F(BoardSpaceTest, DownIsFoundWhenEveryOtherWayIsBlocked) {
  Tile tiles[3];
  std::vector<BoardSpace> square(4);
  // Spaces 0 and 1 form the upper row, 2 and 3 the lower one. Only 3 stays empty, so tile 1 can
  // reach it by going down.
  square[0].neighbours = {-1, 1, -1, 2};
  square[1].neighbours = {0, -1, -1, 3};
  square[2].neighbours = {-1, 3, 0, -1};
  square[3].neighbours = {2, -1, 1, -1};
  for (std::size_t i = 0; i < 3; ++i) {
    square[i].tile = &tiles[i];
  }
  for (BoardSpace& space : square) {
    space.slideOK = 0b1111;
  }
  const auto found = findSlide(square, 1);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->direction, Down);
  EXPECT_EQ(found->count, 1);
  EXPECT_EQ(found->endSpace, 3);
  // A chain runs straight on in one direction and never turns a corner, so tile 0 finds tiles 1
  // and 2 in its way and then the edge.
  EXPECT_FALSE(findSlide(square, 0)) << "the free space is diagonal to it";
}

TEST_F(BoardSpaceTest, BlockedChainsGiveNoSlide) {
  Tile tiles[4];
  auto fixed = row(4);
  fixed[1].tile = &tiles[1];
  fixed[1].slideOK = 0;
  // Both neighbours are empty here, so it is the cleared bits alone that hold the tile.
  EXPECT_FALSE(findSlide(fixed, 1));

  // Space 1 does not let its tile go right, so the chain from 0 stops there.
  auto oneWay = row(4);
  oneWay[0].tile = &tiles[0];
  oneWay[1].tile = &tiles[1];
  oneWay[1].slideOK = 0b0001;
  EXPECT_FALSE(findSlide(oneWay, 0));
  // The empty end space needs no bit of its own.
  oneWay[1].tile = nullptr;
  oneWay[1].slideOK = 0;
  EXPECT_TRUE(findSlide(oneWay, 0));

  // A ring of four spaces full of tiles has no free end and must not walk for ever.
  auto ring = row(4);
  // These two links join the ends of the row, so that following either direction leads back to the
  // start.
  ring[0].neighbours[Left] = 3;
  ring[3].neighbours[Right] = 0;
  for (int i = 0; i < 4; ++i) {
    ring[static_cast<std::size_t>(i)].tile = &tiles[i];
  }
  EXPECT_FALSE(findSlide(ring, 2));
  // Space 3 is now free on both ways round: directly to the left of 0, or to the right behind
  // tiles 1 and 2. Left wins because it is tried first.
  ring[3].tile = nullptr;
  const auto aroundTheRing = findSlide(ring, 0);
  ASSERT_TRUE(aroundTheRing);
  EXPECT_EQ(aroundTheRing->direction, Left);
  EXPECT_EQ(aroundTheRing->endSpace, 3);
}

TEST_F(BoardSpaceTest, ValidationFindsTheFirstFault) {
  auto valid = row(3);
  EXPECT_TRUE(validateBoard(valid));

  // A link back in another direction answers the link.
  std::vector<BoardSpace> corner(2);
  // Space 0 reaches 1 by going right, and 1 reaches 0 by going up. A link back has to exist, but
  // not in the opposite direction; returnDirection gives -1 when there is none.
  corner[0].neighbours = {-1, 1, -1, -1};
  corner[1].neighbours = {-1, -1, 0, -1};
  EXPECT_TRUE(validateBoard(corner));
  EXPECT_EQ(returnDirection(corner[1], 0), Up);
  EXPECT_EQ(returnDirection(corner[1], 5), -1);

  corner[1].neighbours = {-1, -1, -1, -1};
  EXPECT_FALSE(validateBoard(corner));
  EXPECT_EQ(loggedMessages().back(), "No return link from boardspace 0 to 1\n");

  auto oneWay = row(2);
  // Space 1 keeps only its right bit, so a tile could go from 0 to 1 but not back.
  oneWay[1].slideOK = 0b0010;
  EXPECT_FALSE(validateBoard(oneWay));
  EXPECT_EQ(loggedMessages().back(), "Slide inconsistency between boardspaces 0 and 1\n");
}

TEST_F(BoardSpaceTest, BasisFollowsTheNeighbours) {
  std::vector<BoardSpace> spaces(3);
  spaces[0].neighbours = {-1, 1, 2, -1};
  spaces[0].slideOK = 0b1111;
  // These initialisers go by member order, so adding or moving a member of BoardSpace changes what
  // they set.
  spaces[1] = {nullptr, false, {0, -1, -1, -1}, {2, 0, 0}, {}, 0b0001, {}, {}, {}};
  spaces[2] = {nullptr, false, {-1, -1, -1, 0}, {0, 0, 3}, {}, 0, {}, {}, {}};
  computeBasis(spaces);
  // The axes have unit length whatever the distance: neighbour 1 is 2 away along x, neighbour 2 is
  // 3 away along z. The normal is up cross right; the other order would give (0, -1, 0).
  EXPECT_EQ(spaces[0].rightAxis, (Vector3{1, 0, 0}));
  EXPECT_EQ(spaces[0].upAxis, (Vector3{0, 0, 1}));
  EXPECT_EQ(spaces[0].normal, (Vector3{0, 1, 0}));
  // Space 1 has only a left neighbour, so its right axis is taken from that neighbour towards
  // itself. With nothing above or below, the up axis stays zero.
  EXPECT_EQ(spaces[1].rightAxis, (Vector3{1, 0, 0}));
  EXPECT_EQ(spaces[1].upAxis, (Vector3{}));
  // Fixed spaces are skipped, movable ones without an up or down neighbour are reported.
  EXPECT_EQ(loggedMessages(),
            (std::vector<std::string>{"Error computing basis vector at boardspace 1\n"}));
}

}  // namespace
