/*
 * Spreads the hint over frames as a small state machine: a request answers from the solution
 * already found or sets a stage, and later frames carry it through two file reads into the search.
 * Both entry points call follow first, so the state they act on belongs to the flow's present
 * puzzle. The solver is kept when a search ends, so another request on the same file goes straight
 * to searching.
 */
#include "game/HintSearch.h"

#include <algorithm>

#include "core/Log.h"
#include "puzzle/Puzzle.h"

HintSearch::HintSearch(const PuzzleServices& libraries)
    : libraries_{.assets = libraries.assets, .strings = libraries.strings} {}

int64_t HintSearch::longestSlice(int64_t work) const {
  return work + (solver_ ? solver_->longestCandidate() : 0);
}

// A puzzle is told by its address and its file by the path: a new puzzle object from the same path
// keeps the solver and only cancels its search.
void HintSearch::follow(const PuzzleFlow& flow) {
  if (flow.puzzle() == puzzle_) {
    return;
  }
  puzzle_ = flow.puzzle();
  if (flow.path() != path_) {
    solver_.reset();
    path_ = flow.path();
  } else if (solver_) {
    solver_->cancel();
  }
  stage_ = Stage::Idle;
  solution_ = {};
  shownClick_ = -1;
  noSolution_ = false;
  searchedLayout_.clear();
}

bool HintSearch::showKnown(Puzzle& puzzle, const BoardLayout& layout) {
  if (!solution_.clicks) {
    return false;
  }
  const auto& layouts = solution_.layouts;
  const auto found = std::find(layouts.begin(), layouts.end(), layout);
  if (found == layouts.end()) {
    return false;
  }
  const int32_t here = static_cast<int32_t>(found - layouts.begin());
  const std::vector<int32_t>& clicks = *solution_.clicks;
  const bool lit = puzzle.playState().hintTile != -1 && shownClick_ >= here;
  // With four clicks and the board at layout 1, requests light click 1, then 2, then 3, and stay
  // at 3. Once the board has moved beyond the lit click, the count starts again from the board's
  // own place.
  shownClick_ = lit ? std::min(shownClick_ + 1, static_cast<int32_t>(clicks.size()) - 1) : here;
  const int32_t tile = clicks[static_cast<std::size_t>(shownClick_)];
  if (!puzzle.showHint(tile)) {
    return false;
  }
  logInfo("Hint: tile %d is the one to click next.\n", tile);
  return true;
}

bool HintSearch::request(const PuzzleFlow& flow) {
  follow(flow);
  Puzzle* puzzle = flow.puzzle();
  if (puzzle == nullptr || puzzle->solved() || puzzle->failed() ||
      puzzle->rules().mode != GameMode::Inventor) {
    return false;
  }
  noSolution_ = false;
  const BoardLayout layout = flow.layout();
  if (showKnown(*puzzle, layout) || searching()) {
    return true;
  }
  searchedLayout_ = layout;
  stage_ = solver_ ? Stage::Searching : Stage::LoadStart;
  if (solver_) {
    solver_->begin(layout, 0, Limits);
  }
  return true;
}

void HintSearch::frame(const PuzzleFlow& flow, int64_t work) {
  follow(flow);
  const Puzzle* puzzle = flow.puzzle();
  if (puzzle == nullptr) {
    return;
  }
  if (noSolution_ && flow.layout() != searchedLayout_) {
    noSolution_ = false;
  }
  switch (stage_) {
    case Stage::Idle:
      return;
    case Stage::LoadStart:
      // The two reads of the puzzle file take a frame each.
      solver_ = std::make_unique<Solver>(libraries_, puzzle->rules(), path_);
      stage_ = solver_->loadStart() ? Stage::ReadSource : Stage::Idle;
      noSolution_ = stage_ == Stage::Idle;
      return;
    case Stage::ReadSource:
      if (!solver_->readCandidateSource()) {
        stage_ = Stage::Idle;
        noSolution_ = true;
        return;
      }
      // Starts from the layout of the request; a move made during the reads is caught by the
      // comparison in the next frame.
      solver_->begin(searchedLayout_, 0, Limits);
      stage_ = Stage::Searching;
      return;
    case Stage::Searching:
      break;
  }
  const BoardLayout layout = flow.layout();
  if (layout != searchedLayout_) {
    searchedLayout_ = layout;
    solver_->begin(layout, 0, Limits);
  }
  const SearchState state = solver_->step(work);
  if (state == SearchState::Searching) {
    return;
  }
  stage_ = Stage::Idle;
  if (state == SearchState::NoSolution) {
    noSolution_ = true;
    return;
  }
  // A board that solves itself from here needs no click to be lit.
  solution_ = solver_->result();
  // At -1 no click counts as lit, even if an older hint tile still shows, so the new solution
  // begins at its click for this layout.
  shownClick_ = -1;
  showKnown(*flow.puzzle(), layout);
}
