// Loading the busiest shipped puzzle against reading its bytes without parsing them: the ratio
// of the two is what reading the puzzle's text and setting up its board, tiles and goals costs,
// the look-ups of its meshes and materials in the shipped asset library among them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "assets/AssetLibrary.h"
#include "audio/SoundManager.h"
#include "core/FileHandle.h"
#include "puzzle/Puzzle.h"

namespace {

// The shipped puzzle with the most to set up: 38 gadgets of six kinds on 15 tiles and 14
// board spaces, two goals, five finish actions, an animation, a sound and three start layouts,
// 7.3 KB; as the game folder of the build holds it. All Three has as many gadgets, but on
// fewer tiles and of three kinds only.
constexpr const char* BusiestPuzzle = "data/puzzles/the-works.puzzle";

// The build's game folder entered and its asset library loaded for the puzzles, as the game
// has it when a level starts; the working folder is put back afterwards.
class ShippedGame {
 public:
  ShippedGame() : before_(std::filesystem::current_path()) {
    std::error_code error;
    std::filesystem::current_path(TARN_GAME_FOLDER, error);
    loaded_ = !error && library_.load("data/assetLibrary.txt");
  }
  ~ShippedGame() {
    std::error_code ignored;
    std::filesystem::current_path(before_, ignored);
  }
  ShippedGame(const ShippedGame&) = delete;
  ShippedGame& operator=(const ShippedGame&) = delete;

  // False when the game folder or its asset library could not be read.
  bool loaded() const { return loaded_; }
  // What the puzzles' gadgets are read with: the asset library.
  GadgetServices gadgetServices() { return {.assets = &library_}; }

 private:
  std::filesystem::path before_;
  AssetLibrary library_;
  bool loaded_ = false;
};

// A fresh puzzle read from its file each time, as a level is started. The sound manager only
// takes the puzzle's sound blocks (no sound device loads their files), so only the file and the
// puzzle's own set-up are measured.
void BM_loadBusiestPuzzle(benchmark::State& state) {
  ShippedGame game;
  if (!game.loaded()) {
    state.SkipWithError("the shipped game folder did not load");
    return;
  }
  SoundManager sounds;
  for (auto _ : state) {
    auto puzzle = std::make_unique<Puzzle>();
    puzzle->setSoundManager(&sounds);
    puzzle->setGadgetServices(game.gadgetServices());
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
  ShippedGame game;
  if (!game.loaded()) {
    state.SkipWithError("the shipped game folder did not load");
    return;
  }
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
