// The network recompute that follows every move, on generated square boards of gear trains
// and pipe networks together: the time per tile should stay flat as the board grows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "puzzle/Puzzle.h"

namespace {

// A side x side board, every space holding a tile with an 8-tooth gear on layer 0 and a pipe
// on layer 1. The gears form one train driven by the engine in the corner (equal gears in
// loops of four never jam). Each row of pipes is a network of its own: a source on the left,
// straight pipes, and a gauge on the right.
std::string boardText(int32_t side) {
  std::string text =
      "#tarn-puzzle v1.0\nCAMERA 0 0 -10\nLOOKAT 0 0 0\nCAMERAROTATE 0 0\n"
      "BACKGROUND data/textures/workshopWall.tga\n";
  text += "BOARDCOUNT " + std::to_string(side * side) + "\n";
  for (int32_t row = 0; row < side; ++row) {
    for (int32_t column = 0; column < side; ++column) {
      const int32_t index = row * side + column;
      const int32_t left = column > 0 ? index - 1 : -1;
      const int32_t right = column < side - 1 ? index + 1 : -1;
      const int32_t up = row > 0 ? index - side : -1;
      const int32_t down = row < side - 1 ? index + side : -1;
      text += std::to_string(left) + " " + std::to_string(right) + " " + std::to_string(up) + " " +
              std::to_string(down) + " 1 0 0 0 " + std::to_string(column) + " " +
              std::to_string(-row) + " 0 0000\n";
    }
  }
  text += "FINISHCONDITIONS 0\nFINISHACTIONS 0\nMODELCOUNT 0\nTEXTURECOUNT 0\nMATERIALCOUNT 0\n";
  text += "TILECOUNT " + std::to_string(side * side) + "\n";
  const std::string leftOpening = " OPENING_L -0.5 0 0 -1 0 0";
  const std::string rightOpening = " OPENING_R 0.5 0 0 1 0 0";
  for (int32_t index = 0; index < side * side; ++index) {
    const int32_t column = index % side;
    text += "POSITION " + std::to_string(index) + " LAYERCOUNT 2\n";
    text += std::string("GADGET gear { LAYER 0 TEETH 8") + (index == 0 ? " ENGINESPEED 2" : "") +
            " }\n";
    if (column == 0) {
      text += "GADGET pipe { LAYER 1 SOURCE true COLOR 1" + rightOpening + " }\n";
    } else if (column == side - 1) {
      text += "GADGET gauge { LAYER 1 MATCHCOLOR 1" + leftOpening + " }\n";
    } else {
      text += "GADGET pipe { LAYER 1" + leftOpening + rightOpening + " }\n";
    }
  }
  return text;
}

void BM_recomputeNetworks(benchmark::State& state) {
  const auto tiles = static_cast<int32_t>(state.range(0));
  const auto side = static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(tiles))));
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("tarn-bench-networks-" + std::to_string(tiles) + ".puzzle");
  {
    std::ofstream out(path, std::ios::binary);
    out << boardText(side);
  }
  Puzzle puzzle;
  const bool loaded = puzzle.load(path.string());
  std::filesystem::remove(path);
  if (!loaded) {
    state.SkipWithError("the generated board did not load");
    return;
  }
  bool jammed = false;
  for (auto _ : state) {
    puzzle.recomputeNetworks(jammed);
    benchmark::DoNotOptimize(jammed);
  }
  if (jammed) {
    state.SkipWithError("the generated gear train jammed");
    return;
  }
  state.counters["tiles"] = static_cast<double>(side * side);
  state.counters["time_per_tile"] = benchmark::Counter(
      static_cast<double>(side * side),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_recomputeNetworks)->Arg(16)->Arg(256)->Arg(4096)->Unit(benchmark::kMicrosecond);
