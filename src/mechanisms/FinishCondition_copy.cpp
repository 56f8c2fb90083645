// Copying the goals for a copy of their board, in place where the copy already holds goals of
// the same kinds.
#include "mechanisms/CopiedBoard.h"
#include "mechanisms/FinishCondition.h"
#include "mechanisms/GadgetChime.h"
#include "mechanisms/GadgetPipe.h"

namespace {

// Kind must be the class that original.getType() stands for, because the casts are unchecked; the
// switch in copyFinishCondition pairs them. Pointer members are copied as they are, so a chime or
// pipe still belongs to the original's board until the caller re-points it.
template <typename Kind>
Kind& copyKind(std::unique_ptr<FinishCondition>& slot, const FinishCondition& original) {
  const auto& source = static_cast<const Kind&>(original);
  // Assigning in place keeps the goal object's address; an empty slot or one of another kind gets
  // a new object, and the old one is destroyed.
  if (slot && slot->getType() == original.getType()) {
    *static_cast<Kind*>(slot.get()) = source;
  } else {
    slot = std::make_unique<Kind>(source);
  }
  return static_cast<Kind&>(*slot);
}

// The groups hold their goals by owner, so each goal is copied on its own.
void copyOr(std::unique_ptr<FinishCondition>& slot, const ConditionOr& original,
            const CopiedBoard& board) {
  // The nesting is set only by the constructor, so a goal with a different depth has to be
  // replaced.
  if (!slot || slot->getType() != ConditionType::Or ||
      static_cast<const ConditionOr&>(*slot).nesting() != original.nesting()) {
    slot = std::make_unique<ConditionOr>(original.nesting());
  }
  auto& copy = static_cast<ConditionOr&>(*slot);
  // Resizing keeps the goals at the indexes that remain, for reuse in place: going from 3 groups
  // to 2 destroys the third, going from 1 to 2 adds an empty one.
  copy.groups.resize(original.groups.size());
  for (std::size_t group = 0; group < copy.groups.size(); ++group) {
    const auto& items = original.groups[group];
    copy.groups[group].resize(items.size());
    for (std::size_t item = 0; item < items.size(); ++item) {
      if (items[item]) {
        copyFinishCondition(copy.groups[group][item], *items[item], board);
      } else {
        // A null item stays null, so its group fails on the copy just as it does on the original.
        copy.groups[group][item].reset();
      }
    }
  }
}

}  // namespace

void copyFinishCondition(std::unique_ptr<FinishCondition>& slot, const FinishCondition& original,
                         const CopiedBoard& board) {
  switch (original.getType()) {
    case ConditionType::Powered:
      copyKind<ConditionPowered>(slot, original);
      return;
    case ConditionType::PlayTune: {
      auto& tune = copyKind<ConditionPlayTune>(slot, original);
      tune.chime = board.gadgetOfKind(tune.chime);
      return;
    }
    case ConditionType::NoTouch:
      copyKind<ConditionNoTouch>(slot, original);
      return;
    case ConditionType::Pressurized: {
      auto& pressurized = copyKind<ConditionPressurized>(slot, original);
      pressurized.pipe = board.gadgetOfKind(pressurized.pipe);
      return;
    }
    case ConditionType::LeakCount:
      copyKind<ConditionLeakCount>(slot, original);
      return;
    case ConditionType::Speed:
      copyKind<ConditionSpeed>(slot, original);
      return;
    case ConditionType::Location:
      copyKind<ConditionLocation>(slot, original);
      return;
    case ConditionType::TileName:
      copyKind<ConditionTileName>(slot, original);
      return;
    case ConditionType::Or:
      copyOr(slot, static_cast<const ConditionOr&>(original), board);
      return;
  }
  // Reached only by a kind code outside the enumerators; the emptied slot then counts as a goal
  // that does not hold.
  slot.reset();
}
