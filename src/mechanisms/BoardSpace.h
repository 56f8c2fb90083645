#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/TokenReader.h"
#include "math/Quaternion.h"
#include "math/Vector3.h"

class Tile;

// The four link directions of a board space.
enum Direction : int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

// The direction that leads back: left and right, up and down.
inline int32_t oppositeDirection(int32_t direction) {
  constexpr int32_t opposite[4] = {Right, Left, Down, Up};
  return opposite[direction & 3];
}

// One space of a puzzle board: where a tile on it stands and faces, its links to up to four
// other spaces, and the directions in which a tile may leave it.
struct BoardSpace {
  // The tile standing here (borrowed); null = empty.
  Tile* tile = nullptr;
  // Mark of the network passes.
  bool visited = false;
  // Index of the space linked in each direction (left, right, up, down); -1 = none.
  std::array<int32_t, 4> neighbours{-1, -1, -1, -1};
  // Where a tile on this space stands.
  Vector3 position;
  // Used as the file gives it, not normalised.
  Quaternion orientation;
  // Bit k set: a tile on this space may leave it in direction k.
  uint8_t slideOK = 0;
  // Unit vectors toward the right and up neighbours, and upAxis x rightAxis.
  Vector3 rightAxis;
  Vector3 upAxis;
  Vector3 normal;

  // Reads one board line: four neighbours, orientation w x y z, position x y z and the slideOK
  // word of four "0"/"1" characters. False when fewer items are read (silently) or the word is
  // malformed ("Warning: Expected strlen==4 for slideOK bitfield.\n", "Warning: Character other
  // than 0 or 1 in slideOK bitfield.\n").
  bool read(TokenReader& reader);

  // True when a tile may leave this space in the direction (0 left, 1 right, 2 up, 3 down).
  bool allows(int32_t direction) const { return (slideOK >> direction) & 1; }
  // The space linked in the direction (0 left, 1 right, 2 up, 3 down); -1 = none.
  int32_t neighbour(int32_t direction) const { return neighbours[direction & 3]; }
};

// A slide found by the slide rule: count tiles move one space in the direction, the front one
// into the empty end space.
struct Slide {
  // 0 left, 1 right, 2 up, 3 down; -1 when no slide was found.
  int32_t direction = -1;
  // How many tiles move.
  int32_t count = 0;
  // The empty space the front tile moves into.
  int32_t endSpace = -1;
};

// Fills rightAxis, upAxis and normal of every movable space from its neighbours' positions; a
// space without the neighbours for an axis logs "Error computing basis vector at boardspace
// %d\n" and keeps that axis.
void computeBasis(std::span<BoardSpace> spaces);

// Checks that every link has a link back and every slide allowed along a link is allowed
// back; false after logging the first fault ("No return link from boardspace %d to %d\n",
// "Slide inconsistency between boardspaces %d and %d\n").
bool validateBoard(std::span<const BoardSpace> spaces);

// The slide rule for a click on the tile on the space: the clicked tile and every tile in
// front of it move one space toward an empty space, trying left, right, up and down in turn.
// Nothing when no direction leads to an empty space.
std::optional<Slide> findSlide(std::span<const BoardSpace> spaces, int32_t space);

// The first direction whose link of the space is the given neighbour index, or -1.
int32_t returnDirection(const BoardSpace& space, int32_t neighbourIndex);
