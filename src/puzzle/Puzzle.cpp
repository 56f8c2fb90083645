// The puzzle record and its lifetime.
#include "puzzle/Puzzle.h"

Puzzle::Puzzle() = default;

// The goals and actions go first, as the tiles they point into must outlive them.
Puzzle::~Puzzle() {
  conditions_.clear();
  actions_.clear();
}
