#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanisms/TuneNotes.h"
#include "puzzle/Puzzle.h"
#include "puzzle/PuzzleRuntimeFixture.h"

namespace {

constexpr TuneNote W = TuneNote::Waiting;
constexpr TuneNote P = TuneNote::Played;

// The preview lights the tune's notes in the order of play as it sounds them (a note, 500 ms,
// a note, 1000 ms before the end), and they wait again once it is over.
TEST_F(PuzzleRuntimeTest, ThePreviewLightsTheNotesAsItSoundsThem) {
  load("tune-preview.puzzle");
  EXPECT_EQ(puzzle->tuneIndicatorCount(), 2);
  EXPECT_EQ(puzzle->tuneNotesShown(), (std::vector<TuneNote>{W, W}));
  puzzle->toggleTunePreview();
  std::vector<std::vector<TuneNote>> seen{puzzle->tuneNotesShown()};
  for (int32_t elapsed = 0; puzzle->playState().tunePreviewTimeMs != -1 && elapsed < 10000;
       elapsed += 10) {
    puzzle->update(Matrix4{}, 10);
    if (puzzle->tuneNotesShown() != seen.back()) {
      seen.push_back(puzzle->tuneNotesShown());
    }
  }
  EXPECT_EQ(seen, (std::vector<std::vector<TuneNote>>{{W, W}, {P, W}, {P, P}, {W, W}}));
}

// The machine that played the tune strikes on after the win; the display keeps the tune played.
TEST_F(PuzzleRuntimeTest, TheTuneStaysPlayedOnceThePuzzleIsSolved) {
  loadFixture("chimes/tune-hammer.puzzle");
  bool jammed = false;
  puzzle->recomputeNetworks(jammed);
  puzzle->click(0);
  std::vector<std::vector<TuneNote>> seen{puzzle->tuneNotesShown()};
  for (int32_t elapsed = 0; elapsed < 4000; elapsed += 10) {
    puzzle->update(Matrix4{}, 10);
    if (puzzle->tuneNotesShown() != seen.back()) {
      seen.push_back(puzzle->tuneNotesShown());
    }
  }
  ASSERT_TRUE(puzzle->solved());
  EXPECT_EQ(seen.back(), (std::vector<TuneNote>{P, P, P}));
  EXPECT_EQ(seen.front(), (std::vector<TuneNote>{W, W, W}));
}

}  // namespace
