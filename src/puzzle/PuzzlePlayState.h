#pragma once

#include <array>
#include <cstdint>

#include "math/Matrix4.h"
#include "math/Vector3.h"
#include "puzzle/MoveHistory.h"

// The state of a puzzle while it is played: the clicks waiting to become moves, the pause
// between moves, the finish sequence's clock and board placement, and the tune preview.
struct PuzzlePlayState {
  // Tiles clicked and not yet moved, oldest first; -1 = none.
  std::array<int32_t, 2> clickQueue{-1, -1};
  // Milliseconds before the next click is taken.
  int32_t slideCooldownMs = 0;
  // System tick count of the last click on the board, milliseconds.
  uint32_t lastClickTime = 0;
  // Grows with every change of the hovered tile, which marks the tiles a click would move
  // with it, and with every move, so the highlight ends until the cursor finds another tile.
  int32_t hoverStamp = 0;
  // The tile the last pick found; -1 = none.
  int32_t hoveredTile = -1;
  // How far the lit tiles lean out of the board and the way they would slide, in board units;
  // zero when none is lit.
  Vector3 hoverLean;
  // The tile a hint lights as the one to click next, until a move or a taken-back move;
  // -1 = none.
  int32_t hintTile = -1;
  // The moves that can be taken back.
  MoveHistory moves;
  // True once a move was taken back or a hint was shown: the win is then a helped one.
  bool helpUsed = false;
  // Milliseconds since the puzzle was solved or failed.
  int32_t finishTimeMs = 0;
  // Milliseconds into the tune preview; -1 = no preview.
  int32_t tunePreviewTimeMs = -1;
  // The longest tune, milliseconds; -1 until the first preview measures it.
  int32_t tuneLengthMs = -1;
  // Where the finish actions move the whole board.
  Matrix4 finishTransform;
  // The side the next vibration frame shakes to.
  float vibrationSign = 1.0f;
  // The camera angles the latest rotate action started from, radians.
  float rotateStartYaw = 0.0f;
  float rotateStartPitch = 0.0f;
};
