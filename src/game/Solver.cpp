#include "game/Solver.h"

#include <algorithm>
#include <deque>
#include <unordered_set>
#include <utility>

#include "mechanisms/BoardSpace.h"
#include "mechanisms/FinishCondition.h"
#include "mechanisms/GadgetHammer.h"
#include "mechanisms/PowerNetwork.h"
#include "puzzle/Puzzle.h"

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

Solver::Solver(const PuzzleServices& services, const PuzzleRules& rules, std::string path)
    : services_(services),
      rules_(rules),
      path_(std::move(path)),
      hud_(rules.mode),
      flow_(hud_, services_) {}

bool Solver::loadStart() {
  hud_.restart();
  if (!flow_.load(path_, rules_)) {
    return false;
  }
  const Puzzle& puzzle = *flow_.puzzle();
  start_ = flow_.layout();
  board_ = puzzle.boardSpaces();
  tileCount_ = static_cast<int32_t>(puzzle.tiles().size());
  int32_t window = 0;
  for (const auto& condition : puzzle.conditions()) {
    window = std::max(window, longestTuneWindow(*condition));
  }
  settleMs_ = puzzle.hasPlayTune() ? TuneSettleMs + 2 * window : EngineSettleMs;
  // Every copy holds the gadgets in the slots of the puzzle as read.
  hammers_ = findHammers(puzzle);
  // A candidate runs at most the slide wait and the settle time.
  clockMayRunOut_ = rules_.mode == GameMode::Time &&
                    clockReaches(puzzle.rules().timeLimitSeconds, MaxSlideWaitMs + settleMs_);
  // Letting the puzzle go lets go of its sounds too; the candidates' source reads them again.
  flow_.unload();
  return true;
}

