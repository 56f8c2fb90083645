#include "solve/Solver.h"

#include <algorithm>
#include <deque>
#include <unordered_set>
#include <utility>

#include "common/SimulatedHud.h"
#include "common/ToolProcess.h"
#include "game/GameFlow.h"
#include "mechanisms/BoardSpace.h"
#include "mechanisms/FinishCondition.h"
#include "mechanisms/GadgetHammer.h"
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

// Whether the display's Time-challenge clock, started afresh as every candidate's is, shows
// the limit once it has run that long. The clock only moves on with the frames, and never
// back, so no frame of a shorter run shows more.
bool clockReaches(int32_t limitSeconds, int32_t runMs) {
  SimulatedHud hud(GameMode::Time);
  hud.restart();
  hud.unpause();
  hud.advance(runMs);
  return hud.clockSeconds() >= static_cast<float>(limitSeconds);
}

bool noClickWaits(const PuzzlePlayState& play) {
  return play.clickQueue[0] == -1 && play.clickQueue[1] == -1;
}

// A hammer swings only while the tile on its power source is driven; otherwise its swing is
// held at 0, so it strikes at most once more, in its next update, and only when its last swing
// was wider than StrikeSwing. Which tile stands there and whether it is driven change only
// with a move.
bool mayStrikeAgain(const GadgetHammer& hammer) {
  const Tile* source = hammer.sourceTile();
  const bool driven = source != nullptr && source->position() == hammer.powerSource() &&
                      source->power.driver != nullptr;
  const float swing = hammer.lastSwing();
  return driven || swing > GadgetHammer::StrikeSwing || swing < -GadgetHammer::StrikeSwing;
}

// Where the puzzle's hammers stand among its tiles' gadgets.
std::vector<GadgetReference> findHammers(const Puzzle& puzzle) {
  std::vector<GadgetReference> hammers;
  const auto& tiles = puzzle.tiles();
  for (std::size_t tile = 0; tile < tiles.size(); ++tile) {
    for (int32_t slot = 0; slot < tiles[tile]->layerCount(); ++slot) {
      const Gadget* gadget = tiles[tile]->gadget(slot);
      if (gadget && gadget->getType() == GadgetType::Hammer) {
        hammers.push_back({static_cast<int32_t>(tile), slot});
      }
    }
  }
  return hammers;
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
    // Every copy holds the gadgets in the slots of the puzzle as read.
    hammers_ = findHammers(*session.puzzle());
    // A candidate runs at most the slide wait and the settle time.
    clockMayRunOut_ =
        mode_ == GameMode::Time &&
        clockReaches(session.puzzle()->rules().timeLimitSeconds, MaxSlideWaitMs + settleMs_);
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
  loaded_->setGadgetServices(process_.puzzleServices().gadgetServices());
  return loaded_->load(path_, gameFlow.rules());
}

/* Why a candidate may stop before its frames run out and still decide what all of them would
   have: the layout changes only in a frame that takes a waiting click; the goals are judged
   only when a move is made and when a chime is struck, by a hammer or by the tune preview that
   only the player starts; a challenge fails only on a move (Move) or when the clock reaches the
   limit (Time); solved and failed stay once set, and a finished puzzle takes no click. */
bool Solver::outcomeFinal(const Puzzle& puzzle) const {
  if (puzzle.solved() || puzzle.failed()) {
    return true;
  }
  const PuzzlePlayState& play = puzzle.playState();
  if (!noClickWaits(play) || play.tunePreviewTimeMs >= 0 || clockMayRunOut_) {
    return false;
  }
  return std::none_of(hammers_.begin(), hammers_.end(), [&puzzle](const GadgetReference& place) {
    const auto& tiles = puzzle.tiles();
    const Gadget* gadget = static_cast<std::size_t>(place.tile) < tiles.size()
                               ? tiles[static_cast<std::size_t>(place.tile)]->gadget(place.gadget)
                               : nullptr;
    return gadget && gadget->getType() == GadgetType::Hammer &&
           mayStrikeAgain(static_cast<const GadgetHammer&>(*gadget));
  });
}

void Solver::settle(PuzzleSession& session) const {
  for (int32_t passed = 0; passed < settleMs_ && !outcomeFinal(*session.puzzle());
       passed += PuzzleSession::FrameMs) {
    session.frame(PuzzleSession::FrameMs);
  }
}

Solver::Outcome Solver::play(const BoardLayout& layout, int32_t movesMade, int32_t tile,
                             const std::unordered_set<std::string>& seen) {
  Outcome outcome;
  if (!session_.loadCopy(*loaded_, layout)) {
    outcome.failed = true;
    return outcome;
  }
  session_.hud().setMoveCount(movesMade);
  session_.click(tile);
  const Puzzle& puzzle = *session_.puzzle();
  // The frame that takes the click makes the whole move, jam take-backs included; the frames
  // after it only play the slide out. A click never taken leaves the layout as it was.
  int32_t waited = 0;
  for (; waited < MaxSlideWaitMs && !noClickWaits(puzzle.playState()) && !puzzle.solved() &&
         !puzzle.failed();
       waited += PuzzleSession::FrameMs) {
    session_.frame(PuzzleSession::FrameMs);
  }
  outcome.layout = session_.layout();
  outcome.key = layoutKey(outcome.layout);
  // The layout before the click is among the seen ones too.
  if (!seen.contains(outcome.key)) {
    for (; waited < MaxSlideWaitMs && !session_.settled() && !outcomeFinal(puzzle);
         waited += PuzzleSession::FrameMs) {
      session_.frame(PuzzleSession::FrameMs);
    }
    settle(session_);
    outcome.solved = puzzle.solved();
    outcome.failed = puzzle.failed();
  }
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
      Outcome outcome = play(node.layout, node.depth, tile, seen);
      if (outcome.layout.empty() || !seen.insert(std::move(outcome.key)).second) {
        continue;
      }
      nodes.push_back({std::move(outcome.layout), current, tile, node.depth + 1});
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
