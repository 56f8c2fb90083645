// Loading the busiest puzzle against reading its bytes without parsing them: the ratio of the
// two is what reading the puzzle's text and setting up its board, tiles and goals costs.
#include <benchmark/benchmark.h>

#include <memory>

#include "audio/SoundManager.h"
#include "core/FileHandle.h"
#include "puzzle/Puzzle.h"

namespace {

// The busiest puzzle there is to load: for now the largest of the test fixtures, the one with
// the most tiles, gadgets, goals and finish actions.
constexpr const char* BusiestPuzzle = TARN_FIXTURES_DIR "/tools/data/puzzles/steam-bridge.puzzle";

// A fresh puzzle read from its file each time, as a level is started. The sound manager only
// takes the puzzle's sound blocks (no sound device loads their files) and there is no asset
// library, so only the file and the puzzle's own set-up are measured.
void BM_loadBusiestPuzzle(benchmark::State& state) {
  SoundManager sounds;
  for (auto _ : state) {
    auto puzzle = std::make_unique<Puzzle>();
    puzzle->setSoundManager(&sounds);
    if (!puzzle->load(BusiestPuzzle)) {
      state.SkipWithError("the busiest puzzle did not load");
      return;
    }
    benchmark::DoNotOptimize(puzzle.get());
  }
}
BENCHMARK(BM_loadBusiestPuzzle)->Unit(benchmark::kMicrosecond);

// The same file's bytes read into memory.
void BM_readBusiestPuzzleBytes(benchmark::State& state) {
  for (auto _ : state) {
    FileHandle file;
    if (!file.openRead(BusiestPuzzle, FileLocation::GameFolder, false)) {
      state.SkipWithError("the busiest puzzle is missing");
      return;
    }
    auto bytes = file.readRemaining(1u << 20);
    benchmark::DoNotOptimize(bytes);
  }
}
BENCHMARK(BM_readBusiestPuzzleBytes)->Unit(benchmark::kMicrosecond);

}  // namespace