bool Solver::readCandidateSource() {
  loaded_ = std::make_unique<Puzzle>();
  loaded_->setSoundManager(services_.sounds);
  loaded_->setGadgetServices(services_.gadgetServices());
  if (!loaded_->load(path_, rules_)) {
    loaded_.reset();
    return false;
  }
  return true;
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

void Solver::frame() {
  flow_.frame(FrameMs);
  ++workDone_;
}

void Solver::settle() {
  for (int32_t passed = 0; passed < settleMs_ && !outcomeFinal(*flow_.puzzle());
       passed += FrameMs) {
    frame();
  }
}

int64_t Solver::longestCandidate() const {
  return 1 + MaxSlideWaitMs / FrameMs + (settleMs_ + FrameMs - 1) / FrameMs;
}

Solver::Outcome Solver::play(const BoardLayout& layout, int32_t movesMade, int32_t tile,
                             const std::unordered_set<std::string>& seen) {
  Outcome outcome;
  hud_.restart();
  ++workDone_;
  if (!loaded_ || !flow_.loadCopy(*loaded_, layout)) {
    outcome.failed = true;
    return outcome;
  }
  hud_.setMoveCount(movesMade);
  flow_.click(tile);
  const Puzzle& puzzle = *flow_.puzzle();
  // The frame that takes the click makes the whole move, jam take-backs included; the frames
  // after it only play the slide out. A click never taken leaves the layout as it was.
  int32_t waited = 0;
  for (; waited < MaxSlideWaitMs && !noClickWaits(puzzle.playState()) && !puzzle.solved() &&
         !puzzle.failed();
       waited += FrameMs) {
    frame();
  }
  outcome.layout = flow_.layout();
  outcome.key = layoutKey(outcome.layout);
  // The layout before the click is among the seen ones too.
  if (!seen.contains(outcome.key)) {
    for (; waited < MaxSlideWaitMs && !flow_.settled() && !outcomeFinal(puzzle);
         waited += FrameMs) {
      frame();
    }
    settle();
    outcome.solved = puzzle.solved();
    outcome.failed = puzzle.failed();
  }
  return outcome;
}

void Solver::begin(const BoardLayout& layout, int32_t movesMade, const SearchLimits& limits) {
  cancel();
  limits_ = limits;
  movesBefore_ = movesMade;
  workDone_ = 0;
  state_ = SearchState::Searching;
  nodes_.push_back({layout, -1, -1, 0});
  seen_.insert(layoutKey(layout));
  result_.layoutsTried = 1;
  // A machine may play its tune without a single move.
  hud_.restart();
  ++workDone_;
  if (!loaded_ || !flow_.loadCopy(*loaded_, layout)) {
    finish(SearchState::NoSolution, true);
    return;
  }
  hud_.setMoveCount(movesMade);
  settle();
  if (flow_.puzzle()->solved()) {
    recordSolution(0);
    return;
  }
  queue_.push_back(0);
}

void Solver::cancel() {
  nodes_ = {};
  seen_ = {};
  queue_ = {};
  expanding_ = -1;
  nextTile_ = 0;
  cutShort_ = false;
  result_ = {};
  state_ = SearchState::NoSolution;
}

void Solver::finish(SearchState state, bool exhausted) {
  state_ = state;
  result_.exhausted = exhausted;
  result_.layoutsTried = static_cast<int64_t>(nodes_.size());
  nodes_ = {};
  seen_ = {};
  queue_ = {};
  expanding_ = -1;
}

void Solver::recordSolution(int32_t node) {
  std::vector<int32_t> clicks;
  std::vector<BoardLayout> layouts;
  for (int32_t index = node; index >= 0;) {
    const Node& reached = nodes_[static_cast<std::size_t>(index)];
    if (reached.parent >= 0) {
      clicks.push_back(reached.click);
      layouts.push_back(nodes_[static_cast<std::size_t>(reached.parent)].layout);
    }
    index = reached.parent;
  }
  std::reverse(clicks.begin(), clicks.end());
  std::reverse(layouts.begin(), layouts.end());
  result_.clicks = std::move(clicks);
  result_.layouts = std::move(layouts);
  finish(SearchState::Found, false);
}

bool Solver::tryNextClick() {
  if (expanding_ < 0) {
    if (queue_.empty()) {
      finish(SearchState::NoSolution, !cutShort_);
      return false;
    }
    expanding_ = queue_.front();
    queue_.pop_front();
    nextTile_ = 0;
    const Node& node = nodes_[static_cast<std::size_t>(expanding_)];
    if (node.depth >= limits_.maxMoves) {
      cutShort_ = true;
      expanding_ = -1;
      return true;
    }
    // Only a tile with a free space in front of it can move; the rest are not worth a load.
    for (std::size_t space = 0; space < board_.size(); ++space) {
      board_[space].tile = node.layout[space] >= 0 ? &occupied_ : nullptr;
    }
  }
  const int32_t current = expanding_;
  for (; nextTile_ < tileCount_; ++nextTile_) {
    const BoardLayout& layout = nodes_[static_cast<std::size_t>(current)].layout;
    const auto found = std::find(layout.begin(), layout.end(), nextTile_);
    if (found != layout.end() && findSlide(board_, static_cast<int32_t>(found - layout.begin()))) {
      break;
    }
  }
  if (nextTile_ >= tileCount_) {
    expanding_ = -1;
    return true;
  }
  const int32_t tile = nextTile_++;
  const int32_t depth = nodes_[static_cast<std::size_t>(current)].depth;
  // The node's layout is copied: the nodes may grow while the candidate plays.
  const BoardLayout from = nodes_[static_cast<std::size_t>(current)].layout;
  Outcome outcome = play(from, movesBefore_ + depth, tile, seen_);
  if (outcome.layout.empty() || !seen_.insert(std::move(outcome.key)).second) {
    return true;
  }
  nodes_.push_back({std::move(outcome.layout), current, tile, depth + 1});
  const int32_t added = static_cast<int32_t>(nodes_.size()) - 1;
  result_.layoutsTried = static_cast<int64_t>(nodes_.size());
  if (outcome.solved) {
    recordSolution(added);
    return false;
  }
  if (!outcome.failed) {
    queue_.push_back(added);
  }
  return true;
}

SearchState Solver::step(int64_t work) {
  const int64_t until = work >= INT64_MAX - workDone_ ? INT64_MAX : workDone_ + work;
  while (state_ == SearchState::Searching && workDone_ < until) {
    if (static_cast<int64_t>(nodes_.size()) >= limits_.maxLayouts || workDone_ >= limits_.maxWork) {
      finish(SearchState::NoSolution, false);
      break;
    }
    if (!tryNextClick()) {
      break;
    }
  }
  return state_;
}

SolveResult Solver::solve(int32_t maxMoves) {
  begin(start_, 0, {.maxMoves = maxMoves});
  SearchState state = SearchState::Searching;
  while (state == SearchState::Searching) {
    state = step(INT64_MAX);
  }
  return result_;
}
