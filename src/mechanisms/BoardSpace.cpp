/*
 * Loads the spaces of a puzzle board, derives their slide axes, checks their links and finds which
 * tiles a click would move. Links are indices into one span of spaces, so the axes and checks need
 * the whole board read first. findSlide changes nothing: it reports direction, count and end
 * space, and moving the tiles is left to the caller.
 */
#include "mechanisms/BoardSpace.h"

#include <string>

#include "core/Log.h"

// Members are filled as their values arrive, so a false return leaves the space partly
// overwritten. Neighbour indices are stored unchecked; validateBoard tests their range.
bool BoardSpace::read(TokenReader& reader) {
  for (int32_t& neighbourIndex : neighbours) {
    const std::optional<int32_t> value = reader.readInt();
    if (!value) {
      return false;
    }
    neighbourIndex = *value;
  }
  float values[7];
  if (!reader.readFloats(values)) {
    return false;
  }
  orientation = {values[0], values[1], values[2], values[3]};
  position = {values[4], values[5], values[6]};
  const std::optional<std::string_view> bits = reader.readWordView();
  if (!bits) {
    return false;
  }
  if (bits->size() != 4) {
    logError("Warning: Expected strlen==4 for slideOK bitfield.\n");
    return false;
  }
  // Character k sets bit k, so the leftmost character is the lowest bit: "1100" gives 1 + 2 = 3,
  // which allows left and right but not up or down.
  slideOK = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const char bit = (*bits)[k];
    if (bit != '0' && bit != '1') {
      logError("Warning: Character other than 0 or 1 in slideOK bitfield.\n");
      return false;
    }
    if (bit == '1') {
      slideOK = static_cast<uint8_t>(slideOK | (1u << k));
    }
  }
  return true;
}

namespace {

bool isSpace(std::span<const BoardSpace> spaces, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < spaces.size();
}

// The axis toward the forward neighbour, or from the backward one; nothing without either.
std::optional<Vector3> axisBetween(std::span<const BoardSpace> spaces, const BoardSpace& space,
                                   int32_t forward, int32_t backward) {
  // Both branches give a vector pointing forward, so a space at the board's edge gets the same
  // sense as its row. At x = 2 with only a left neighbour at x = 0, the right axis is 2 - 0 = 2,
  // still toward the right.
  if (isSpace(spaces, space.neighbour(forward))) {
    return spaces[static_cast<std::size_t>(space.neighbour(forward))].position - space.position;
  }
  if (isSpace(spaces, space.neighbour(backward))) {
    return space.position - spaces[static_cast<std::size_t>(space.neighbour(backward))].position;
  }
  return std::nullopt;
}

}  // namespace

void computeBasis(std::span<BoardSpace> spaces) {
  for (std::size_t i = 0; i < spaces.size(); ++i) {
    BoardSpace& space = spaces[i];
    if (space.slideOK == 0) {
      continue;
    }
    const std::optional<Vector3> right = axisBetween(spaces, space, Right, Left);
    if (right) {
      space.rightAxis = *right;
    } else {
      logError("Error computing basis vector at boardspace %d\n", static_cast<int>(i));
    }
    // Runs even when no axis was found; a kept zero vector passes through unchanged.
    normalize(space.rightAxis);
    const std::optional<Vector3> up = axisBetween(spaces, space, Up, Down);
    if (up) {
      space.upAxis = *up;
    } else {
      logError("Error computing basis vector at boardspace %d\n", static_cast<int>(i));
    }
    normalize(space.upAxis);
    // With up (0, 1, 0) and right (1, 0, 0) this gives (0, 0, -1); swapping the operands would
    // turn the normal round. It is normalised again because axes that are not perpendicular give a
    // product shorter than 1.
    space.normal = cross(space.upAxis, space.rightAxis);
    normalize(space.normal);
  }
}

int32_t returnDirection(const BoardSpace& space, int32_t neighbourIndex) {
  for (int32_t direction = 0; direction < 4; ++direction) {
    if (space.neighbour(direction) == neighbourIndex) {
      return direction;
    }
  }
  return -1;
}

bool validateBoard(std::span<const BoardSpace> spaces) {
  for (std::size_t i = 0; i < spaces.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    for (int32_t k = 0; k < 4; ++k) {
      const int32_t n = spaces[i].neighbour(k);
      if (n == -1) {
        continue;
      }
      // An index outside the board and a missing return link both end as -1, so past the next test
      // n is a valid index.
      const int32_t back =
          isSpace(spaces, n) ? returnDirection(spaces[static_cast<std::size_t>(n)], index) : -1;
      if (back == -1) {
        logError("No return link from boardspace %d to %d\n", index, n);
        return false;
      }
      if (spaces[i].allows(k) && !spaces[static_cast<std::size_t>(n)].allows(back)) {
        logError("Slide inconsistency between boardspaces %d and %d\n", index, n);
        return false;
      }
    }
  }
  return true;
}

// Like a row of a sliding-block puzzle: walk from the clicked space along one direction over
// occupied spaces that let their tile leave that way; the first empty space ends the chain.
// Left is tried first, so when both ends of a row are free the tiles go left.
std::optional<Slide> findSlide(std::span<const BoardSpace> spaces, int32_t space) {
  if (!isSpace(spaces, space) || spaces[static_cast<std::size_t>(space)].slideOK == 0) {
    return std::nullopt;
  }
  for (int32_t k = 0; k < 4; ++k) {
    int32_t w = space;
    int32_t count = 0;
    bool broken = false;
    // Spaces 0 to 3 form a row, 0 is empty and 2 is clicked: going left, w moves to 1 and then 0,
    // count reaches 2, and the result is {0, 2, 0}. Without a link in direction k, w stays on the
    // clicked space.
    if (spaces[static_cast<std::size_t>(w)].neighbour(k) != -1) {
      for (;;) {
        const BoardSpace& current = spaces[static_cast<std::size_t>(w)];
        if (!current.allows(k) || current.tile == nullptr) {
          break;
        }
        const int32_t next = current.neighbour(k);
        // A link that leads nowhere, or a ring of links full of tiles, has no free end.
        if (!isSpace(spaces, next) || count >= static_cast<int32_t>(spaces.size())) {
          broken = true;
          break;
        }
        w = next;
        ++count;
        if (spaces[static_cast<std::size_t>(w)].neighbour(k) == -1) {
          break;
        }
      }
    }
    // A walk stopped by a tile that may not leave ends on an occupied space and fails here, so the
    // next direction is tried.
    if (!broken && spaces[static_cast<std::size_t>(w)].tile == nullptr) {
      return Slide{k, count, w};
    }
  }
  return std::nullopt;
}
