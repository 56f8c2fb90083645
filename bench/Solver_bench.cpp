// The solver's candidates on the tool fixtures' boards: each started from a fresh read of the
// puzzle file, as the solver once did, against each started from a copy of the puzzle as
// read; first the start alone (the board laid out and every step of a load after the read),
// then the whole candidate with its click and the frames until the machine has settled, and
// the candidate as the solver plays it now, its frames stopped once they can no longer change
// its outcome. The "layouts" counter is candidates per second there; for the whole searches
// at the end it is layouts reached per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_set>

#include "common/PuzzleSession.h"
#include "common/ToolProcess.h"
#include "game/GameFlow.h"
#include "game/Solver.h"
#include "puzzle/Puzzle.h"

namespace {

struct Board {
  const char* puzzle;
  // A click that moves a tile from the start layout.
  int32_t click;
  // How long the solver lets the machine run after the move, ms.
  int32_t settleMs;
};

// gear-bridge: gears and an engine; tune-gear: a hammer, a chime and a sound.
constexpr Board Boards[] = {{"data/puzzles/gear-bridge.puzzle", 6, 550},
                            {"data/puzzles/tune-gear.puzzle", 1, 5500}};

// The tools' process in the fixtures' game folder, and the working folder back afterwards.
class FixtureGame {
 public:
  explicit FixtureGame(const Board& board) : before_(std::filesystem::current_path()) {
    process_.enterGameFolder(TARN_FIXTURES_DIR "/tools");
    process_.startGame();
    PuzzleSession session(process_, Mode);
    if (session.load(board.puzzle)) {
      start_ = session.layout();
    }
  }
  ~FixtureGame() { std::filesystem::current_path(before_); }
  FixtureGame(const FixtureGame&) = delete;
  FixtureGame& operator=(const FixtureGame&) = delete;

  static constexpr GameMode Mode = GameMode::Inventor;

  ToolProcess& process() { return process_; }
  // The mode's start layout; empty when the puzzle did not load.
  const BoardLayout& start() const { return start_; }

  // A solver of the puzzle in the tools' process.
  Solver solver(const char* puzzle) {
    GameFlow& gameFlow = process_.gameFlow();
    gameFlow.mode = Mode;
    return Solver(process_.puzzleServices(), gameFlow.rules(), puzzle);
  }

  // The puzzle as read, as the solver reads it for its candidates to copy; null when it
  // fails. Read after every session that loaded it has gone, as those let go of its sounds.
  std::unique_ptr<Puzzle> read(const Board& board) {
    GameFlow& gameFlow = process_.gameFlow();
    gameFlow.mode = Mode;
    auto puzzle = std::make_unique<Puzzle>();
    puzzle->setSoundManager(process_.soundManager());
    puzzle->setGadgetServices(process_.puzzleServices().gadgetServices());
    return puzzle->load(board.puzzle, gameFlow.rules()) ? std::move(puzzle) : nullptr;
  }

 private:
  std::filesystem::path before_;
  ToolProcess process_;
  BoardLayout start_;
};

// The click, the frames until the slide is over and the settling, as the solver plays them.
void playCandidate(PuzzleSession& session, const Board& board) {
  session.click(board.click);
  for (int32_t waited = 0; waited < 1000 && !session.settled(); waited += PuzzleSession::FrameMs) {
    session.frame(PuzzleSession::FrameMs);
  }
  for (int32_t passed = 0; passed < board.settleMs && !session.puzzle()->solved();
       passed += PuzzleSession::FrameMs) {
    session.frame(PuzzleSession::FrameMs);
  }
}

void countLayouts(benchmark::State& state, const Board& board) {
  state.SetLabel(board.puzzle);
  state.counters["layouts"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void freshReads(benchmark::State& state, bool play) {
  const Board& board = Boards[state.range(0)];
  FixtureGame game(board);
  if (game.start().empty()) {
    state.SkipWithError("the fixture did not load");
    return;
  }
  for (auto _ : state) {
    PuzzleSession session(game.process(), FixtureGame::Mode);
    if (!session.load(board.puzzle, &game.start())) {
      state.SkipWithError("the fixture did not load");
      break;
    }
    if (play) {
      playCandidate(session, board);
    }
    benchmark::DoNotOptimize(session.puzzle()->solved());
    game.process().takeLog();
  }
  countLayouts(state, board);
}

void copies(benchmark::State& state, bool play) {
  const Board& board = Boards[state.range(0)];
  FixtureGame game(board);
  const std::unique_ptr<Puzzle> loaded = game.read(board);
  if (game.start().empty() || !loaded) {
    state.SkipWithError("the fixture did not load");
    return;
  }
  PuzzleSession session(game.process(), FixtureGame::Mode);
  for (auto _ : state) {
    if (!session.loadCopy(*loaded, game.start())) {
      state.SkipWithError("the layout did not fit");
      break;
    }
    if (play) {
      playCandidate(session, board);
    }
    benchmark::DoNotOptimize(session.puzzle()->solved());
    game.process().takeLog();
  }
  countLayouts(state, board);
}

void BM_candidateInSolver(benchmark::State& state) {
  const Board& board = Boards[state.range(0)];
  FixtureGame game(board);
  Solver solver = game.solver(board.puzzle);
  if (game.start().empty() || !solver.loadStart() || !solver.readCandidateSource()) {
    state.SkipWithError("the fixture did not load");
    return;
  }
  const std::unordered_set<std::string> noneSeen;
  for (auto _ : state) {
    const Solver::Outcome outcome = solver.play(game.start(), 0, board.click, noneSeen);
    benchmark::DoNotOptimize(outcome.solved);
  }
  countLayouts(state, board);
}

// Whole searches from the start layout, the puzzle loaded once before them.
constexpr const char* SearchedPuzzles[] = {
    "data/puzzles/gear-bridge.puzzle", "data/puzzles/steam-bridge.puzzle",
    "data/puzzles/tune-gear.puzzle", "data/puzzles/jam.puzzle"};

void BM_search(benchmark::State& state) {
  const char* puzzle = SearchedPuzzles[state.range(0)];
  FixtureGame game({puzzle, 0, 0});
  Solver solver = game.solver(puzzle);
  if (!solver.loadStart() || !solver.readCandidateSource()) {
    state.SkipWithError("the fixture did not load");
    return;
  }
  int64_t layouts = 0;
  for (auto _ : state) {
    layouts += solver.solve(20).layoutsTried;
  }
  state.SetLabel(puzzle);
  state.counters["layouts"] =
      benchmark::Counter(static_cast<double>(layouts), benchmark::Counter::kIsRate);
}

void BM_layoutFromFreshRead(benchmark::State& state) {
  freshReads(state, false);
}
void BM_layoutFromCopy(benchmark::State& state) {
  copies(state, false);
}
void BM_candidateFromFreshRead(benchmark::State& state) {
  freshReads(state, true);
}
void BM_candidateFromCopy(benchmark::State& state) {
  copies(state, true);
}
BENCHMARK(BM_layoutFromFreshRead)->DenseRange(0, 1);
BENCHMARK(BM_layoutFromCopy)->DenseRange(0, 1);
BENCHMARK(BM_candidateFromFreshRead)->DenseRange(0, 1);
BENCHMARK(BM_candidateFromCopy)->DenseRange(0, 1);
BENCHMARK(BM_candidateInSolver)->DenseRange(0, 1);
BENCHMARK(BM_search)->DenseRange(0, 3);

}  // namespace
