#include "solve/Solver.h"

#include <algorithm>
#include <deque>
#include <unordered_set>

#include "common/ToolProcess.h"
#include "game/GameFlow.h"
#include "mechanisms/BoardSpace.h"
#include "mechanisms/FinishCondition.h"
#include "mechanisms/PowerNetwork.h"
#include "puzzle/Puzzle.h"
#include "solve/QuietErrors.h"

namespace {

// The goals of a puzzle without a tune are judged in the frame of the move, from the steam and
// the drives of that recompute; the machine still runs on while steam-started engines wait and
// ease to speed, for a chime a hammer strikes meanwhile judges them again.
constexpr int32_t EngineSettleMs = EngineStartDelayMs + EngineEaseMs;
// With a tune, the hammers need time to come round and the tune to be played after its
// silence: about twice its window on top of this.
constexpr int32_t TuneSettleMs = 1500;
// How long a click may wait for the slide before it, ms.
constexpr int32_t MaxSlideWaitMs = 1000;

int32_t longestTuneWindow(const FinishCondition& condition) {
  if (condition.getType() == ConditionType::PlayTune) {
    return std::max(0, static_cast<const ConditionPlayTune&>(condition).windowSize);
  }
  int32_t longest = 0;
  if (condition.getType() == ConditionType::Or) {
    for (const auto& group : static_cast<const ConditionOr&>(condition).groups) {
      for (const auto& item : group) {
        if (item) {
          longest = std::max(longest, longestTuneWindow(*item));
        }
      }
    }
  }
  return longest;
}

std::string layoutKey(const BoardLayout& layout) {
  std::string key;
  key.reserve(layout.size() * sizeof(int32_t));
  for (const int32_t tile : layout) {
    key.append(reinterpret_cast<const char*>(&tile), sizeof tile);
  }
  return key;
}

}  // namespace

bool Solver::loadStart() {
  {
    PuzzleSession session(process_, mode_);
    if (!session.load(path_)) {
      return false;
    }
    start_ = session.layout();
    board_ = session.puzzle()->boardSpaces();
    tileCount_ = static_cast<int32_t>(session.puzzle()->tiles().size());
    int32_t window = 0;
    for (const auto& condition : session.puzzle()->conditions()) {
      window = std::max(window, longestTuneWindow(*condition));
    }
    settleMs_ = session.puzzle()->hasPlayTune() ? TuneSettleMs + 2 * window : EngineSettleMs;
    // A machine may play its tune without a single move.
    settle(session);
    startSolved_ = session.puzzle()->solved();
  }
  // The session above has let go of its puzzle's sounds; this read gives the sound manager
  // the entries the candidates play, read as the session read them. Its error lines were the
  // session's.
  const QuietErrors quiet;
  GameFlow& gameFlow = process_.gameFlow();
  gameFlow.mode = mode_;
  loaded_ = std::make_unique<Puzzle>();
  loaded_->setSoundManager(process_.soundManager());
  return loaded_->load(path_, gameFlow.rules());
}

void Solver::settle(PuzzleSession& session) const {
  for (int32_t passed = 0; passed < settleMs_; passed += PuzzleSession::FrameMs) {
    const Puzzle& puzzle = *session.puzzle();
    if (puzzle.solved() || puzzle.failed()) {
      return;
    }
    session.frame(PuzzleSession::FrameMs);
  }
}

Solver::Outcome Solver::play(const BoardLayout& layout, int32_t movesMade, int32_t tile) {
  Outcome outcome;
  if (!session_.loadCopy(*loaded_, layout)) {
    outcome.failed = true;
    return outcome;
  }
  session_.hud().setMoveCount(movesMade);
  session_.click(tile);
  for (int32_t waited = 0; waited < MaxSlideWaitMs && !session_.settled();
       waited += PuzzleSession::FrameMs) {
    session_.frame(PuzzleSession::FrameMs);
  }
  outcome.layout = session_.layout();
  if (outcome.layout != layout) {
    settle(session_);
  }
  outcome.solved = session_.puzzle()->solved();
  outcome.failed = session_.puzzle()->failed();
  // The search starts the same puzzle thousands of times; its lines were shown once.
  process_.takeLog();
  return outcome;
}

SolveResult Solver::solve(int32_t maxMoves) {
  SolveResult result;
  if (startSolved_) {
    result.clicks = std::vector<int32_t>{};
    result.layouts = 1;
    return result;
  }
  struct Node {
    BoardLayout layout;
    int32_t parent;
    int32_t click;
    int32_t depth;
  };
  std::vector<Node> nodes{{start_, -1, -1, 0}};
  std::unordered_set<std::string> seen{layoutKey(start_)};
  std::deque<int32_t> queue{0};
  auto clicksTo = [&nodes](int32_t index) {
    std::vector<int32_t> clicks;
    for (; nodes[static_cast<std::size_t>(index)].parent >= 0;
         index = nodes[static_cast<std::size_t>(index)].parent) {
      clicks.push_back(nodes[static_cast<std::size_t>(index)].click);
    }
    std::reverse(clicks.begin(), clicks.end());
    return clicks;
  };

  bool cutShort = false;
  while (!queue.empty()) {
    const int32_t current = queue.front();
    queue.pop_front();
    const Node node = nodes[static_cast<std::size_t>(current)];
    if (node.depth >= maxMoves) {
      cutShort = true;
      continue;
    }
    // Only a tile with a free space in front of it can move; the rest are not worth a load.
    for (std::size_t space = 0; space < board_.size(); ++space) {
      board_[space].tile = node.layout[space] >= 0 ? &occupied_ : nullptr;
    }
    for (int32_t tile = 0; tile < tileCount_; ++tile) {
      const auto found = std::find(node.layout.begin(), node.layout.end(), tile);
      if (found == node.layout.end() ||
          !findSlide(board_, static_cast<int32_t>(found - node.layout.begin()))) {
        continue;
      }
      const Outcome outcome = play(node.layout, node.depth, tile);
      if (outcome.layout.empty() || !seen.insert(layoutKey(outcome.layout)).second) {
        continue;
      }
      nodes.push_back({outcome.layout, current, tile, node.depth + 1});
      const int32_t added = static_cast<int32_t>(nodes.size()) - 1;
      result.layouts = static_cast<int64_t>(nodes.size());
      if (outcome.solved) {
        result.clicks = clicksTo(added);
        return result;
      }
      if (!outcome.failed) {
        queue.push_back(added);
      }
    }
  }
  result.layouts = static_cast<int64_t>(nodes.size());
  result.exhausted = !cutShort;
  return result;
}
