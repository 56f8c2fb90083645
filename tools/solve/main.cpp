// tarn-solve: finds the shortest list of tile clicks that solves a puzzle, playing every
// candidate through the game's own runtime.
#include <chrono>
#include <cstdio>
#include <iostream>

#include "common/CommandLine.h"
#include "common/JsonWriter.h"
#include "common/ToolProcess.h"
#include "common/ToolStart.h"
#include "game/GameFlow.h"
#include "game/Solver.h"
#include "solve/QuietErrors.h"

namespace {

constexpr const char* Usage =
    "usage: tarn-solve [--mode inventor|time|move] [--max-moves N] [--data DIR] PUZZLE\n"
    "Prints the shortest list of tile clicks that solves the puzzle, as JSON (exit 3 when\n"
    "none exists within N moves, 20 when left out). --data names the folder holding data/.\n";
constexpr int64_t DefaultMaxMoves = 20;
// The exit status when no solution exists within the limit.
constexpr int NoSolutionStatus = 3;
// The search's work between two clearings of the tool's copy of the log, candidate frames.
constexpr int64_t CandidateFramesPerStep = 100'000;

}  // namespace

int main(int argc, char** argv) {
  const PuzzleToolStart start = startPuzzleTool(
      argc, argv, "tarn-solve", Usage, {"mode", "max-moves"}, [](const CommandLine& options) {
        if (options.maxMoves.value_or(DefaultMaxMoves) > 1000) {
          std::fputs("--max-moves takes at most 1000\n", stderr);
          return false;
        }
        return true;
      });
  if (start.exitStatus) {
    return *start.exitStatus;
  }
  const CommandLine& options = start.options;
  const int64_t maxMoves = options.maxMoves.value_or(DefaultMaxMoves);
  ToolProcess& process = *start.process;
  const auto started = std::chrono::steady_clock::now();
  GameFlow& gameFlow = process.gameFlow();
  gameFlow.mode = options.mode;
  Solver solver(process.puzzleServices(), gameFlow.rules(), start.puzzlePath);
  if (!solver.loadStart()) {
    for (const std::string& line : process.takeLog()) {
      std::cout << jsonQuoted(line) << '\n';
    }
    std::cout << "{\"loaded\": false}\n";
    return 1;
  }
  process.takeLog();
  SolveResult result;
  bool sourceRead = false;
  {
    // The candidates' source repeats the lines of the load above, and every candidate starts
    // the same puzzle again: their lines were shown once.
    const QuietErrors quiet;
    sourceRead = solver.readCandidateSource();
    if (sourceRead) {
      solver.begin(solver.startLayout(), 0, {.maxMoves = static_cast<int32_t>(maxMoves)});
      while (solver.step(CandidateFramesPerStep) == SearchState::Searching) {
        process.takeLog();
      }
      result = solver.result();
    }
    process.takeLog();
  }
  if (!sourceRead) {
    std::cout << "{\"loaded\": false}\n";
    return 1;
  }
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);

  JsonWriter json;
  json.beginObject().member("solved", result.clicks.has_value());
  if (result.clicks) {
    json.member("moves", static_cast<int64_t>(result.clicks->size()));
    json.key("clicks").beginArray();
    for (const int32_t tile : *result.clicks) {
      json.number(static_cast<int64_t>(tile));
    }
    json.endArray();
  } else {
    json.member("maxMoves", maxMoves).member("exhausted", result.exhausted);
  }
  json.member("layouts", result.layoutsTried)
      .member("settleMs", solver.settleMs())
      .member("elapsedMs", static_cast<int64_t>(elapsed.count()))
      .endObject();
  std::cout << json.text() << '\n';
  return result.clicks ? 0 : NoSolutionStatus;
}
